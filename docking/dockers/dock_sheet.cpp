// The window of a group and its pages.
#include "zrvui/docking/dock_sheet.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "controls/help_plug_in.h"
#include "framework/frame_window.h"
#include "framework/thread.h"
#include "utilities/platform_info.h"
#include "zrvui/docking/float_frame.h"

namespace {

constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kSelectionCodeMask = kTabSelectedByUser | kTabSelectedByProgram;

void ShowPageAt(CWnd& page, const CRect& rect, bool show = true) {
    page.SetWindowPos(nullptr, rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0),
                      SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

CSize FloatingSizeOf(WZorvaDockObj& page) {
    CRect rect;
    page.GetLastRect(kDockBarFloating, rect);
    return rect.Size();
}

}  // namespace

IMPLEMENT_DYNCREATE(WZorvaDockPSheet, CPropertySheet);

BEGIN_MESSAGE_MAP(WZorvaDockPSheet, CPropertySheet)
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(PSM_SETCURSEL, OnSetCurSel)
    ON_MESSAGE(PSM_REMOVEPAGE, OnRemovePage)
    ON_MESSAGE(PSM_ADDPAGE, OnAddPage)
    ON_MESSAGE(PSM_ISDIALOGMESSAGE, OnIsDialogMessage)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabCtrlSelChange)
END_MESSAGE_MAP()

int WZorvaDockPSheet::m_nStaticGrpID = 0;

WZorvaDockPSheet::WZorvaDockPSheet() {
    m_nGroupID = GroupIDGenerator();
    m_nDockType = kDockTypeWindow;
    CheckComCtl32DllVersion();
}

WZorvaDockPSheet::~WZorvaDockPSheet() {
    CWnd::DestroyWindow();
    while (GetPageCount() > 0) {
        const std::unique_ptr<CPropertyPage> page(GetPage(0));
        RemovePage(0);
    }
}

int WZorvaDockPSheet::GroupIDGenerator() {
    // A file can have raised the counter to anything.
    m_nStaticGrpID = m_nStaticGrpID < INT_MAX ? m_nStaticGrpID + 1 : 1;
    return m_nStaticGrpID;
}

void WZorvaDockPSheet::CheckComCtl32DllVersion() {
    // The framework has the library loaded.
    m_bOldComCtl32Dll =
        UTLIsPlatformWin95() && !GetProcAddress(GetModuleHandle("COMCTL32.DLL"), "DllGetVersion");
}

// The window

BOOL WZorvaDockPSheet::CreateDockingObj(CWnd* parent, const CPoint* /*point*/) {
    const bool floating = m_nDockPos == kDockBarFloating;
    if (!Create(parent, floating ? WS_CHILD : WS_CHILD | WS_VISIBLE)) return FALSE;
    m_bCreated = TRUE;

    const int active = GetActiveIndex();
    for (int index = 0; index < GetPageCount(); ++index) RegisterTab(index);
    SetActiveDockPage(active);
    if (floating) {
        const CSize size = FloatingSizeOf(*this);
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
    }
    LayoutPages(GetClientRect());
    return TRUE;
}

BOOL WZorvaDockPSheet::OnInitDialog() {
    m_wndTab.SubclassDlgItem(AFX_IDC_TAB_CONTROL, this);
    m_wndTab.ModifyStyle(0, TCS_TOOLTIPS | WS_CLIPSIBLINGS);
    return CPropertySheet::OnInitDialog();
}

void WZorvaDockPSheet::_AddPlugIns() {
    WPlugInWindow::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInSheetHelp>(static_cast<DWORD_PTR>(m_nSheetHelp)));
}

void WZorvaDockPSheet::OnContextMenu(CWnd* /*window*/, CPoint point) {
    WPlugInSheetHelp* help = GetPlugIn<WPlugInSheetHelp>();
    if (!help || !help->ShowSheetWhatsThis(this, point)) Default();
}

void WZorvaDockPSheet::OnClose() {
    CPropertySheet::OnClose();
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->RecalcLayout();
}

void WZorvaDockPSheet::LayoutPages(CRect rect) {
    CWnd* page = GetActivePage();
    if (!page || !page->m_hWnd) return;

    m_wndTab.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_wndTab.Invalidate();
    m_wndTab.AdjustRect(FALSE, &rect);
    // A minimised group shows nothing but its tabs.
    ShowPageAt(*page, rect, m_wndTab.QueryShowPageBorder());
}

void WZorvaDockPSheet::OnWindowPosChanged(WINDOWPOS* position) {
    Default();
    const CRect rect(0, 0, position->cx, position->cy);
    if (position->flags == 0) SetLastRect(m_nDockPos, rect);
    if (m_bCreated && (~position->flags & (SWP_NOMOVE | SWP_NOSIZE))) LayoutPages(GetClientRect());
}

void WZorvaDockPSheet::OnLButtonDown(UINT keys, CPoint point) {
    if (OnObjectLButtonDown(keys, ClientToScreen(point))) return;
    Default();
    PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

// The keys that switch the pages of a dialog do nothing in a docker.
LRESULT WZorvaDockPSheet::OnIsDialogMessage(WPARAM, LPARAM message) {
    return IsPageSwitchKey(*reinterpret_cast<const MSG*>(message));
}

// Pages

std::vector<WZorvaDockPPage*> WZorvaDockPSheet::GetDockPages() const {
    std::vector<WZorvaDockPPage*> pages(GetPageCount());
    for (int index = 0; index < GetPageCount(); ++index) pages[index] = GetDockPage(index);
    return pages;
}

void WZorvaDockPSheet::AddPage(WZorvaDockPPage* page) {
    CPropertySheet::AddPage(page);
    // A hidden page keeps the ID of the group that it left, and finds its way back by it.
    if (IsHiddenPos(m_nDockPos) || IsHiddenPos(page->GetDockPos())) {
        m_nGroupID = page->GetGroupID();
    } else {
        page->SetGroupID(m_nGroupID);
    }
    if (m_bCreated) RegisterTab(GetPageIndex(page));
}

void WZorvaDockPSheet::RegisterTab(int index) {
    const WZorvaDockPPage& page = *GetDockPage(index);
    const CRect imageRect = page.GetTabImageRect();
    CString text;
    page.GetTabText(text);
    if (text.IsEmpty()) text = m_wndTab.GetItemText(index);
    m_wndTab.InsertItem(index, text, page.GetTabImageID(), &imageRect);
}

BOOL WZorvaDockPSheet::InsertDockItem(WZorvaDockObj* item) {
    auto* page = dynamic_cast<WZorvaDockPPage*>(item);
    if (!page) return FALSE;
    AddPage(page);
    page->SetDockPos(m_nDockPos);
    if (m_bCreated) SetActiveDockPage(page);
    return TRUE;
}

BOOL WZorvaDockPSheet::RemoveDockItem(WZorvaDockObj* item) {
    auto* page = dynamic_cast<WZorvaDockPPage*>(item);
    if (page) RemoveDockPage(page);
    return page != nullptr;
}

BOOL WZorvaDockPSheet::ActivateDockItem(WZorvaDockObj* item) {
    auto* page = dynamic_cast<WZorvaDockPPage*>(item);
    if (page) SetActiveDockPage(page);
    return page != nullptr;
}

CWnd* WZorvaDockPSheet::FindWindowObject(CRuntimeClass* runtimeClass) {
    const auto pages = GetDockPages();
    const auto found =
        std::ranges::find_if(pages, [&](const CWnd* page) { return page->IsKindOf(runtimeClass); });
    return found != pages.end() ? *found : nullptr;
}

CWnd* WZorvaDockPSheet::FindWindowObject(int id) {
    const auto pages = GetDockPages();
    const auto found = std::ranges::find(pages, id, &WZorvaDockObj::GetID);
    return found != pages.end() ? *found : nullptr;
}

CString WZorvaDockPSheet::GetObjTitle() {
    m_wndTab.GetTabItemText(m_wndTab.GetSelectedItem(), m_strTitle);
    return m_strTitle;
}

// Switching pages

LRESULT WZorvaDockPSheet::OnSetCurSel(WPARAM index, LPARAM) {
    if (!m_bCreated) return Default();
    if (static_cast<int>(index) == m_wndTab.GetSelectedItem()) return ChangePages();
    // The strip leads, and comes back here.
    m_wndTab.SetTCTabSelection(static_cast<int>(index), kTabSelectedByProgram, TRUE);
    return TRUE;
}

LRESULT WZorvaDockPSheet::OnAddPage(WPARAM, LPARAM) {
    return DefaultInPlace();
}

LRESULT WZorvaDockPSheet::OnRemovePage(WPARAM, LPARAM) {
    return ChangePages();
}

void WZorvaDockPSheet::OnTabCtrlSelChange(NMHDR* header, LRESULT* result) {
    const auto& notice = *reinterpret_cast<const TabSelectionNotice*>(header);
    if (WZorvaDockPPage* page = GetDockPage(notice.selection))
        page->OnPageActivated(notice.code & kSelectionCodeMask);
    *result = 0;
}

LRESULT WZorvaDockPSheet::ChangePages() {
    // The system gives the next page the size of the present one, so the sizes are read first.
    std::vector<CSize> sizes;
    for (WZorvaDockPPage* page : GetDockPages()) sizes.push_back(FloatingSizeOf(*page));
    const int before = GetActiveIndex();

    const LRESULT result = DefaultInPlace();
    if (m_wndTab.GetNbTabs() == 0) return result;

    const int after = GetActiveIndex();
    if (before >= 0 && after >= 0 && after != before) {
        const bool neverShown = sizes[after] == CSize();
        FitFloatFrame(sizes[before],
                      neverShown ? GetDockPage(after)->MeasureTemplate().Size() : sizes[after]);
    }
    LayoutPages(GetClientRect());
    SetObjTitle(GetObjTitle());
    return result;
}

void WZorvaDockPSheet::FitFloatFrame(CSize oldSize, CSize newSize) {
    WDockingFloatFrame* frame = FindFloatFrame();
    if (!frame || (m_dwCustomData & kDockerRolledUp)) return;
    const CSize size = frame->GetWindowRect().Size() + newSize - oldSize;
    frame->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
}

// Old common controls move the page back to where it stood when the sheet was made.
LRESULT WZorvaDockPSheet::DefaultInPlace() {
    const CWnd* page = GetActivePage();
    if (!m_bOldComCtl32Dll || !page || !page->m_hWnd) return Default();

    const CRect place = ScreenToClient(page->GetWindowRect());
    SendMessage(WM_SETREDRAW, FALSE);
    const LRESULT result = Default();
    if (CWnd* active = GetActivePage()) ShowPageAt(*active, place);
    SendMessage(WM_SETREDRAW, TRUE);
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return result;
}
