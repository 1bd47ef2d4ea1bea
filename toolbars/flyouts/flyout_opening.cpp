// How flyouts are opened, by a button or by the host, and asked to close.
#include <vector>

#include "controls/sounds.h"
#include "framework/thread.h"
#include "toolbars/bar/item_layout.h"
#include "toolbars/upcalls.h"
#include "utilities/platform_info.h"
#include "utilities/screens.h"
#include "zrvui/toolbars/flyout_bar.h"

namespace {

constexpr UINT kFlyoutBarId = UINT_MAX;
constexpr UINT kStyleWithoutToolBar = kBarReadOnly | kBarSystemDefined | kBarSideFloating;

// A flyout from a vertical bar that sets no row count wraps at three quarters of the screen's width.
int WidestWrapWidth() {
    return GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
}

std::vector<UINT> CommandsOf(WZorvaToolBar& bar) {
    std::vector<UINT> commands;
    if (const WTBIArray* list = bar.GetItemArray()) {
        for (WZorvaToolBarItem* entry : *list) commands.push_back(ItemPair(*entry).Primary()->GetID());
    }
    return commands;
}

// Where a flyout goes that is wanted at `rect`: on the button's other side if it has no room on this one.
CPoint KeepOnScreen(const CRect& rect, bool fromVertical, int buttonSide) {
    CRect fitted = rect;
    AdjustRectForMultiScreens(fitted);
    CPoint corner = rect.TopLeft();
    if (fitted.left < rect.left)
        corner.x = fromVertical ? rect.left - rect.Width() - buttonSide : fitted.left;
    if (fitted.top < rect.top) corner.y = fromVertical ? fitted.top : rect.top - rect.Height() - buttonSide;
    return corner;
}

// The MK_ flags that a mouse message would carry now.
UINT GetMouseKeys() {
    constexpr std::pair<int, UINT> kKeys[] = {{VK_CONTROL, MK_CONTROL},
                                              {VK_SHIFT, MK_SHIFT},
                                              {VK_LBUTTON, MK_LBUTTON},
                                              {VK_MBUTTON, MK_MBUTTON},
                                              {VK_RBUTTON, MK_RBUTTON}};
    UINT flags = 0;
    for (const auto& [key, flag] : kKeys) {
        if (GetKeyState(key) < 0) flags |= flag;
    }
    return flags;
}

}  // namespace

BOOL WZorvaToolBar::LaunchFlyout(BarKey key, CPoint screenPoint, UINT flags, CWnd* frame) {
    UINT barId = key.GetID();
    if (key.GetName() && !GetToolBarIdFromName(key.GetName(), barId, frame)) return FALSE;
    const WBarData* definition = GetDefaultBarData(frame, barId);
    UINT buttonId = 0;
    if (BarsOf(frame).empty() || !definition || !GetFlyoutButtonIDFromToolBarID(frame, barId, buttonId)) {
        return FALSE;
    }

    const CSize cell = ButtonSizeOfStyle(GetSystemStyle(frame));
    const bool autoDestroy = flags & kFlyoutAutoDestroy;
    const std::vector<UINT>& ids = definition->m_defaultIds;
    WFlyoutBar* flyout = BarsOf(frame).front()->CreateFlyout(
        nullptr, screenPoint, buttonId, !(flags & kFlyoutVertical),
        (definition->m_style & kBarSmallButtons) != 0, autoDestroy, cell.cx, cell.cy, definition->m_name,
        ids.data(), static_cast<int>(ids.size()));
    if (!flyout) return FALSE;

    flyout->SetAutoDestroy(autoDestroy);
    if (flags & kFlyoutPianoEffect) {
        flyout->StartPianoEffect(GetMouseKeys(), flyout->ScreenToClient(screenPoint));
    } else if (autoDestroy) {
        flyout->SetFocus();
    }
    return TRUE;
}

BOOL WZorvaToolBar::LaunchFlyout(BarKey key, CPoint screenPoint, BOOL vertical, BOOL pianoEffect,
                                 CWnd* frame) {
    const UINT flags = (vertical ? kFlyoutVertical : 0) | (pianoEffect ? kFlyoutPianoEffect : 0);
    return LaunchFlyout(key, screenPoint, flags, frame);
}

BOOL WZorvaToolBar::DestroyFlyout(BarKey /*key*/, CWnd* /*frame*/) {
    if (m_pFlyout && m_pFlyout->IsAutoDestroy()) return FALSE;
    CloseAnyFlyout();
    return TRUE;
}

void WZorvaToolBar::DeleteFlyout() {
    if (m_pFlyout && m_pFlyout->IsAutoDestroy()) m_pFlyout->Close();
}

void WZorvaToolBar::CloseAnyFlyout() {
    if (m_pFlyout) m_pFlyout->SetAutoDestroy(TRUE);
    DeleteFlyout();
}

void WZorvaToolBar::CloseFlyoutOf(WZorvaToolBarItem& item) {
    // A button on a flyout that has closed leaves the flyout that it opened in that one's place.
    const WZorvaToolBar* bar = item.GetParentBar();
    if (!m_pFlyout || !item.IsFlyout() || !bar || !bar->m_hWnd) return;

    UINT buttonId = 0;
    GetFlyoutButtonIDFromToolBarID(nullptr, m_pFlyout->GetToolbarID(), buttonId);
    if (buttonId == item.GetID()) DeleteFlyout();
}

bool WZorvaToolBar::IsOpenFlyout() const {
    return this == m_pFlyout;
}

WFlyoutBar* WZorvaToolBar::CreateFlyout(WZorvaFlyoutButton* button, CPoint screenPoint, UINT flyoutButtonId,
                                        BOOL horizontalHost, BOOL oneRowStyle, BOOL topMost, int itemWidth,
                                        int itemHeight, const CString& name, const UINT* ids, int count) {
    UINT barId = 0;
    const bool listed = GetFlyoutToolBarID(m_frame, flyoutButtonId, barId);
    WZorvaToolBar* toolBar = listed ? FindToolbar(barId) : nullptr;
    const std::vector<UINT> commands = toolBar ? CommandsOf(*toolBar) : std::vector<UINT>(ids, ids + count);
    count = static_cast<int>(commands.size());

    // This bar may itself be the flyout that now gives way.
    const auto previous = WFlyoutBar::HoldOpenFlyout();
    CloseAnyFlyout();

    const auto flyout = toolBar ? std::make_shared<WFlyoutBar>() : std::make_shared<WFlyoutBuddyBar>();
    flyout->m_fromVertical = !horizontalHost;
    flyout->SetCreateWithTopMostFrame(topMost);
    if (!flyout->Create(m_frame, kFlyoutBarId, WS_CHILD | (UTLIsUIShell() ? CBRS_BORDER_3D : 0)))
        return nullptr;
    flyout->m_self = flyout;
    m_pFlyout = flyout.get();
    m_pFlyoutButton = button;

    flyout->SetWindowText(name);
    flyout->SetToolbarID(listed ? barId : GetUniqueID(m_frame));
    // A flyout has the one list that it opens with, even if its toolbar has one for each mode.
    const UINT style = toolBar ? toolBar->GetTBStyle() : kStyleWithoutToolBar;
    flyout->m_style |= GetSystemStyle() | (style & ~(kBarSystemStyleMask | kBarPropertyBar));
    flyout->SetFloatWidth(
        flyout->ChooseFloatWidth(FindNumFlyoutRows(m_frame, flyoutButtonId), count, itemWidth, oneRowStyle));
    flyout->SetItemSizes(itemWidth, itemHeight);
    flyout->SetItems(commands.data(), count);
    flyout->UpdateItemSizes();
    flyout->EnableDocking(CBRS_ALIGN_ANY);
    flyout->PopUp(screenPoint, itemWidth);
    return m_pFlyout;
}

int WFlyoutBar::ChooseFloatWidth(int rows, int count, int itemWidth, bool oneRowStyle) {
    if (rows > 0) {
        const int margins = m_fromVertical
                                ? 2 * GetMargin(kEdgeTopBottom, DockPosition::Floating) + kGripperSize
                                : 2 * GetMargin(kEdgeLeftRight, DockPosition::Floating);
        return (count + rows - 1) / rows * itemWidth + margins;
    }
    if (oneRowStyle) return m_fromVertical ? kUnlimitedWidth : 0;
    return m_fromVertical ? WidestWrapWidth() : itemWidth;
}

void WFlyoutBar::PopUp(CPoint screenPoint, int itemWidth) {
    const CRect wanted(screenPoint, GetBarSize(DockPosition::Floating));
    ZRVUIFloatControlBar(m_frame, this, KeepOnScreen(wanted, m_fromVertical, itemWidth), CBRS_ALIGN_TOP);
    Show(TRUE, FALSE);
    // Not through the idle pass, which may be switched off and which rests while a buddy bar is open.
    UpdateItems(dynamic_cast<CFrameWnd*>(AfxGetMainWnd()), TRUE);
    CMNUIPlaySound(kSoundToolbarFlyout);
}
