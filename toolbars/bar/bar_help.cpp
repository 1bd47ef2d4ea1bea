// An item's prompt in the status line, and its help topic.
#include "framework/app.h"
#include "framework/ids.h"
#include "zrvui/toolbars/toolbar.h"

// Shows the prompt of the item under the pointer in the frame's status line and opens its help
// topic. SetStatusText keeps the bar and hit in a shared FlyByStatus, so a repeated hit does
// nothing. A toolbar with an open flyout shows no prompts, but the flyout itself may.
bool WZorvaToolBar::IsBehindFlyout() const {
    return m_pFlyout && !IsOpenFlyout();
}

BOOL WZorvaToolBar::DisplayStatusHelp() const {
    return m_bShowStatusHelp && !IsBehindFlyout();
}

BOOL WZorvaToolBar::SetStatusText(int hit) {
    FlyByStatus& status = GetFlyByStatus();
    if (hit == -1) {
        const BOOL gaveBack = CControlBar::SetStatusText(hit);
        // The base class may leave an owner in place; only without one is the last hit forgotten.
        if (!status.owner) status.lastHit = -1;
        return gaveBack;
    }
    auto* frame = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!frame || (status.owner == this && status.lastHit == hit) || !DisplayStatusHelp()) return FALSE;

    status = {this, hit};
    CString text;
    // The high word of the hit identifies the item. Without an item or its text, the idle message
    // appears.
    if (WZorvaToolBarItem* item = ItemFromHandle(HIWORD(hit)); item && !m_bCust) item->GetHelpText(text);
    if (text.IsEmpty()) {
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    } else {
        frame->SetMessageText(text);
    }
    SetTimer(kStatusCheckTimer, kStatusCheckInterval);
    return TRUE;
}

LRESULT WZorvaToolBar::OnHelpHitTest(WPARAM, LPARAM point) {
    WZorvaToolBarItem* item = ItemFromPoint(CPoint(point));
    return item ? static_cast<LRESULT>(item->GetToolTipID()) : 0;
}

LRESULT WZorvaToolBar::OnHelp(WPARAM, LPARAM info) {
    const auto* request = reinterpret_cast<const HELPINFO*>(info);
    if (!request || request->iContextType != HELPINFO_WINDOW) return TRUE;
    WZorvaToolBarItem* item = ItemAtCenterOf(static_cast<HWND>(request->hItemHandle));
    if (CWinApp* app = AfxGetApp(); app && item) app->WinHelp(item->GetToolTipID(), HELP_CONTEXT);
    return TRUE;
}
