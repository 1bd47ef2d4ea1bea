// WSpinBase, an edit box with arrows in its frame. It knows the gestures, and a derived class the value.
//
// The arrows, the bar between them and the up and down keys spin. What is typed counts once it is accepted,
// which leaving the box does too. The owner hears of all this by WM_COMMAND.
#pragma once

#include <memory>

#include "controls/edit.h"
#include "controls/spinner.h"

// The low word of the style that Create takes. The high word has window styles.
enum SpinStyle : DWORD {
    kSpinSideBySide = 0x8,  // The arrows are beside each other, and take twice the width.
    kSpinNoArrows = 0x40,
    kSpinHideUnit = 0x100,
    kSpinNoTabStop = 0x200,
    kSpinUnitMenu = 0x800,  // The context menu offers the units, if there are any.
};

enum SpinNotification : UINT {
    SCN_SPINNING = 1,
    SCN_ENDSPIN = 2,
    SCN_CHANGED = 3,  // An entry was accepted, or spinning has ended, with another value.
    SCN_KEYSTROKE = 4,
    SCN_UNITCHANGED = 5,
};

class ZRVCTL_API WSpinBase : public WZorvaEdit {
    DECLARE_DYNAMIC(WSpinBase);

public:
    // The cursor over the bar between the arrows.
    static const HCURSOR m_hMinibarCursor;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL IsSpinVertical() const { return !HasSpinStyle(kSpinSideBySide); }
    int GetScrollWidth() const;
    // In screen coordinates.
    CRect GetArrowRect(SpinnerPart part);
    SpinnerPart GetPressedPart() const { return m_gesture.pressed; }

    // Takes what was typed. FALSE, with the text left as it is, when that is no value or out of range.
    virtual BOOL AcceptChanges() = 0;
    // Shows the value afresh, in place of whatever was typed.
    virtual void RefreshSpinCtrl() = 0;
    void CancelChanges() { RefreshSpinCtrl(); }
    // Accepts what was typed or else cancels it, with a beep if `report` is set.
    virtual BOOL Validate(BOOL report);

    // The mouse button went down on a part of the arrows, and came up again.
    virtual void OnSpinDown(SpinnerPart part);
    virtual void OnSpinUp();

    DECLARE_MESSAGE_MAP();

    // Moves the value by that many increments, as far as its range allows. Answers whether it moved.
    virtual bool Step(int steps) = 0;

    virtual std::unique_ptr<WSpinner> CreateSpinner();
    virtual void DrawSpin(SpinnerPart part, BOOL erase);
    // Runs once the window is created, and gives it its parent's font.
    virtual void SetSpinCtrlFont();
    virtual void OnSCNChanged() { Notify(SCN_CHANGED); }

    bool HasSpinStyle(SpinStyle style) const { return (m_spinStyle & style) != 0; }
    // The arrows, freshly placed in window coordinates.
    WSpinner& PlaceSpinner();
    // The owner may delete the spin, which the answer false tells.
    bool Notify(SpinNotification code);

    void PreSubclassWindow() override;
    void OnNcLButtonDown(UINT hitTest, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnMouseMove(UINT keys, CPoint point);
    void OnKillFocus(CWnd* next);

    // A derived class may set it ahead of Create, so that the arrows can be measured.
    DWORD m_spinStyle = 0;

private:
    struct Gesture {
        bool active = false;
        bool changed = false;
        SpinnerPart pressed = kSpinnerNone;
        int lastY = 0;  // Of the pointer on the screen, while it drags the bar.
    };

    SpinnerPart PartAt(CPoint screenPoint);
    void Spin(int steps);
    void EndSpin();

    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcPaint();
    void OnEnable(BOOL enable);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnCaptureChanged(CWnd* next);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnKeyUp(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);

    std::unique_ptr<WSpinner> m_spinner;
    Gesture m_gesture;
    bool m_creating = false;
};
