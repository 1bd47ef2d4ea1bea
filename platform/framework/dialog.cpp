#include "framework/dialog.h"

#include "framework/dialog_template.h"
#include "framework/exception.h"
#include "framework/module.h"
#include "framework/thread.h"

namespace {

// Lower IDs are those of controls.
constexpr UINT kFirstCommandId = 0x8000;

}  // namespace

INT_PTR CALLBACK LeaveToDialogManager(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

BOOL RouteToOwner(const CWnd& window, RoutedMessage& message) {
    const bool isCommand =
        message.kind == MessageKind::Update || (message.kind == MessageKind::Command && !message.code);
    CWnd* owner = window.GetOwner();
    return isCommand && message.id >= kFirstCommandId && owner && owner->OnCmdMsg(message);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (!control.m_hWnd && !control.SubclassDlgItem(id, exchange->m_pDlgWnd)) throw CResourceException();
}

HWND GetModalOwner(const CWnd* parent) {
    if (parent) return GetAncestor(parent->m_hWnd, GA_ROOT);
    const CWnd* main = AfxGetMainWnd();
    return main ? GetLastActivePopup(GetAncestor(main->m_hWnd, GA_ROOT)) : nullptr;
}

ScopedModalOwner::ScopedModalOwner(const CWnd* parent) : m_owner(GetModalOwner(parent)) {
    for (HWND window = m_owner; window; window = GetWindow(window, GW_OWNER)) {
        if (!EnableWindow(window, FALSE)) m_disabled.push_back(window);
    }
}

ScopedModalOwner::~ScopedModalOwner() {
    for (const HWND window : m_disabled) EnableWindow(window, TRUE);
}

IMPLEMENT_DYNAMIC(CDialog, CWnd);

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_lpszTemplateName = MAKEINTRESOURCE(templateId);
    m_nIDHelp = templateId;
    if (!parent) parent = AfxGetMainWnd();
    return CreateFromTemplate(parent ? parent->m_hWnd : nullptr);
}

bool CDialog::CreateFromTemplate(HWND parent) {
    const WindowCreationHook hook(*this);
    return CreateDialogParam(AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG), m_lpszTemplateName, parent,
                             LeaveToDialogManager, 0) != nullptr;
}

INT_PTR CDialog::DoModal() {
    const ScopedValue modal(m_isModal, true);
    m_result.reset();
    {
        const ScopedModalOwner owner(m_pParentWnd);
        if (CreateFromTemplate(owner.Get()) && !m_result) {
            ShowWindow(SW_SHOWNORMAL);
            RunModalLoop();
        }
    }
    DestroyWindow();
    return m_result.value_or(-1);
}

void CDialog::EndDialog(int result) {
    m_result = result;
    if (m_isModal) {
        EndModalLoop(result);
    } else {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    return CWnd::PreTranslateMessage(message) || PreTranslateInput(message);
}

BOOL CDialog::OnCmdMsg(RoutedMessage& message) {
    return CWnd::OnCmdMsg(message) || RouteToOwner(*this, message);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    // Placed first, so that OnInitDialog may choose another place.
    if (m_isModal) CenterWindow();
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange = {this, saveAndValidate};
    DoDataExchange(&exchange);
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
