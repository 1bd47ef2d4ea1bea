#include "framework/property_sheet.h"

#include <algorithm>
#include <vector>

#include "framework/dialog_template.h"
#include "framework/exception.h"
#include "framework/module.h"
#include "framework/thread.h"

namespace {

constexpr int kApplyButtonId = 0x3021;

// The style of the sheet that is being made. The system's callback takes no argument of ours.
thread_local std::optional<DWORD> g_wantedStyle;

int CALLBACK OnSheetEvent(HWND, UINT event, LPARAM data) {
    if (event != PSCB_PRECREATE || !g_wantedStyle) return 0;
    VisitDialogTemplate(reinterpret_cast<DLGTEMPLATE*>(data), [](auto& header) {
        header.style = *g_wantedStyle | (header.style & DS_SHELLFONT);
        header.dwExtendedStyle = header.style & WS_CHILD ? WS_EX_CONTROLPARENT : 0;
    });
    return 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd);

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT firstPage)
    : CPropertySheet(LoadResourceString(captionId), parent, firstPage) {}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT firstPage)
    : m_caption(caption), m_pParentWnd(parent) {
    m_psh.dwSize = PROPSHEETHEADERA_V1_SIZE;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_caption;
    m_psh.nStartPage = firstPage;
}

bool CPropertySheet::CreateSheet(HWND parent, std::optional<DWORD> style) {
    if (m_hWnd || m_pages.empty() || !std::ranges::all_of(m_pages, &CPropertyPage::FindTemplate))
        return false;
    std::vector<HPROPSHEETPAGE> handles(m_pages.size());
    std::ranges::transform(m_pages, handles.begin(), &CPropertyPage::CreateHandle);

    // Even a modal sheet is modeless to the system, whose own loop would neither pre-translate nor idle.
    PROPSHEETHEADER header = m_psh;
    header.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    header.pfnCallback = OnSheetEvent;
    header.hwndParent = parent;
    header.nStartPage = GetActiveIndex();
    header.nPages = GetPageCount();
    header.phpage = handles.data();

    InitCommonControls();
    const ScopedValue wanted(g_wantedStyle, style);
    const WindowCreationHook hook(*this);
    PropertySheet(&header);
    return m_hWnd != nullptr;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style) {
    if (!parent) parent = AfxGetMainWnd();
    const HWND focus = ::GetFocus();
    if (!CreateSheet(parent ? parent->m_hWnd : nullptr, style)) return FALSE;
    // The system hands the focus to every new sheet, which a child window has no business taking.
    if (style & WS_CHILD) ::SetFocus(focus);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    CWinThread* thread = AfxGetThread();
    if (!thread) throw CNotSupportedException();

    const ScopedValue modal(m_isModal, true);
    m_accepted = false;
    {
        const ScopedModalOwner owner(m_pParentWnd);
        if (!CreateSheet(owner.Get(), std::nullopt)) return -1;
        ShowWindow(SW_SHOWNORMAL);
        thread->RunWhile([this] { return GetActivePageWindow() != nullptr; });
    }
    DestroyWindow();
    return m_accepted ? IDOK : IDCANCEL;
}

BOOL CPropertySheet::OnInitDialog() {
    const auto setFocus = static_cast<BOOL>(Default());
    if (m_isModal) {
        CenterWindow();
    } else {
        RemoveButtons();
    }
    return setFocus;
}

void CPropertySheet::RemoveButtons() {
    const int buttonsTop = GetDlgItem(IDOK)->GetWindowRect().top;
    for (const int id : {IDOK, IDCANCEL, kApplyButtonId, IDHELP}) {
        if (CWnd* button = GetDlgItem(id)) {
            button->ShowWindow(SW_HIDE);
            button->EnableWindow(FALSE);
        }
    }
    const CRect rect = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, rect.Width(), buttonsTop - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    if (!m_hWnd) return;

    const HPROPSHEETPAGE handle = page->CreateHandle();
    if (handle && SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle))) return;
    if (handle) DestroyPropertySheetPage(handle);
    m_pages.pop_back();
    throw CResourceException();
}

void CPropertySheet::RemovePage(int index) {
    if (!GetPage(index)) return;
    if (m_hWnd) SendMessage(PSM_REMOVEPAGE, index);
    m_pages.erase(m_pages.begin() + index);
    if (m_psh.nStartPage > 0 && std::cmp_less_equal(index, m_psh.nStartPage)) --m_psh.nStartPage;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto found = std::ranges::find(m_pages, page);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

HWND CPropertySheet::GetActivePageWindow() const {
    return m_hWnd ? reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND)) : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
    if (m_pages.empty()) return -1;
    if (!m_hWnd) return m_psh.nStartPage < m_pages.size() ? static_cast<int>(m_psh.nStartPage) : 0;

    // The system names no page while it is switching, or once the sheet has been closed.
    const HWND window = GetActivePageWindow();
    if (!window) return TabCtrl_GetCurSel(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL));
    return GetPageIndex(dynamic_cast<CPropertyPage*>(FromHandlePermanent(window)));
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index)) return FALSE;
    if (m_hWnd) return SendMessage(PSM_SETCURSEL, index) != 0;
    m_psh.nStartPage = index;
    return TRUE;
}

void CPropertySheet::CancelModalSheetsOf(HWND owner) {
    const auto ownedBy = [owner](HWND window) {
        for (HWND above = ::GetWindow(window, GW_OWNER); above; above = ::GetWindow(above, GW_OWNER)) {
            if (above == owner) return true;
        }
        return false;
    };
    std::vector<HWND> sheets;
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        const auto* sheet = dynamic_cast<const CPropertySheet*>(FromHandlePermanent(window));
        if (sheet && sheet->m_isModal && sheet->GetActivePageWindow() && ownedBy(window))
            sheets.push_back(window);
    }
    for (const HWND sheet : sheets) {
        if (::IsWindow(sheet)) ::SendMessage(sheet, WM_CLOSE, 0, 0);
    }
}

bool CPropertySheet::IsPageSwitchKey(const MSG& message) {
    const WPARAM key = message.wParam;
    return message.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
           (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message) {
    if (CWnd::PreTranslateMessage(message)) return TRUE;
    if (IsPageSwitchKey(*message) && SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(message)))
        return TRUE;
    return PreTranslateInput(message);
}

BOOL CPropertySheet::OnCmdMsg(RoutedMessage& message) {
    return CWnd::OnCmdMsg(message) || RouteToOwner(*this, message);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
    // Enter and Escape must not close a sheet that has no buttons.
    if (!m_isModal) return TRUE;
    PostMessage(WM_NULL);  // Wakes the loop, should the command have been sent.
    return FALSE;
}

void CPropertySheet::OnClose() {
    if (m_isModal) {
        SendMessage(WM_COMMAND, IDCANCEL);
    } else {
        DestroyWindow();
    }
}

void CPropertySheet::OnDestroy() {
    m_psh.nStartPage = std::max(GetActiveIndex(), 0);
    CWnd::OnDestroy();
}
