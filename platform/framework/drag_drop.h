// OLE drag and drop: the data on offer, the side that gives it and the side that takes it.
//
// These are ordinary objects that their users own. The COM objects behind them are separate, because OLE and
// other processes may hold on to those for longer.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/com.h"
#include "framework/geometry.h"

class CWnd;

using DROPEFFECT = DWORD;
using UniqueGlobal = UniqueHandle<HGLOBAL, CloseWith<GlobalFree>>;

// Fixed global memory with a copy of the bytes. Null when memory is exhausted.
ZRVFW_API UniqueGlobal CopyToGlobal(std::span<const BYTE> bytes);

// Reads the data of a drag. It borrows the interface.
class ZRVFW_API COleDataObject {
public:
    explicit COleDataObject(IDataObject* data) : m_data(data) {}

    // Nothing when the format is not on offer.
    std::optional<std::vector<BYTE>> GetGlobalBytes(CLIPFORMAT format) const;

private:
    IDataObject* m_data;
};

// Decides when a drag starts and ends, and how the pointer looks meanwhile.
class ZRVFW_API COleDropSource : NonCopyable {
public:
    virtual ~COleDropSource() = default;

    // Waits, with `window` holding the mouse, for the pointer to leave the start rectangle. Esc, any press or
    // release of a button and the loss of the capture end the wait without a drag; time alone does not.
    virtual BOOL OnBeginDrag(CWnd* window);
    // Releasing the button that began the drag drops; Esc and the other button cancel.
    virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys);
    virtual HRESULT GiveFeedback(DROPEFFECT effect);
    // Follows every drag that began. It waits until all buttons are up, so that no window takes the release
    // after a cancelled drag for a click.
    virtual void OnEndDrag(CWnd* window, bool dropped);

protected:
    friend class COleDataSource;

    CRect m_rectStartDrag;
    DWORD m_dwButtonDrop = MK_LBUTTON;
    DWORD m_dwButtonCancel = MK_RBUTTON;
};

// The data that a drag offers, by clipboard format.
class ZRVFW_API COleDataSource : NonCopyable {
public:
    COleDataSource();
    ~COleDataSource();

    void CacheGlobalData(CLIPFORMAT format, UniqueGlobal data);
    IDataObject* GetDataObject() const;

    // Runs a drag with the mouse button that is down, and answers what the target did. The start rectangle
    // is on the screen; without one, a move of a few pixels starts the drag.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed, const RECT* startRect, COleDropSource& source);

    // The data that this process is dragging, or null.
    static const COleDataSource* GetRunningDrag();

private:
    class Formats;

    UniqueInterface<Formats> m_formats;
};

// Takes drops on a window, which must revoke it before it is destroyed. Points are in client coordinates.
class ZRVFW_API COleDropTarget : NonCopyable {
public:
    COleDropTarget();
    virtual ~COleDropTarget();

    // FALSE also when the target is registered already.
    BOOL Register(CWnd* window);
    void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point);
    // Comes in the place of OnDragLeave, with the effect that OnDragOver answers for the last point.
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);
    virtual void OnDragLeave(CWnd* window);

protected:
    // What the source of the current drag permits. Any other effect counts as none.
    DROPEFFECT GetAllowedEffects() const { return m_allowed; }

private:
    class Receiver;

    UniqueInterface<Receiver> m_receiver;
    HWND m_window = nullptr;
    DROPEFFECT m_allowed = DROPEFFECT_NONE;
};
