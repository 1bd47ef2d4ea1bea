// Ties small floating windows to the frame that owns them. Such a window derives from WPopupWindowHelper
// and attaches a WPopupPlugIn; its owner attaches a WPopupOwnerFramePlugIn.
#pragma once

#include "controls/plug_in.h"

// Opens the menu bar of the window's owner for the keyboard, as the menu key `key` would in the owner itself:
// 0 for Alt or F10, else the letter pressed with Alt. Answers FALSE, and does nothing, when the owner has no
// menu bar that takes input.
ZRVCTL_API BOOL OpenOwnerMenuBar(HWND window, WPARAM key);

class ZRVCTL_API WPopupWindowHelper {
public:
    virtual ~WPopupWindowHelper() = default;

    // Whether the window is hidden while another application is active. It is by default.
    void HideWhenInactive(BOOL hide) { m_hideWhenInactive = hide; }
    BOOL HidesWhenInactive() const { return m_hideWhenInactive; }

    // A modal pop-up keeps the keyboard to itself.
    void MakeModal(BOOL modal) { m_modal = modal; }
    BOOL IsModal() const { return m_modal; }

    // For the window's PreTranslateMessage: Alt with a letter opens that menu of the owner, since a pop-up
    // has no menu bar. TRUE when the message was taken.
    BOOL PreTranslatePopupMessage(const MSG* message) const;

private:
    bool m_hideWhenInactive = true;
    bool m_modal = false;
};

// Hides the pop-up and brings it back as the application loses and regains the activation. It refuses a
// window that is no WPopupWindowHelper.
class ZRVCTL_API WPopupPlugIn : public WWndPlugIn {
public:
    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PrePlug() override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

private:
    const WPopupWindowHelper* m_helper = nullptr;
    bool m_hiddenWhileInactive = false;
};

// Disables and enables a frame's pop-ups along with the frame, even those that were made while it was
// disabled.
class ZRVCTL_API WPopupOwnerFramePlugIn : public WWndPlugIn {
public:
    const PlugInMessageMap* PLGINGetMsgMap() const override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;
};
