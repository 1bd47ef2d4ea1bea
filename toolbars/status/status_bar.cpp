// The life of the status bar's window, its text and its painting.
#include "zrvui/toolbars/status_bar.h"

#include <utility>

#include "framework/ids.h"
#include "framework/module.h"
#include "utilities/platform_info.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr SIZE kDefaultItemSize{16, 16};
constexpr int kTextOffset = 3;
// A host may register a window class of this name to be the size grip.
constexpr char kHostGripClass[] = "StatusGripper";

const char* GetGripClass() {
    WNDCLASS registered;
    return GetClassInfo(AfxGetInstanceHandle(), kHostGripClass, &registered) ? kHostGripClass : "scrollbar";
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaStatusBar, WZorvaToolBar);

BEGIN_MESSAGE_MAP(WZorvaStatusBar, WZorvaToolBar)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_ZRVUI_QUERYWINDOWTYPE, OnQueryWindowType)
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

WZorvaStatusBar::WZorvaStatusBar() {
    m_id = AFX_IDW_STATUS_BAR;
    m_currentMode = kFirstLineRight;
    ResetBarData(m_record);
    UpdateSystemStyle();
}

WZorvaStatusBar::~WZorvaStatusBar() {
    if (m_pStatusBar == this) m_pStatusBar = nullptr;
    // The items talk to their bar as they go, so they must go while it is whole.
    for (auto& [group, items] : m_record.m_itemLists) items.RemoveAll();
    if (m_hWnd) DestroyWindow();
}

void WZorvaStatusBar::ResetBarData(WBarData& record) {
    record.m_id = AFX_IDW_STATUS_BAR;
    record.m_style = m_statusStyle;
    record.m_name = LoadResourceString(m_nameId);
    record.m_visible = TRUE;
    record.m_itemSize = kDefaultItemSize;
    record.m_place.previousPosition = kAtBottom;
    record.m_defaultIds.clear();
    for (UINT group = kFirstLineRight; group <= kSecondLineLeft; ++group)
        record.m_itemLists[group].RemoveAll();
}

BOOL WZorvaStatusBar::Create(CFrameWnd* frame) {
    m_frame = frame;
    m_dwStyle = CBRS_ALIGN_BOTTOM | CBRS_FLYBY;
    if (!CreateBarWindow(frame, WS_CHILD | WS_VISIBLE, AFX_IDW_STATUS_BAR)) return FALSE;
    m_pStatusBar = this;
    // The frame places its bars from the top of the z-order inwards, and this one belongs at its very edge,
    // outside the dock bars that were made before it.
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    constexpr DWORD kGripStyle =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEBOXBOTTOMRIGHTALIGN | SBS_SIZEBOX;
    return m_sizeGrip.Create(GetGripClass(), nullptr, kGripStyle, GetClientRect(), this, 0);
}

LRESULT WZorvaStatusBar::OnQueryWindowType(WPARAM kinds, LPARAM) {
    return static_cast<LRESULT>(kinds & kWindowTypeStatusBar);
}

bool WZorvaStatusBar::HasSizeGrip() const {
    if (UTLIsPlatformNT() || !IsPositionedBottom() || !m_sizeGrip.m_hWnd) return false;
    return !IsZoomed(::GetParent(m_hWnd));
}

void WZorvaStatusBar::GetSizeGripRect(CRect* rect) const {
    *rect = HasSizeGrip() ? m_sizeGrip.GetWindowRect() : CRect(0, 0, kSideMargin, 0);
}

int WZorvaStatusBar::GetGripWidth() const {
    CRect grip;
    GetSizeGripRect(&grip);
    return grip.Width();
}

void WZorvaStatusBar::ShowSizeGrip() {
    if (m_sizeGrip.m_hWnd) m_sizeGrip.ShowWindow(HasSizeGrip() ? SW_SHOWNA : SW_HIDE);
}

bool WZorvaStatusBar::IsMessageOverBar() const {
    const HWND under = WindowFromPoint(CPoint(static_cast<LPARAM>(GetMessagePos())));
    return under == m_hWnd || ::IsChild(m_hWnd, under);
}

LRESULT WZorvaStatusBar::OnSetText(WPARAM, LPARAM text) {
    if (!m_textAccepted || !IsWindowVisible()) return FALSE;
    const CString idle = LoadResourceString(AFX_IDS_IDLEMESSAGE);
    const CString wanted = text ? CString(reinterpret_cast<const char*>(text)) : idle;
    if (!m_regions.empty()) {
        if (wanted == idle) m_textOutdated = true;
        return FALSE;
    }

    if (!text && !IsMessageOverBar()) {
        m_text.Empty();
    } else if (wanted == idle) {
        if (!std::exchange(m_textShown, false)) return TRUE;
        m_text = idle;
    } else if (IsMessageOverBar()) {
        // The help for one of the bar's own items would hide that item.
        m_text = idle;
    } else {
        m_text = wanted;
        m_textShown = true;
    }

    if (m_textShown) {
        ShowHideItems();
    } else {
        // A layout that ran behind the text saw no items, and so stretched none.
        LayOutItems();
    }
    ShowSizeGrip();
    Invalidate();
    return TRUE;
}

void WZorvaStatusBar::SetStatusBarText(BOOL on) {
    if (!on) {
        SetWindowText(LoadResourceString(AFX_IDS_IDLEMESSAGE));
        UpdateWindow();
    }
    m_textAccepted = on;
}

void WZorvaStatusBar::DoPaint(CDC* dc) {
    CRect clip;
    GetClipBox(*dc, &clip);
    if (clip.IsRectEmpty()) return;
    {
        CBufferedDC buffer(*dc, clip);
        PaintContents(buffer, clip);
    }
    if (m_bCust && m_pSelectedItem && m_pSelectedItem->GetParentBar() == this)
        m_pSelectedItem->DrawSelection(dc);
}

void WZorvaStatusBar::PaintContents(CDC& dc, const CRect& clip) {
    const CRect client = GetClientRect();
    dc.FillSolidRect(clip, GetSysColor(COLOR_BTNFACE));
    if (m_textShown) {
        const WZrvUiData* data = GetZrvUiData();
        const ScopedSelect font(dc, data ? data->GetDialogFont() : nullptr);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        const int y = (client.Height() - m_record.m_itemSize.cy) / 2 + kTextOffset;
        TextOut(dc, kSideMargin, y, m_text, m_text.GetLength());
    }

    DrawBorders(dc, client);
    if (!UTLIsUIShell()) {
        const int y = IsPositionedBottom() ? client.top : client.bottom - 1;
        MoveToEx(dc, client.left, y, nullptr);
        LineTo(dc, client.right, y);
    }

    SetBkColor(dc, RGB(255, 255, 255));
    for (WZorvaToolBarItem* item : AllItems()) {
        if (!(item->GetRect(DockPosition::Current) & clip).IsRectEmpty()) item->Draw(&dc);
    }
}
