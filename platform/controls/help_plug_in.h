// The help of a dialog, a property page or a property sheet: F1 and "What's This?" on a control show the
// topic that the window's help-ID map gives that control, as a pop-up of the application's help, and the
// window's Help button, or F1 where the map has no topic for the control, shows the window's own topic.
//
// A help-ID map is a resource of type kHelpIdMapType whose ID is the window's help ID: pairs of 32-bit
// values, a control's ID and its help context, ended by a pair of zeros. Before it looks there, the plug-in
// offers the request to the window itself with kMsgHelpInfo; an answer other than 0 means that the window
// has shown its own help.
#pragma once

#include "controls/plug_in.h"

constexpr UINT kHelpIdMapType = 4096;
// The window's own topic, which its Help button shows, is this plus its help ID.
constexpr DWORD kWindowTopicBase = 0x20000;

class ZRVCTL_API WPlugInHelp : public WWndPlugIn {
public:
    explicit WPlugInHelp(UINT helpId) : m_helpId(helpId) {}

    UINT GetHelpId() const { return m_helpId; }

    // 0 when the map has no topic for the control.
    DWORD FindHelpContext(int controlId) const;
    // Shows a menu with "What's This?" for the control of `window` under the point, on the screen, and its
    // topic when the user chooses the entry. FALSE, without a menu, for a point on no control with a topic.
    BOOL ShowWhatsThis(CWnd* window, CPoint screenPoint);

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;

private:
    // What the Help button shows; FALSE without a help ID.
    BOOL ShowWindowTopic() const;

    UINT m_helpId;
};

// The sheet's own: it shows the topics of the sheet's controls, and finds those of its pages' controls.
class ZRVCTL_API WPlugInSheetHelp : public WPlugInHelp {
public:
    using WPlugInHelp::WPlugInHelp;

    // What's This for the control under the point: one of the active page, with that page's help plug-in, or
    // one of the sheet. FALSE when there is no such control with a topic.
    static BOOL ShowSheetWhatsThis(CWnd* sheet, CPoint screenPoint);
};
