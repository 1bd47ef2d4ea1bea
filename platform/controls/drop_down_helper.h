// The drop-down part of a button: an arrow beside the face, and the press that drops something down. A button
// derives from one of the two helpers, tells it where it stands and hands it the mouse.
#pragma once

#include "controls/api.h"
#include "framework/geometry.h"

class CDC;

enum DropDownHit { kDropDownHitNone = 0, kDropDownHitFace = 1, kDropDownHitArrow = 2 };

class ZRVCTL_API WDropDownButtonHelper {
public:
    virtual ~WDropDownButtonHelper() = default;

    // The whole button, arrow included, in the coordinates of the points that follow.
    void DDBInitialize(const CRect& rect) { m_buttonRect = rect; }
    // Raises the part.
    void DDBReset() { SetDown(false); }
    BOOL DDBIsDown() const { return m_down; }
    int DDBGetDropDownBtnWidth() const;
    DropDownHit DDBHitTest(CPoint point) const;

    // Draws the frame and the arrow for a ButtonState. The face is the caller's to draw.
    void DDBDrawButton(CDC& dc, UINT state) const;

    // TRUE when the press dropped something down. The part then stays down until the release or a reset.
    BOOL OnDDBLButtonDown(UINT flags, CPoint point);
    // TRUE when the part was down.
    BOOL OnDDBLButtonUp(UINT flags, CPoint point);

protected:
    explicit WDropDownButtonHelper(bool split) : m_split(split) {}

    // Shows whatever the button drops down, and answers whether it did.
    virtual BOOL OnDDBDropDown() { return FALSE; }
    virtual void DDBInvalidateRect(const CRect* rect) = 0;

private:
    CRect GetArrowRect() const;
    void SetDown(bool down);

    CRect m_buttonRect{0, 0, 0, 0};
    bool m_split;  // The arrow is a button of its own.
    bool m_down = false;
};

// Face and arrow are one button, and a press anywhere on it drops down.
class ZRVCTL_API WSimpleDropDownButtonHelper : public WDropDownButtonHelper {
protected:
    WSimpleDropDownButtonHelper() : WDropDownButtonHelper(false) {}
};

// Only a press on the arrow drops down; the face is left to run a command.
class ZRVCTL_API WCommandDropDownButtonHelper : public WDropDownButtonHelper {
protected:
    WCommandDropDownButtonHelper() : WDropDownButtonHelper(true) {}
};
