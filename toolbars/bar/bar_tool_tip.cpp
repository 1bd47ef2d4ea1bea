// The tooltip that all bars share.
#include "controls/multi_line_tip.h"
#include "controls/settings.h"
#include "toolbars/items/item_queries.h"
#include "zrvui/core/settings.h"
#include "zrvui/toolbars/toolbar.h"

class WTBToolTip : public WMultiLineTip {
public:
    int GetMaxTipWidth() const override { return ZRVUIGetTipWidth(); }

    // The tools belong to the bars, so a message for an item's window is passed on as one for its bar.
    void RelayForBar(MSG message) {
        message.hwnd = reinterpret_cast<HWND>(
            SendMessage(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&message.pt)));
        if (message.message != WM_NCMOUSEMOVE) {
            POINT point = message.pt;
            MapWindowPoints(HWND_DESKTOP, message.hwnd, &point, 1);
            message.lParam = MAKELPARAM(point.x, point.y);
        }
        RelayEvent(message);
    }

    DECLARE_MESSAGE_MAP();
    LRESULT OnWindowFromPoint(WPARAM, LPARAM point) {
        const WZorvaToolBar* bar = WZorvaToolBar::ToolBarFromPoint(*reinterpret_cast<const POINT*>(point));
        return reinterpret_cast<LRESULT>(bar ? bar->m_hWnd : nullptr);
    }
};

BEGIN_MESSAGE_MAP(WTBToolTip, WMultiLineTip)
    ON_MESSAGE(TTM_WINDOWFROMPOINT, OnWindowFromPoint)
END_MESSAGE_MAP()

namespace {

bool ConcernsToolTip(UINT message) {
    const bool isMove = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
    const bool isRelease = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    return (isMove || isRelease) && GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0 &&
           GetKeyState(VK_MBUTTON) >= 0;
}

// The window itself or its nearest ancestor that shows tips.
const CWnd* FindTipWindow(HWND window) {
    for (; window; window = GetParent(window)) {
        if (const auto* bar = dynamic_cast<WZorvaToolBar*>(CWnd::FromHandlePermanent(window))) return bar;
    }
    return nullptr;
}

// Covers the area between a bar's items, and has no text.
TOOLINFO WholeBarTool(HWND bar) {
    TOOLINFO tool = WMultiLineTip::DescribeTool(bar, reinterpret_cast<UINT_PTR>(bar));
    tool.uFlags = TTF_IDISHWND;
    tool.lpszText = nullptr;
    return tool;
}

CString GetTipText(WZorvaToolBarItem& item, WORD part) {
    CString text;
    item.GetToolTipText(text, part == kWholeItem ? -1 : part);
    const CString keys = GetCommandKeyTexts(item.GetToolTipID()).Line(0);
    return keys.IsEmpty() ? text : text + '\n' + keys;
}

}  // namespace

std::unique_ptr<WTBToolTip> WZorvaToolBar::m_pToolTip;
WZorvaToolBar* WZorvaToolBar::m_pLastToolTipWindow = nullptr;
int WZorvaToolBar::m_nLastToolTipId = -1;
std::optional<TOOLINFO> WZorvaToolBar::m_lastToolTipInfo;
CString WZorvaToolBar::m_strTipText;

BOOL WZorvaToolBar::DisplayToolTips() const {
    return ZRVUIIsToolTipsEnabled() && !IsBehindFlyout();
}

int WZorvaToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) {
    WZorvaToolBarItem* item = ItemFromPoint(point);
    if (!item) return -1;
    CRect rect = ClientToScreen(item->GetRect(m_dock.position));
    const WORD part = item->OnTBHitTest(ClientToScreen(point), &rect);
    const int tool = MAKELONG(part, GetItemHandle(item));
    if (info) *info = WMultiLineTip::DescribeTool(m_hWnd, tool, ScreenToClient(rect));
    return tool;
}

void WZorvaToolBar::FilterToolTipMessage(MSG* message) {
    if (!ConcernsToolTip(message->message) || FindTipWindow(message->hwnd) != this || !PrepareToolTip())
        return;

    TOOLINFO tool{};
    const int hit = OnToolHitTest(ScreenToClient(message->pt), &tool);
    if (hit == m_nLastToolTipId && this == m_pLastToolTipWindow) {
        if (hit != -1) m_pToolTip->RelayForBar(*message);
        return;
    }

    if (hit != -1) {
        const bool always = tool.uFlags & TTF_ALWAYSTIP;
        tool.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
        m_pToolTip->AddTool(tool);
        m_pToolTip->Activate(always || IsActiveAppWindow(*GetTopLevelParent()));
    }
    // With both tools there, the tip follows to the new one without the first delay.
    m_pToolTip->RelayForBar(*message);
    RemoveLastTool();
    m_pLastToolTipWindow = this;
    m_nLastToolTipId = hit;
    if (hit != -1) m_lastToolTipInfo = tool;
}

// A tip belongs to the top-level window that its bar is in, above which it must lie.
bool WZorvaToolBar::PrepareToolTip() {
    const HWND owner = GetAncestor(m_hWnd, GA_ROOT);
    if (!m_pToolTip || ::GetWindow(*m_pToolTip, GW_OWNER) != owner) {
        DestroyToolTip();
        auto tip = std::make_unique<WTBToolTip>();
        if (!tip->Create(FromHandle(owner), TTS_ALWAYSTIP)) return false;
        tip->Activate(FALSE);
        m_pToolTip = std::move(tip);
    }
    if (const TOOLINFO tool = WholeBarTool(m_hWnd); !m_pToolTip->HasTool(tool)) m_pToolTip->AddTool(tool);
    return true;
}

// The tooltip sees no move once the pointer has left, so it is shown one that lies just outside.
void WZorvaToolBar::HideToolTip() {
    if (this != m_pLastToolTipWindow) return;
    MSG move{.hwnd = m_hWnd, .message = WM_MOUSEMOVE, .pt = GetWindowRect().TopLeft() - CSize(1, 1)};
    FilterToolTipMessage(&move);
}

void WZorvaToolBar::CancelToolTips() {
    if (m_pToolTip) m_pToolTip->Activate(FALSE);
}

void WZorvaToolBar::RemoveLastTool() {
    if (m_lastToolTipInfo) m_pToolTip->DelTool(*m_lastToolTipInfo);
    m_lastToolTipInfo.reset();
    m_pLastToolTipWindow = nullptr;
    m_nLastToolTipId = -1;
}

void WZorvaToolBar::RemoveTools() {
    if (this == m_pLastToolTipWindow) RemoveLastTool();
    if (m_pToolTip) m_pToolTip->DelTool(WholeBarTool(m_hWnd));
}

void WZorvaToolBar::DestroyToolTip() {
    RemoveLastTool();
    if (m_pToolTip) m_pToolTip->DestroyWindow();
    m_pToolTip.reset();
}

void WZorvaToolBar::OnToolTipText(NMHDR* header, LRESULT* result) {
    const bool isOurs = m_pToolTip && header->hwndFrom == m_pToolTip->m_hWnd;
    WZorvaToolBarItem* item = isOurs && DisplayToolTips() ? ItemFromHandle(HIWORD(header->idFrom)) : nullptr;
    const bool shown = item && item->IsItemVisible() && !(item->IsWindow() && item->ItemHasFocus());
    m_strTipText = shown ? GetTipText(*item, LOWORD(header->idFrom)) : CString();

    auto& request = *reinterpret_cast<NMTTDISPINFO*>(header);
    request.lpszText = const_cast<char*>(m_strTipText.GetString());
    request.hinst = nullptr;
    *result = 0;
}

void WZorvaToolBar::OnToolTipShow(NMHDR* header, LRESULT* result) {
    ::SetWindowPos(header->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    *result = 0;
}
