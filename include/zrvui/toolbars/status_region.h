// The windows that a host puts on the status bar while a task runs. WZorvaStatusBar::GetRegion makes one and
// ReleaseRegion deletes it. A modal region covers all the items; the others line up from the right end.
#pragma once

#include <memory>

#include "framework/controls.h"
#include "framework/window.h"
#include "zrvui/api.h"

class WZorvaStatusBar;

class ZRVUI_API WSBRegion : public CWnd {
    DECLARE_DYNCREATE(WSBRegion);

public:
    // A flag that is kept for the host.
    void SetDestroyNow() { m_destroyNow = TRUE; }
    BOOL DestroyNow() const { return m_destroyNow; }

    virtual BOOL CreateSBRegion(WZorvaStatusBar* /*bar*/, DWORD_PTR /*initData*/) { return FALSE; }
    // Gives the region a height, unless that is 0, and answers the width that it wants.
    virtual int GetWidthFromHeight(int /*height*/) { return -1; }
    virtual BOOL SetRegionPos(CRect rect);
    virtual BOOL ShowRegion(int command) { return ShowWindow(command); }
    virtual BOOL IsModal() { return m_modal; }

protected:
    // Creates the window at the layout rectangle.
    BOOL CreateRegionWindow(WZorvaStatusBar* bar, UINT id, DWORD exStyle = 0);
    WZorvaStatusBar* GetStatusBar() const;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP();

    BOOL m_modal = FALSE;
    CRect m_layoutRect{0, 0, 0, 0};

private:
    BOOL m_destroyNow = FALSE;
};

// The flags of a progress region. The first three choose a text of the host's where no string is named.
constexpr UINT kProgressFirstTitle = 0x1;
constexpr UINT kProgressSecondTitle = 0x2;
constexpr UINT kProgressDefaultLabel = 0x4;
constexpr UINT kProgressPercent = 0x8;

struct ProgressInitData {
    UINT flags = kProgressFirstTitle | kProgressDefaultLabel | kProgressPercent;
    UINT labelId = 0;
    UINT titleId = 0;  // Only a modal region has a title.
    BOOL modal = FALSE;
};

// A meter with a label and a percentage beside or above it.
class ZRVUI_API WSBProgressRegion : public WSBRegion {
    DECLARE_DYNCREATE(WSBProgressRegion);

public:
    BOOL CreateSBRegion(WZorvaStatusBar* bar, DWORD_PTR initData) override;
    int GetWidthFromHeight(int height) override;

    void SetProgressRange(int lower, int upper);
    // These answer the previous position or step, and -1 when there is no meter.
    int SetProgressPos(int position);
    int SetProgressStep(int step);
    int ProgressOffsetPos(int delta);
    int ProgressStepIt();
    // A null or empty text leaves that one as it is.
    void SetProgressStrings(const CString* label, const CString* title);
    void DestroyProgressMeter() { m_meter.reset(); }

protected:
    void CalcProgressLayout(WZorvaStatusBar* bar);

    void OnWindowPosChanged(WINDOWPOS* position);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    DECLARE_MESSAGE_MAP();

    CString m_label;
    CString m_title;
    CString m_percentText;

private:
    int MoveMeter(UINT message, int value);
    void UpdatePercentText();

    std::unique_ptr<CProgressCtrl> m_meter;
    CRect m_meterRect;
    CRect m_textRect;
    CRect m_titleRect;
    UINT m_flags = 0;
};

struct AnimateInitData {
    int width = 0;
    DWORD style = ACS_CENTER;  // Of the animation control.
    DWORD exStyle = 0;         // Only WS_EX_STATICEDGE counts.
    BOOL modal = FALSE;
};

class ZRVUI_API WSBAnimateRegion : public WSBRegion {
    DECLARE_DYNCREATE(WSBAnimateRegion);

public:
    BOOL CreateSBRegion(WZorvaStatusBar* bar, DWORD_PTR initData) override;
    int GetWidthFromHeight(int height) override;

    // The name of a file, or of an "AVI" resource of the host.
    BOOL Open(const char* name) { return m_animation.Open(name); }
    // UINT_MAX is the last frame, and for ever.
    BOOL Play(UINT from, UINT to, UINT repeat) { return m_animation.Play(from, to, repeat); }
    BOOL Seek(UINT frame) { return m_animation.Play(frame, frame, 0); }
    BOOL Stop() { return m_animation.Stop(); }

protected:
    void OnWindowPosChanged(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP();

private:
    CAnimateCtrl m_animation;
};
