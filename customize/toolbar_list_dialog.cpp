#include "zrvui/customize/toolbar_list_dialog.h"

#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "controls/tracking_plug_in.h"
#include "core/config/profile.h"
#include "customize/bar_list.h"
#include "framework/frame_window.h"
#include "toolbars/upcalls.h"
#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kMaxBorder = 10;
constexpr char kExpandedSuffix[] = " <<";
constexpr char kCollapsedSuffix[] = " >>";
constexpr char kClassName[] = "WDlgToolBars";

UINT RadioOfStyle(UINT style) {
    switch (style & kBarButtonTextMask) {
        case kBarTextBelowImage: return IDC_ZRVUI_TEXT_BELOW_IMAGE;
        case kBarTextOnly: return IDC_ZRVUI_TEXT_ONLY;
        default: return IDC_ZRVUI_IMAGE_ONLY;
    }
}

UINT StyleOfRadio(UINT radio) {
    switch (radio) {
        case IDC_ZRVUI_TEXT_ONLY: return kBarTextOnly;
        case IDC_ZRVUI_TEXT_BELOW_IMAGE: return kBarTextBelowImage;
        default: return kBarImageOnly;
    }
}

// A control's rectangle in the client area of the dialog.
CRect RectOf(const CWnd& dialog, int id) {
    const CWnd* control = dialog.GetDlgItem(id);
    return control ? dialog.ScreenToClient(control->GetWindowRect()) : CRect();
}

void MoveControl(CWnd& dialog, int id, int left, int top) {
    if (CWnd* control = dialog.GetDlgItem(id))
        control->SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

BEGIN_MESSAGE_MAP(WDlgToolBars, CDialog)
    ON_BN_CLICKED(IDC_ZRVUI_EXPAND_LIST, OnExpand)
    ON_BN_CLICKED(IDC_ZRVUI_NEW_BAR, OnNewToolBar)
    ON_BN_CLICKED(IDC_ZRVUI_DELETE_BAR, OnDeleteOrReset)
    ON_COMMAND(ID_ZRVUI_RENAME_BAR, OnRename)
    ON_BN_CLICKED(IDC_ZRVUI_CUSTOMIZE_BUTTON, OnCustomize)
    ON_NOTIFY(NM_CLICK, IDC_ZRVUI_BAR_LIST, OnClickBarList)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_ZRVUI_BAR_LIST, OnBeginLabelEditBarList)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_ZRVUI_BAR_LIST, OnEndLabelEditBarList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZRVUI_BAR_LIST, OnItemChangedBarList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_ZRVUI_BAR_LIST, OnKeyDownBarList)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(kMsgGetTrackingName, OnQueryClassName)
END_MESSAGE_MAP()

WDlgToolBars::WDlgToolBars(CWnd* parent)
    : WPlugInWindow<CDialog>(IDD_ZRVUI_TOOLBAR_LIST, parent),
      m_half(std::make_unique<BarListHalf>(*this, BarListMode::Deferred)) {
    m_half->SetFrame(nullptr);
}

WDlgToolBars::~WDlgToolBars() = default;

void WDlgToolBars::SetFrame(CFrameWnd* frame) {
    m_half->SetFrame(frame);
}

void WDlgToolBars::_AddPlugIns() {
    WPlugInWindow<CDialog>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(IDD_ZRVUI_TOOLBAR_LIST));
    AddPlugIn(std::make_unique<TrackDlgPlugIn>());
}

void WDlgToolBars::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    m_half->Bind(exchange);
}

BOOL WDlgToolBars::OnInitDialog() {
    CDialog::OnInitDialog();
    CFrameWnd* frame = m_half->GetFrame();
    if (CWnd* expand = GetDlgItem(IDC_ZRVUI_EXPAND_LIST)) m_expandCaption = expand->GetWindowText();
    m_half->m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_half->SetUpSizeSlider();

    m_initialRadio = RadioOfStyle(WZorvaToolBar::GetSystemStyle(frame));
    CheckRadioButton(m_hWnd, IDC_ZRVUI_TEXT_ONLY, IDC_ZRVUI_TEXT_BELOW_IMAGE,
                     static_cast<int>(m_initialRadio));

    m_layout = {.size = GetWindowRect().Size(),
                .okLeft = RectOf(*this, IDOK).left,
                .cancelLeft = RectOf(*this, IDCANCEL).left,
                .helpLeft = RectOf(*this, IDHELP).left,
                .listHeight = RectOf(*this, IDC_ZRVUI_BAR_LIST).Height()};

    m_half->SetUpList(IDB_ZRVUI_BAR_CHECKS, 0);
    m_half->Fill();
    m_half->SetSizeSliderFromStyle();
    m_initialSizePosition = m_half->m_sizeSlider.GetPos();
    m_half->SelectFirst();

    const auto disable = [this](int id) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    };
    if (!WZorvaToolBar::IsCustomizingAllowed(frame)) {
        for (const int id : {IDC_ZRVUI_NEW_BAR, IDC_ZRVUI_DELETE_BAR, IDC_ZRVUI_CUSTOMIZE_BUTTON})
            m_half->Banish(id);
    } else if (WZorvaToolBar::InCustomizeMode()) {
        disable(IDC_ZRVUI_CUSTOMIZE_BUTTON);
    } else {
        m_half->UpdateItem(IDC_ZRVUI_CUSTOMIZE_BUTTON, TRUE);
        if (!WZorvaToolBar::IsCustomizingEnabled(frame) || m_half->IsCustomizeButtonDisabled()) {
            for (const int id : {IDC_ZRVUI_NEW_BAR, IDC_ZRVUI_DELETE_BAR, IDC_ZRVUI_CUSTOMIZE_BUTTON})
                disable(id);
        }
    }

    // The template is expanded; the profile may want it otherwise.
    const BOOL expanded = GetUIProfileInt(kToolBarListSection, kToolBarListExpandedKey, 0) != 0;
    ShowExpanded(expanded);
    SetExpandCaption(expanded);

    CheckDlgButton(m_hWnd, IDC_ZRVUI_FLOATING_TITLES,
                   WZorvaToolBar::AreCaptionsOn(frame) ? BST_CHECKED : BST_UNCHECKED);
    m_half->m_borderSlider.SetRange(0, kMaxBorder);
    m_half->m_borderSlider.SetPos(WZorvaToolBar::GetBorderSize(frame));
    // The list has the focus.
    return FALSE;
}

void WDlgToolBars::SetExpandCaption(BOOL expanded) {
    if (CWnd* expand = GetDlgItem(IDC_ZRVUI_EXPAND_LIST))
        expand->SetWindowText(m_expandCaption + (expanded ? kExpandedSuffix : kCollapsedSuffix));
}

void WDlgToolBars::ShowExpanded(BOOL expanded) {
    if (expanded == m_expanded) return;
    m_expanded = expanded;
    SetExpandCaption(expanded);

    const CRect list = RectOf(*this, IDC_ZRVUI_BAR_LIST);
    const CRect titles = RectOf(*this, IDC_ZRVUI_FLOATING_TITLES);
    int width = m_layout.size.cx;
    int listHeight = m_layout.listHeight;
    if (!expanded) {
        // As wide as the left edge of the captions check box, in client coordinates, and the frame around.
        const int frameWidth = GetWindowRect().Width() - GetClientRect().Width();
        width = titles.left + frameWidth;
        listHeight = titles.bottom - list.top;
    }
    SetWindowPos(nullptr, 0, 0, width, m_layout.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* control = GetDlgItem(IDC_ZRVUI_BAR_LIST)) {
        control->SetWindowPos(nullptr, 0, 0, list.Width(), listHeight,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int shift = expanded ? 0 : m_layout.size.cx - width;
    for (const auto& [id, left] : {std::pair{IDOK, m_layout.okLeft}, std::pair{IDCANCEL, m_layout.cancelLeft},
                                   std::pair{IDHELP, m_layout.helpLeft}}) {
        MoveControl(*this, id, left - shift, RectOf(*this, id).top);
    }
    for (const int id : {IDC_ZRVUI_FLOATING_TITLES, IDC_ZRVUI_BORDER_SLIDER, IDC_ZRVUI_SIZE_SLIDER}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(expanded);
    }
    // The buttons came from outside the old client area, which is not repainted for them.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    WriteUIProfileInt(kToolBarListSection, kToolBarListExpandedKey, expanded ? 1 : 0);
}

void WDlgToolBars::OnExpand() {
    if (CWnd* expand = GetDlgItem(IDC_ZRVUI_EXPAND_LIST)) expand->SetFocus();
    ShowExpanded(!m_expanded);
}

bool WDlgToolBars::TakeNewStyle(CSize& cell) {
    const int position = m_half->m_sizeSlider.GetPos();
    cell = BarListHalf::CellOfSizePosition(position);
    UINT radio = IDC_ZRVUI_TEXT_BELOW_IMAGE;
    if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_IMAGE_ONLY)) {
        radio = IDC_ZRVUI_IMAGE_ONLY;
    } else if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_TEXT_ONLY)) {
        radio = IDC_ZRVUI_TEXT_ONLY;
    }
    if (radio == m_initialRadio && position == m_initialSizePosition) return false;
    constexpr UINT kKeptBits = 0xFF80FFFF;
    CFrameWnd* frame = m_half->GetFrame();
    const UINT style = (WZorvaToolBar::GetSystemStyle(frame) & kKeptBits) | StyleOfRadio(radio) |
                       BarListHalf::StyleOfSizePosition(position);
    WZorvaToolBar::SetSystemStyle(style, frame);
    return true;
}

void WDlgToolBars::OnOK() {
    CFrameWnd* frame = m_half->GetFrame();
    m_half->DeleteCollectedBars();
    WZorvaToolBar::SetCaptionsOn(frame, IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_FLOATING_TITLES));
    WZorvaToolBar::SetBorderSize(frame, m_half->m_borderSlider.GetPos());

    CSize cell;
    const bool styleChanged = TakeNewStyle(cell);
    if (const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray(frame)) {
        for (WZorvaToolBar* bar : *bars) {
            int width = 0;
            int height = 0;
            bar->GetItemSizes(width, height);
            if (styleChanged || CSize(width, height) != cell) BarListHalf::ResizeBar(*bar, cell);
        }
    }
    BarListHalf::Visibility visibility = m_half->ApplyNamesAndChecks();
    visibility.show.push_back(0);
    visibility.hide.push_back(0);
    WZorvaToolBar::ShowZorvaToolBars(visibility.show.data(), visibility.hide.data(), frame);
    m_half->CreateNewBars(cell);
    m_half->MarkChanged();

    CDialog::OnOK();
    m_half->RecalcFrameLayout();
}

void WDlgToolBars::OnCustomize() {
    m_customizeChosen = TRUE;
    OnOK();
}

void WDlgToolBars::OnNewToolBar() {
    m_half->NewToolBar();
}

void WDlgToolBars::OnDeleteOrReset() {
    m_half->DeleteOrReset();
}

void WDlgToolBars::OnRename() {
    m_half->Rename();
}

void WDlgToolBars::OnClickBarList(NMHDR* /*header*/, LRESULT* /*result*/) {
    m_half->OnClick();
}

void WDlgToolBars::OnBeginLabelEditBarList(NMHDR* header, LRESULT* result) {
    m_half->OnBeginLabelEdit(header, result);
}

void WDlgToolBars::OnEndLabelEditBarList(NMHDR* header, LRESULT* result) {
    m_half->OnEndLabelEdit(header, result);
}

void WDlgToolBars::OnItemChangedBarList(NMHDR* header, LRESULT* result) {
    m_half->OnItemChanged(header, result);
}

void WDlgToolBars::OnKeyDownBarList(NMHDR* header, LRESULT* result) {
    m_half->OnKeyDown(header, result);
}

// Elsewhere than on the list, What's This; from the keyboard, for the window that has the focus.
void WDlgToolBars::OnContextMenu(CWnd* window, CPoint screenPoint) {
    if (m_half->ShowContextMenu(window, screenPoint)) return;
    if (screenPoint == CPoint(-1, -1) && window) screenPoint = window->GetWindowRect().TopLeft();
    WPlugInHelp* help = GetPlugIn<WPlugInHelp>();
    if (!help || !help->ShowWhatsThis(this, screenPoint)) Default();
}

LRESULT WDlgToolBars::OnQueryClassName(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(kClassName);
}

// ---- The launcher -----------------------------------------------------------------------------------------

void WZorvaToolBar::LaunchZorvaToolBarListDlg(CWnd* frame) {
    auto* target = dynamic_cast<CFrameWnd*>(frame ? frame : ZRVUIGetMainFrame());
    if (!target) return;
    // While the commands page customises, the frame is enabled behind the customise sheet. The list is then
    // modal to the sheet, so that neither the sheet nor the frame takes input until the list is closed.
    CWnd* owner = target;
    if (WZorvaToolBar* pageBar = GetCustDialogBar(); InCustomizeMode() && pageBar && pageBar->m_hWnd) {
        if (CWnd* sheet = CWnd::FromHandlePermanent(GetAncestor(pageBar->m_hWnd, GA_ROOT))) owner = sheet;
    }
    WDlgToolBars dialog(owner);
    dialog.SetFrame(target);
    if (dialog.DoModal() == IDOK && dialog.IsCustomizeChosen())
        target->PostMessage(WM_COMMAND, MAKEWPARAM(ID_ZRVUI_CUSTOMIZE, 1));
}
