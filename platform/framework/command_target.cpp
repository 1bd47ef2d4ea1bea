#include "framework/command_target.h"

#include "framework/window.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject);

const MessageMap& CCmdTarget::ClassMessageMap() {
    static const MessageMap& empty = *new MessageMap;
    return empty;
}

const MessageMap& CCmdTarget::GetMessageMap() const {
    return ClassMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(RoutedMessage& message) {
    return CallHandler(message);
}

bool CCmdTarget::CallHandler(RoutedMessage& message) {
    const MessageMap::Handler handler = GetMessageMap().Find(message);
    return handler && (message.probe || handler(*this, message));
}

void CCmdUI::Enable(BOOL on) {
    if (m_pMenu) {
        EnableMenuItem(*m_pMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    } else if (m_pOther) {
        m_pOther->EnableWindow(on);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu) {
        CheckMenuItem(*m_pMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) {
        m_pOther->SendMessage(BM_SETCHECK, check);
    }
}

void CCmdUI::SetRadio(BOOL on) {
    SetCheck(on ? 1 : 0);
    if (m_pMenu && on) CheckMenuRadioItem(*m_pMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
}

void CCmdUI::SetText(const char* text) {
    if (m_pMenu) {
        CString copy(text);
        MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = copy.GetBuffer()};
        SetMenuItemInfo(*m_pMenu, m_nIndex, TRUE, &item);
    } else if (m_pOther && m_pOther->GetWindowText() != text) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    constexpr UINT kPopupId = 0xFFFF;
    if (m_nID == 0 || LOWORD(m_nID) == kPopupId) return TRUE;

    m_bEnableChanged = FALSE;
    RoutedMessage update{.kind = MessageKind::Update, .id = m_nID, .ui = this};
    const BOOL handled = target->OnCmdMsg(update);
    if (disableIfNoHandler && !m_bEnableChanged) {
        RoutedMessage probe{.kind = MessageKind::Command, .id = m_nID, .probe = true};
        Enable(target->OnCmdMsg(probe));
    }
    return handled;
}
