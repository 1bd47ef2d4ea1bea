// The looks of the bars: the style that those of a frame share, their borders and their captions.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar_manager.h"

UINT WZorvaToolBar::GetSystemStyle(CWnd* frame) {
    const WZorvaToolBarArray& bars = BarsOf(frame);
    return bars.empty() ? 0 : bars.front()->m_style & kBarSystemStyleMask;
}

void WZorvaToolBar::SetSystemStyle(UINT style, CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) bar->m_style = style | (bar->m_style & ~kBarSystemStyleMask);
    m_unSysStyle = style;
    // The status bar is in no frame's list of bars, but it takes the system style when it is made, at the
    // next start; it takes it now too, and measures its panes again at its next layout.
    if (WZorvaToolBar* status = m_pStatusBar; status && status->m_frame == FrameOrMain(frame)) {
        status->m_style = style | (status->m_style & ~kBarSystemStyleMask);
        status->SetItemSizeDirty(TRUE);
        status->Invalidate();
    }
}

void WZorvaToolBar::UpdateSystemStyle() {
    for (const UINT group : {kBarLookMask, kBarButtonSizeMask, kBarButtonTextMask}) {
        if (HasStyle(group)) {
            m_unSysStyle = (m_unSysStyle & ~group) | (m_style & group);
        } else {
            m_style |= m_unSysStyle & group;
        }
    }
}

void WZorvaToolBar::SetTextOnlyButton(BOOL on) {
    if (on) SetButtonTextStyle(kBarTextOnly);
}

void WZorvaToolBar::SetBMPOnlyButton(BOOL on) {
    if (on) SetButtonTextStyle(kBarImageOnly);
}

void WZorvaToolBar::SetButtonTextStyle(UINT style) {
    m_style = (m_style & ~kBarButtonTextMask) | style;
    Invalidate();
}

void WZorvaToolBar::SetMinimumBorder(int size) {
    m_nMinimumBorder = size;
    m_nDefaultBorder = std::max(m_nDefaultBorder, size);
}

int WZorvaToolBar::GetBorderSize(CWnd* frame) {
    const WZorvaToolBarManager* manager = GetToolBarManager(frame);
    return manager ? manager->GetBorderSize() : m_nDefaultBorder;
}

void WZorvaToolBar::SetBorderSize(CWnd* frame, int size) {
    WZorvaToolBarManager* manager = GetToolBarManager(frame);
    if (!manager) return;
    manager->SetBorderSize(size);
    for (const WZorvaToolBar* bar : BarsOf(frame)) {
        if (CFrameWnd* floating = bar->GetFloatingFrame()) floating->RecalcLayout();
    }
    RecalcFrameLayout(frame);
}

BOOL WZorvaToolBar::AreCaptionsOn(CWnd* frame) {
    const WZorvaToolBarManager* manager = GetToolBarManager(frame);
    return !manager || manager->AreCaptionsOn();
}

void WZorvaToolBar::SetCaptionsOn(CWnd* frame, BOOL on) {
    WZorvaToolBarManager* manager = GetToolBarManager(frame);
    if (!manager) return;
    manager->SetCaptionsOn(on);
    for (const WZorvaToolBar* bar : BarsOf(frame)) {
        CFrameWnd* floating = bar->GetFloatingFrame();
        if (!floating) continue;
        floating->ModifyStyle(on ? 0 : WS_CAPTION, on ? WS_CAPTION : 0, SWP_FRAMECHANGED);
        floating->RecalcLayout();
    }
}
