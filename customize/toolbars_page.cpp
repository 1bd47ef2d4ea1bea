#include "zrvui/customize/toolbars_page.h"

#include "controls/help_plug_in.h"
#include "controls/settings.h"
#include "customize/bar_list.h"
#include "framework/frame_window.h"
#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/toolbars/toolbar.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// How far the border slider reaches beyond the thinnest border.
constexpr int kBorderChoices = 10;

UINT RadioOfStyle(UINT style) {
    switch (style & kBarButtonTextMask) {
        case kBarImageOnly: return IDC_ZRVUI_IMAGE_ONLY;
        case kBarTextBelowImage: return IDC_ZRVUI_TEXT_BELOW_IMAGE;
        case kBarTextOnly: return IDC_ZRVUI_TEXT_ONLY;
        default: return 0;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(WUICustomizePage, CPropertyPage);

BEGIN_MESSAGE_MAP(WUICustomizePage, CPropertyPage)
    ON_BN_CLICKED(IDC_ZRVUI_NEW_BAR, OnNewToolBar)
    ON_BN_CLICKED(IDC_ZRVUI_DELETE_BAR, OnDeleteOrReset)
    ON_COMMAND(ID_ZRVUI_RENAME_BAR, OnRename)
    ON_NOTIFY(NM_CLICK, IDC_ZRVUI_BAR_LIST, OnClickBarList)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_ZRVUI_BAR_LIST, OnBeginLabelEditBarList)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_ZRVUI_BAR_LIST, OnEndLabelEditBarList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZRVUI_BAR_LIST, OnItemChangedBarList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_ZRVUI_BAR_LIST, OnKeyDownBarList)
    ON_WM_CONTEXTMENU()
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_ZRVUI_TEXT_BELOW_IMAGE, OnTextBelowBMPClicked)
    ON_BN_CLICKED(IDC_ZRVUI_TEXT_ONLY, OnTextButtonClicked)
    ON_BN_CLICKED(IDC_ZRVUI_IMAGE_ONLY, OnBMPButtonClicked)
    ON_BN_CLICKED(IDC_ZRVUI_FLOATING_TITLES, OnUseCaptionsClicked)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

WUICustomizePage::WUICustomizePage(CFrameWnd* frame)
    : WPlugInWindow<CPropertyPage>(IDD_ZRVUI_TOOLBARS_PAGE),
      m_half(std::make_unique<BarListHalf>(*this, BarListMode::Live)) {
    m_half->SetFrame(frame);
}

WUICustomizePage::~WUICustomizePage() = default;

BOOL WUICustomizePage::HasToolbarsChanged() {
    const WZorvaToolBarManager* manager = WZorvaToolBar::GetToolBarManager(nullptr);
    return manager && manager->AreToolbarsDirty();
}

BOOL WUICustomizePage::ShowCustomizeButton(BOOL show) {
    m_showCustomizeButton = show;
    if (CWnd* button = m_hWnd ? GetDlgItem(IDC_ZRVUI_CUSTOMIZE_BUTTON) : nullptr)
        button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void WUICustomizePage::_AddPlugIns() {
    WPlugInWindow<CPropertyPage>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(IDD_ZRVUI_TOOLBARS_PAGE));
}

void WUICustomizePage::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    m_half->Bind(exchange);
}

BOOL WUICustomizePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ShowCustomizeButton(m_showCustomizeButton);
    m_half->m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_half->SetUpSizeSlider();
    m_half->SetUpList(IDB_ZRVUI_BAR_CHECKS, IDB_ZRVUI_BAR_CHECKS_ON_BLACK);

    CFrameWnd* frame = m_half->GetFrame();
    if (!WZorvaToolBar::IsCustomizingAllowed(frame)) {
        m_half->Banish(IDC_ZRVUI_NEW_BAR);
        m_half->Banish(IDC_ZRVUI_DELETE_BAR);
    }
    if (!WZorvaToolBar::InCustomizeMode()) {
        m_half->UpdateItem(IDC_ZRVUI_CUSTOMIZE_BUTTON, TRUE);
        if (!WZorvaToolBar::IsCustomizingEnabled(frame) || m_half->IsCustomizeButtonDisabled()) {
            GetDlgItem(IDC_ZRVUI_NEW_BAR)->EnableWindow(FALSE);
            GetDlgItem(IDC_ZRVUI_DELETE_BAR)->EnableWindow(FALSE);
        }
    }
    const int thinnest = WZorvaToolBar::GetMinimumBorder();
    m_half->m_borderSlider.SetRange(thinnest, thinnest + kBorderChoices);
    UpdatePage();
    return TRUE;
}

void WUICustomizePage::UpdatePage() {
    if (!m_hWnd) return;
    CFrameWnd* frame = m_half->GetFrame();
    const UINT radio = RadioOfStyle(WZorvaToolBar::GetSystemStyle(frame));
    for (const UINT id : {IDC_ZRVUI_IMAGE_ONLY, IDC_ZRVUI_TEXT_ONLY, IDC_ZRVUI_TEXT_BELOW_IMAGE})
        CheckDlgButton(m_hWnd, static_cast<int>(id), id == radio ? BST_CHECKED : BST_UNCHECKED);
    m_half->Fill();
    m_half->SetSizeSliderFromStyle();
    m_half->SelectFirst();
    CheckDlgButton(m_hWnd, IDC_ZRVUI_FLOATING_TITLES,
                   WZorvaToolBar::AreCaptionsOn(frame) ? BST_CHECKED : BST_UNCHECKED);
    m_half->m_borderSlider.SetPos(WZorvaToolBar::GetBorderSize(frame));
}

void WUICustomizePage::OnWindowPosChanged(WINDOWPOS* position) {
    if (position->flags & SWP_SHOWWINDOW) UpdatePage();
    Default();
}

void WUICustomizePage::OnOK() {
    CPropertyPage::OnOK();
    m_half->RecalcFrameLayout();
}

void WUICustomizePage::OnNewToolBar() {
    m_half->NewToolBar();
}

void WUICustomizePage::OnDeleteOrReset() {
    m_half->DeleteOrReset();
}

void WUICustomizePage::OnRename() {
    m_half->Rename();
}

void WUICustomizePage::OnClickBarList(NMHDR* /*header*/, LRESULT* /*result*/) {
    m_half->OnClick();
}

void WUICustomizePage::OnBeginLabelEditBarList(NMHDR* header, LRESULT* result) {
    m_half->OnBeginLabelEdit(header, result);
}

void WUICustomizePage::OnEndLabelEditBarList(NMHDR* header, LRESULT* result) {
    m_half->OnEndLabelEdit(header, result);
}

void WUICustomizePage::OnItemChangedBarList(NMHDR* header, LRESULT* result) {
    m_half->OnItemChanged(header, result);
}

void WUICustomizePage::OnKeyDownBarList(NMHDR* header, LRESULT* result) {
    m_half->OnKeyDown(header, result);
}

void WUICustomizePage::OnContextMenu(CWnd* window, CPoint screenPoint) {
    if (!m_half->ShowContextMenu(window, screenPoint)) Default();
}

void WUICustomizePage::OnHScroll(UINT code, int position, CWnd* scrollBar) {
    const bool size = scrollBar && scrollBar->m_hWnd == m_half->m_sizeSlider.m_hWnd;
    const bool border = scrollBar && scrollBar->m_hWnd == m_half->m_borderSlider.m_hWnd;
    if (!size && !border) {
        Default();
        return;
    }
    if (code == TB_THUMBTRACK && !IsFullWindowDragEnabled()) return;
    if (position == 0) position = (size ? m_half->m_sizeSlider : m_half->m_borderSlider).GetPos();

    CFrameWnd* frame = m_half->GetFrame();
    if (border) {
        WZorvaToolBar::SetBorderSize(frame, position);
        m_half->MarkChanged();
    } else {
        ApplyButtonSize(position);
    }
}

void WUICustomizePage::ApplyButtonSize(int position) {
    CFrameWnd* frame = m_half->GetFrame();
    const UINT style = WZorvaToolBar::GetSystemStyle(frame) & ~kBarButtonSizeMask;
    WZorvaToolBar::SetSystemStyle(style | BarListHalf::StyleOfSizePosition(position), frame);
    m_half->m_cell = BarListHalf::CellOfSizePosition(position);
    if (const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray(frame)) {
        for (WZorvaToolBar* bar : *bars) {
            int width = 0;
            int height = 0;
            bar->GetItemSizes(width, height);
            if (CSize(width, height) == m_half->m_cell) continue;
            BarListHalf::ResizeBar(*bar, m_half->m_cell);
            m_half->MarkChanged();
        }
    }
    m_half->RepackFrame();
}

// The system style takes the look, so that the page shows it again and new bars take it too; then the bars
// that had another look are laid out again, or all of them for text below the images, whose cell grows.
void WUICustomizePage::ResizeBars(bool onlyChanged) {
    CFrameWnd* frame = m_half->GetFrame();
    UINT look = kBarImageOnly;
    if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_TEXT_BELOW_IMAGE)) {
        look = kBarTextBelowImage;
    } else if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_TEXT_ONLY)) {
        look = kBarTextOnly;
    }
    std::vector<WZorvaToolBar*> changed;
    if (const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray(frame)) {
        for (WZorvaToolBar* bar : *bars) {
            if (!onlyChanged || (bar->GetTBStyle() & kBarButtonTextMask) != look) changed.push_back(bar);
        }
    }
    WZorvaToolBar::SetSystemStyle((WZorvaToolBar::GetSystemStyle(frame) & ~kBarButtonTextMask) | look, frame);
    for (WZorvaToolBar* bar : changed) BarListHalf::ResizeBar(*bar, m_half->m_cell);
    m_half->RepackFrame();
    m_half->MarkChanged();
}

void WUICustomizePage::OnTextBelowBMPClicked() {
    ResizeBars(false);
}

void WUICustomizePage::OnTextButtonClicked() {
    if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_TEXT_ONLY)) ResizeBars(true);
}

void WUICustomizePage::OnBMPButtonClicked() {
    if (IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_IMAGE_ONLY)) ResizeBars(true);
}

void WUICustomizePage::OnUseCaptionsClicked() {
    WZorvaToolBar::SetCaptionsOn(m_half->GetFrame(), IsDlgButtonChecked(m_hWnd, IDC_ZRVUI_FLOATING_TITLES));
    m_half->MarkChanged();
}
