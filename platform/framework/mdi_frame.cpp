/*
 * Runs a main frame whose documents live in child frames inside the system's MDI client window.
 * Commands, accelerators, the menu and the title each ask MDIGetActive for the active child and
 * turn to the frame itself when there is none. CreateClient sets m_hWndMDIClient, the window to
 * which the WM_MDI messages go that find, activate, arrange and destroy children.
 */
#include "framework/doc_template.h"
#include "framework/mdi.h"
#include "framework/menu.h"

namespace {

// The Window popup is known by its command IDs, not by its text or place. An entry that opens a
// submenu answers -1 as its ID, the largest UINT, so nested popups are not searched.
bool HasWindowCommand(HMENU popup) {
    for (int index = 0; index < GetMenuItemCount(popup); ++index) {
        const UINT id = GetMenuItemID(popup, index);
        if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT) return true;
    }
    return false;
}

// The handles are gathered before the caller acts on them, because a walk from sibling to sibling
// would lose its way once a window on it is destroyed.
std::vector<HWND> ChildFramesOf(HWND client) {
    std::vector<HWND> frames;
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The title of a minimised frame is a sibling that the frame owns.
        if (!GetWindow(child, GW_OWNER)) frames.push_back(child);
    }
    return frames;
}

}  // namespace

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd);

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnWindowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, OnUpdateWindowCommand)
END_MESSAGE_MAP()

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT* create, CCreateContext*) {
    // The system lists the open children in this popup. A menu bar without window commands gives
    // null, and the client is then created without such a list.
    return CreateClient(create, CMenu::FromHandle(GetWindowMenuPopup(::GetMenu(m_hWnd))));
}

BOOL CMDIFrameWnd::CreateClient(CREATESTRUCT* create, CMenu* windowMenu) {
    // The first child gets the ID AFX_IDM_FIRST_MDICHILD and later ones count up from it, so the
    // numbers above it must stay free of other commands.
    CLIENTCREATESTRUCT client = {windowMenu ? windowMenu->m_hMenu : nullptr, AFX_IDM_FIRST_MDICHILD};
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES;
    // For a child window the menu argument carries its ID, so the cast names no menu. The client
    // starts without a size and needs a layout before it shows.
    m_hWndMDIClient = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, style, 0, 0, 0, 0, m_hWnd,
                                     reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), create->hInstance, &client);
    return m_hWndMDIClient != nullptr;
}

// An MDI frame needs DefFrameProc, which works with the client on menus, focus and size, where a
// plain frame would use DefWindowProc.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnDestroy() {
    // The children go first and one by one: they change the frame's menu as they leave, and Wine reads freed
    // memory when they die with their client.
    for (const HWND child : ChildFramesOf(m_hWndMDIClient)) {
        ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    }
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::OnSize(UINT type, int, int) {
    // The default handling would stretch the MDI client over the bars.
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
    const auto window = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    // A null handle, or a window whose object is not a CMDIChildWnd, counts as no active child.
    // The caller's flag is still written then, as false.
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(window));
    if (maximized) *maximized = child && ::IsZoomed(window);
    return child;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* message) {
    if (CWnd::PreTranslateMessage(message)) return TRUE;
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return FALSE;
    // The active child's accelerators hold wherever the focus is.
    CMDIChildWnd* child = MDIGetActive();
    // Both tables translate for the frame's window, so even a child's shortcut arrives here as a
    // command, and OnCmdMsg then offers it to the child first. A key in both tables goes to the
    // child's; the system's MDI keys come last.
    for (const HACCEL table : {child ? child->m_hAccelTable : nullptr, m_hAccelTable}) {
        if (table && TranslateAccelerator(m_hWnd, table, message)) return TRUE;
    }
    return TranslateMDISysAccel(m_hWndMDIClient, message);
}

BOOL CMDIFrameWnd::OnCmdMsg(RoutedMessage& message) {
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->OnCmdMsg(message)) return TRUE;
    return CFrameWnd::OnCmdMsg(message);
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar) {
    // The rightmost popup that matches wins. Three entries are tried as 2, 1, 0; a null menu bar
    // counts -1 entries, so the index starts at -2 and the loop does not run.
    for (int index = GetMenuItemCount(menuBar) - 1; index >= 0; --index) {
        const HMENU popup = GetSubMenu(menuBar, index);
        if (popup && HasWindowCommand(popup)) return popup;
    }
    return nullptr;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU menu) {
    if (CMDIChildWnd* child = MDIGetActive()) {
        child->OnUpdateFrameMenu(TRUE, child, menu);
    } else {
        ShowMenu(menu ? menu : m_hMenuDefault);
    }
}

void CMDIFrameWnd::ShowMenu(HMENU menu) {
    // Setting the menu that is already shown would only redraw the bar. WM_MDISETMENU also moves
    // the list of children to the new Window popup, but leaves the redrawing to DrawMenuBar.
    if (!menu || menu == ::GetMenu(m_hWnd)) return;
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                  reinterpret_cast<LPARAM>(GetWindowMenuPopup(menu)));
    ::DrawMenuBar(m_hWnd);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL maximized = FALSE;
    CMDIChildWnd* child = addToTitle ? MDIGetActive(&maximized) : nullptr;
    // The system itself adds the title of a maximised child.
    const CDocument* document = child && !maximized ? child->GetActiveDocument() : nullptr;
    ShowTitleWithDocument(document ? document->GetTitle() : CString());
}

void CMDIFrameWnd::OnWindowNew() {
    CFrameWnd* active = GetActiveFrame();
    CDocument* document = active->GetActiveDocument();
    // Without an active child the frame itself is asked for a document, and without a document
    // there is nothing to open a second frame on.
    if (!document) return;
    if (CFrameWnd* frame = document->GetDocTemplate()->CreateNewFrame(document, active)) {
        frame->InitialUpdateFrame(true);
    }
}

void CMDIFrameWnd::OnWindowCommand(UINT id) {
    const auto send = [this](UINT message, WPARAM how) { ::SendMessage(m_hWndMDIClient, message, how, 0); };
    switch (id) {
        case ID_WINDOW_ARRANGE: send(WM_MDIICONARRANGE, 0); break;
        case ID_WINDOW_CASCADE: send(WM_MDICASCADE, 0); break;
        case ID_WINDOW_TILE_HORZ: send(WM_MDITILE, MDITILE_HORIZONTAL); break;
        // Whatever else the message map's range lets through lands here, ID_WINDOW_TILE_VERT
        // included, so a new ID inside that range needs a case of its own.
        default: send(WM_MDITILE, MDITILE_VERTICAL); break;
    }
}

void CMDIFrameWnd::OnUpdateWindowCommand(CCmdUI* ui) {
    ui->Enable(MDIGetActive() != nullptr);
}
