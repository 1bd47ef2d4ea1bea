// Help for dialogs, pages and sheets. F1 shows the help topic of the dialog, or a pop-up on the control that
// has the focus; "What's This?" on a control's context menu shows that pop-up too, and the dialog's Help
// button shows its topic. Every request goes through
// the application's WinHelp.
//
// A dialog's help context is its help ID, usually its template ID. The help contexts of its controls come
// from its help-ID map: a resource of type kHelpIdMapType with that ID, holding pairs of 32-bit words
// (control ID, help context) up to a pair of zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "controls/plug_in.h"

constexpr WORD kHelpIdMapType = 4096;

using HelpIdMap = std::vector<std::pair<DWORD, DWORD>>;

// The pairs before the first pair of zeros, or up to the last whole pair.
ZRVCTL_API HelpIdMap ParseHelpIdMap(const void* data, size_t size);

// Attached to a dialog or a page, with the dialog's help context.
class ZRVCTL_API WPlugInHelp : public WWndPlugIn {
public:
    explicit WPlugInHelp(DWORD_PTR context) : m_context(context) {}

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    // Loads the help-ID map through the resource chain; a dialog without one still has its topic.
    BOOL PrePlug() override;
    // WM_HELP: the window first gets kMsgHelpInfo, which it may answer with TRUE to take the request. The
    // Help button's click: the dialog's topic.
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;

    // Offers "What's This?" for the control under the screen point (-1, -1: the top left corner of the
    // focus window), when the map knows one there, and shows its pop-up when chosen. FALSE when there is no
    // such control, so that the caller's default handling can run.
    BOOL ShowWhatsThis(CWnd* dialog, CPoint point);

    // Shows the pop-up of a control or, for a window that the map does not know, the dialog's topic.
    void ShowHelpFor(HWND window);
    void ShowTopic() const;

    DWORD_PTR GetHelpContext() const { return m_context; }
    // 0 for a control that the map does not know.
    DWORD GetControlHelpId(int controlId) const;

private:
    // The smallest visible control of the dialog that lies under the point and that the map knows.
    HWND FindHelpedControl(HWND dialog, CPoint screenPoint) const;

    DWORD_PTR m_context;
    HelpIdMap m_map;
};

// Attached to a property sheet. Help follows the active page, through the page's own WPlugInHelp; a page
// without one shows the sheet's topic, when it was given a help context.
class ZRVCTL_API WPlugInSheetHelp : public WWndPlugIn {
public:
    explicit WPlugInSheetHelp(DWORD_PTR sheetContext = 0) : m_sheetContext(sheetContext) {}

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    // WM_HELP for the sheet's own windows, and for pages that did not answer it themselves.
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;

    // What's This for the sheet's active page: see WPlugInHelp::ShowWhatsThis.
    BOOL ShowSheetWhatsThis(CWnd* sheet, CPoint point);

private:
    DWORD_PTR m_sheetContext;
};

// The help plug-in of a window object that is a plug-in client, or null.
ZRVCTL_API WPlugInHelp* FindHelpPlugIn(CWnd* window);
