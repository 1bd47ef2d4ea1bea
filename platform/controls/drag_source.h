// Drop sources that tell afterwards how their drag ended. One serves one call of COleDataSource::DoDragDrop.
//
// That call answers DROPEFFECT_NONE for four different ends, and only the last may cost the user an object:
// the drag never started (not IsDragged), it was cancelled (IsCanceled), a target turned it down, or it was
// let go where there is no target for it, which is called littering (GetLitterEffect).
#pragma once

#include "controls/api.h"
#include "framework/drag_drop.h"

// The effect of throwing the dragged object away.
constexpr DROPEFFECT kDropEffectLitter = 0x08000000;

class ZRVCTL_API WDragSourceManager : public COleDropSource {
public:
    ~WDragSourceManager() override;

    BOOL IsDragged() const { return m_dragged; }
    BOOL IsCanceled() const { return m_canceled; }
    // What a drop on no target is to do, or none when the drag did not end so.
    DROPEFFECT GetLitterEffect() const;

    BOOL OnBeginDrag(CWnd* window) override;
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys) override;
    HRESULT GiveFeedback(DROPEFFECT effect) override;
    void OnEndDrag(CWnd* window, bool dropped) override;

    // Whether pressing the other mouse button cancels a drag.
    static BOOL ms_bDragCancelOnChord;

protected:
    // A null cursor stands for the system's own.
    struct Cursors {
        HCURSOR none = nullptr;
        HCURSOR copy = nullptr;
        HCURSOR move = nullptr;
        HCURSOR link = nullptr;
        HCURSOR litter = nullptr;
    };

    // Fills m_cursors as the drag starts.
    virtual void LoadCursors();
    // Asks the user before a drag with the right button litters. FALSE cancels the drag.
    virtual BOOL LitterMouseMenu(CWnd* window, CPoint screenPoint);

    Cursors m_cursors;
    HCURSOR m_litterCursor = nullptr;  // Goes before the one in m_cursors.
    DROPEFFECT m_litterEffects = DROPEFFECT_NONE;

private:
    friend class WDragDropTarget;

    // A target of this process tells the running drag whether it is one for this data, even if it refuses it.
    static void NoteTarget(bool isOverTarget);
    HCURSOR CursorFor(DROPEFFECT effect) const;

    DWORD m_keys = 0;
    bool m_dragged = false;
    bool m_released = false;
    bool m_canceled = false;
    bool m_overTarget = false;
    bool m_effectOffered = false;
};

// A source whose object may be let go anywhere.
class ZRVCTL_API WDragSourceManagerMultiLitter : public WDragSourceManager {
public:
    // The keys choose among the effects, as they do over a target.
    void SetLittering(DROPEFFECT effects, BOOL on = TRUE) {
        m_litterEffects = on ? effects : DROPEFFECT_NONE;
    }
    void SetLitterCursor(HCURSOR cursor) { m_litterCursor = cursor; }
};
