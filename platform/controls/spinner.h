// The arrows of a spin control. They are no window: a spin has them in its frame, and another window may
// show a set of its own for whichever spin it likes.
#pragma once

#include "controls/api.h"
#include "framework/dc.h"
#include "framework/watch.h"

class WSpinBase;

// Dragging the bar between the arrows up or down spins too.
enum SpinnerPart {
    kSpinnerNone = -1,
    kSpinnerAll = 0,
    kSpinnerUp = 100,
    kSpinnerDown = 101,
    kSpinnerBar = 102
};

struct SpinnerLook {
    bool enabled = true;
    bool flat = false;
    bool border = true;  // A flat control shows it only under the pointer or with the focus.

    // That of a window, with what its appearance plug-in says if it has one.
    ZRVCTL_API static SpinnerLook Of(CWnd& window);
};

class ZRVCTL_API WSpinner {
public:
    virtual ~WSpinner() = default;

    // The spin that the arrows drive, or null.
    void Attach(WSpinBase* spin);
    WSpinBase* GetSpin() const;

    // The rectangle is in whatever coordinates the caller draws and tests in. Vertical arrows are one above
    // the other, and the others side by side.
    virtual void RecalcRect(const CRect& rect, BOOL vertical = TRUE);
    CRect GetPartRect(SpinnerPart part) const;
    SpinnerPart HitTest(CPoint point) const;

    // `erase` first fills the whole rectangle, with `brush` if there is one.
    virtual void Draw(CDC& dc, SpinnerPart part, SpinnerLook look, BOOL erase, HBRUSH brush = nullptr);

    void OnLButtonDown(SpinnerPart part);
    void OnLButtonUp();

protected:
    // The flags of BMBDrawArrowButton for an arrow's direction and state.
    UINT GetArrowState(SpinnerPart arrow, bool enabled) const;

private:
    Watch<WSpinBase> m_spin;
    CRect m_rect;
    bool m_vertical = true;
};
