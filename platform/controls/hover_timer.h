// Makes a control drop down when the pointer rests on it, and close up again when the pointer has left.
//
// The control derives from a helper, attaches a plug-in built on it, and tells the helper when it drops down
// and closes up. What the user drops down with a click or a key stays down.
#pragma once

#include "controls/menu_hover_helper.h"
#include "controls/plug_in.h"

class ZRVCTL_API WHoverTimerHelper {
public:
    virtual ~WHoverTimerHelper() = default;

    // With kHoverWhileDropped, watches the pointer until the release.
    BOOL SetHoverCapture(CWnd* window, UINT flags);
    void ReleaseHoverCapture();

protected:
    virtual void ShowHoverDropDown(CWnd& window, BOOL show) = 0;
    virtual HWND GetHoverDropDown(CWnd& window) = 0;

private:
    friend class WHoverTimerPlugin;

    void OnPointerEntered(CWnd& window) const;
    void OnHoverTimer(CWnd& window);

    Watch<CWnd> m_dropped;  // The control, while it is down.
    bool m_droppedByHover = false;
};

// Feeds the helper, which must be a part of the plug-in's client.
class ZRVCTL_API WHoverTimerPlugin : public WWndPlugIn {
public:
    explicit WHoverTimerPlugin(WHoverTimerHelper* helper) : m_helper(helper) {}

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;

private:
    WHoverTimerHelper* m_helper;
};

// For a CComboBox.
class ZRVCTL_API WHoverTimerComboHelper : public WHoverTimerHelper {
protected:
    void ShowHoverDropDown(CWnd& window, BOOL show) override;
    HWND GetHoverDropDown(CWnd& window) override;
};

using WHoverTimerComboPlugin = WHoverTimerPlugin;
