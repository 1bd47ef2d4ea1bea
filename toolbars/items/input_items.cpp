#include "zrvui/toolbars/input_items.h"

#include <string_view>

#include "controls/appearance_plug_in.h"
#include "i18n/language.h"
#include "utilities/platform_info.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

CString NarrowNumericCharacters(std::string_view text) {
    CString result;
    while (!text.empty()) {
        // A lead byte at the very end has no second byte yet.
        const size_t length = text.size() > 1 && ZorIsDBCSLeadByte(text[0]) ? 2 : 1;
        CString character(text.substr(0, length));
        if (length == 2) {
            const WORD wide = MAKEWORD(text[1], text[0]);
            const WORD converted = IMENumCharConvert(wide);
            if (converted != wide) character = CString(static_cast<char>(LOBYTE(converted)));
        }
        result += character;
        text.remove_prefix(length);
    }
    return result;
}

void TakeLookOfBar(WWndPlugInClient& control, const WZorvaToolBar& bar) {
    auto* appearance = control.GetPlugIn<WWndAppearancePlugIn>();
    if (appearance && bar.IsFlat()) appearance->SetWindowAppearance(kAppearanceFlat);
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaToolBarComboEdit, WZorvaComboEdit);

BEGIN_MESSAGE_MAP(WZorvaToolBarComboEdit, WZorvaComboEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void WZorvaToolBarComboEdit::OnChar(UINT character, UINT /*repeatCount*/, UINT /*flags*/) {
    const bool farEast = ZorIsFarEastWindow();
    if (farEast && (character == VK_RETURN || character == VK_ESCAPE)) return;
    Default();
    if (!farEast || !ZorIsDBCSLeadByte(LOBYTE(character))) return;

    const int caret = LOWORD(SendMessage(EM_GETSEL)) + 1;
    SetWindowText(NarrowNumericCharacters(GetWindowText().Str()));
    SetSel(caret, caret);
    SendMessage(EM_SCROLLCARET);
    SetModify(TRUE);
}

BEGIN_MESSAGE_MAP(WZorvaToolBarCombo, WAutoSizeCombo)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

WZorvaToolBarItem* WZorvaToolBarCombo::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarCombo>();
}

BOOL WZorvaToolBarCombo::PreCreateWindow(CREATESTRUCT& create) {
    // On the commands page a combo shows its name, which a mere list could not.
    auto* bar = dynamic_cast<WZorvaToolBar*>(FromHandlePermanent(create.hwndParent));
    if (bar && bar->IsCustomizeDialog()) create.style = (create.style & ~CBS_SIMPLE) | CBS_DROPDOWN;
    return WTBWindowItemOf::PreCreateWindow(create);
}

void WZorvaToolBarCombo::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    TakeLookOfBar(*this, *bar);
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
    SendMessage(CB_SETEXTENDEDUI, TRUE);
}

void WZorvaToolBarCombo::DiscardZorvaToolBarItem() {
    ReleaseEditBox();
    WTBWindowItemOf::DiscardZorvaToolBarItem();
}

void WZorvaToolBarCombo::OnDestroy() {
    if (UTLIsPlatformNT()) SendMessage(CB_RESETCONTENT);
    WAutoSizeCombo::OnDestroy();
}

WZorvaComboEdit* WZorvaToolBarCombo::ConstructComboEdit() {
    return new WZorvaToolBarComboEdit;
}

int WZorvaToolBarCombo::GetMaxHeight() {
    return GetSystemMetrics(SM_CYSCREEN) * 2 / 3;
}

int WZorvaToolBarCombo::GetMinHeight() {
    return GetSystemMetrics(SM_CYSCREEN) / 3;
}

BOOL WZorvaToolBarCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const Watch<CWnd> self(this);
    if (message == WM_COMMAND && (CallNotificationHandler(static_cast<short>(HIWORD(wParam))) || !self))
        return TRUE;
    return WAutoSizeCombo::OnChildNotify(message, wParam, lParam, result);
}

int WZorvaToolBarCombo::CallNotificationHandler(int code) {
    switch (code) {
        case CBN_SELCHANGE: return OnCBNSelChange();
        case CBN_DBLCLK: return OnCBNDblClk();
        case CBN_SETFOCUS: return OnCBNSetFocus();
        case CBN_KILLFOCUS: return OnCBNKillFocus();
        case CBN_EDITCHANGE: return OnCBNEditChange();
        case CBN_EDITUPDATE: return OnCBNEditUpdate();
        case CBN_DROPDOWN: return OnCBNDropDown();
        case CBN_CLOSEUP: return OnCBNCloseUp();
        case CBN_SELENDOK: return OnCBNSelEndOK();
        case CBN_SELENDCANCEL: return OnCBNSelEndCancel();
        case CBN_ERRSPACE: return OnCBNErrSpace();
        default: return 0;
    }
}

int WZorvaToolBarCombo::OnCBNSelEndCancel() {
    Cancel();
    return 1;
}

int WZorvaToolBarCombo::OnCBNSelEndOK() {
    Ok();
    return 1;
}

WZorvaToolBarItem* WTBHoverTimerCombo::ConstructItem() {
    return NewToolBarItem<WTBHoverTimerCombo>();
}

void WTBHoverTimerCombo::_AddPlugIns() {
    WZorvaToolBarCombo::_AddPlugIns();
    AddPlugIn(std::make_unique<WHoverTimerComboPlugin>(this));
}

int WTBHoverTimerCombo::OnCBNDropDown() {
    SetHoverCapture(this, kHoverWhileDropped);
    return WZorvaToolBarCombo::OnCBNDropDown();
}

int WTBHoverTimerCombo::OnCBNCloseUp() {
    ReleaseHoverCapture();
    return WZorvaToolBarCombo::OnCBNCloseUp();
}

WZorvaToolBarItem* WZorvaToolBarEdit::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarEdit>();
}

BOOL WZorvaToolBarEdit::PreCreateWindow(CREATESTRUCT& create) {
    create.dwExStyle |= WS_EX_CLIENTEDGE;
    create.style &= ~WS_BORDER;
    return WTBWindowItemOf::PreCreateWindow(create);
}

void WZorvaToolBarEdit::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    TakeLookOfBar(*this, *bar);
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
}

BOOL WZorvaToolBarEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message == WM_COMMAND ? HIWORD(wParam) : 0) {
        case EN_SETFOCUS: return OnENSetFocus();
        case EN_KILLFOCUS: return OnENKillFocus();
        case EN_CHANGE: return OnENChange();
        case EN_UPDATE: return OnENUpdate();
        case EN_ERRSPACE: return OnENErrSpace();
        case EN_MAXTEXT: return OnENMaxText();
        case EN_HSCROLL: return OnENHScroll();
        case EN_VSCROLL: return OnENVScroll();
        default: return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
}
