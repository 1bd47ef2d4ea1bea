// Gives a control with a sunken edge of two pixels the look of a flat bar: a thin line while it is at rest,
// and its own edge while it is under the pointer or has the focus.
#pragma once

#include "controls/plug_in.h"

enum WindowAppearance { kAppearanceClassic = 0, kAppearanceFlat = 1 };

class ZRVCTL_API WWndAppearancePlugIn : public WWndPlugIn {
public:
    void SetWindowAppearance(WindowAppearance appearance);
    WindowAppearance GetWindowAppearance() const { return m_appearance; }
    // Whether the control shows its own edge at the moment.
    bool IsBorderVisible() const { return !IsAtRest(); }

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

protected:
    // Paints over what the control has painted. Both arguments are those of its whole window.
    virtual void PaintAtRest(CDC& dc, const CRect& rect);

private:
    bool IsAtRest() const;
    void Refresh();

    WindowAppearance m_appearance = kAppearanceClassic;
    bool m_hot = false;
    bool m_atRest = false;
};
