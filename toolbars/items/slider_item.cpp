#include "zrvui/toolbars/slider_item.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "controls/settings.h"
#include "framework/exception.h"
#include "i18n/language.h"
#include "zrvui/toolbars/toolbar.h"

IMPLEMENT_DYNAMIC(WTBSliderEdit, CEdit);

BEGIN_MESSAGE_MAP(WTBSliderEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL WTBSliderEdit::PreCreateWindow(CREATESTRUCT& create) {
    create.style |= WS_BORDER | (ZorIsRTLGUIEnabled() ? 0 : ES_AUTOHSCROLL);
    create.dwExStyle |= WS_EX_CLIENTEDGE;
    return CEdit::PreCreateWindow(create);
}

void WTBSliderEdit::OnChar(UINT character, UINT /*repeatCount*/, UINT /*flags*/) {
    if ((character >= '0' && character <= '9') || character == '-' || character == VK_BACK) Default();
}

void WTBSliderEdit::OnKeyUp(UINT key, UINT /*repeatCount*/, UINT /*flags*/) {
    if (!m_owner || (key != VK_PRIOR && key != VK_NEXT && key != VK_UP && key != VK_DOWN)) {
        Default();
        return;
    }
    const MSG& message = *GetCurrentMessage();
    m_owner->SendMessage(message.message, message.wParam, message.lParam);
    m_owner->UpdateSliderEdit(WZorvaToolBarSlider::kCurrentPosition);
}

void WTBSliderEdit::OnKillFocus(CWnd* /*next*/) {
    if (m_owner) {
        m_owner->SetPos(std::strtol(GetWindowText(), nullptr, 10));
        m_owner->UpdateSliderEdit(WZorvaToolBarSlider::kCurrentPosition);
        m_owner->OnTBThumbPosition();
    }
    Default();
}

BEGIN_MESSAGE_MAP(WZorvaToolBarSlider, CSliderCtrl)
    ON_MESSAGE(TBM_SETPOS, OnSetPos)
END_MESSAGE_MAP()

WZorvaToolBarItem* WZorvaToolBarSlider::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarSlider>();
}

WTBSliderEdit* WZorvaToolBarSlider::CreateSliderEdit() {
    return new (std::nothrow) WTBSliderEdit(this);
}

void WZorvaToolBarSlider::MakeEditObject() {
    if (!m_hasEdit || m_edit) return;
    m_edit.reset(CreateSliderEdit());
    if (!m_edit) throw CMemoryException();
}

void WZorvaToolBarSlider::MakeEditWindow(WZorvaToolBar* bar) {
    MakeEditObject();
    if (!m_edit || m_edit->m_hWnd ||
        m_edit->Create(0, CRect(0, 0, m_editWidth, m_sliderSize.cy), bar, GetID()))
        return;
    m_edit.reset();
    m_hasEdit = FALSE;
    m_editFitted = false;
}

void WZorvaToolBarSlider::InitItem() {
    WTBWindowItemOf::InitItem();
    MakeEditObject();
}

BOOL WZorvaToolBarSlider::Archive(CArchive& archive, UINT version) {
    // The next run fits the edit anew, and the item would grow or shrink with each restart.
    if (!archive.IsStoring()) return WTBWindowItemOf::Archive(archive, version);
    const ScopedValue unfitted(m_horzRect.right, m_horzRect.right - m_widthFromEdit);
    return WTBWindowItemOf::Archive(archive, version);
}

void WZorvaToolBarSlider::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    MeasureSlider();
    MakeEditWindow(bar);
    if (m_hasEdit) UpdateSliderEdit(kCurrentPosition);
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
}

void WZorvaToolBarSlider::DiscardZorvaToolBarItem() {
    m_edit.reset();
    m_editFitted = false;
    WTBWindowItemOf::DiscardZorvaToolBarItem();
}

void WZorvaToolBarSlider::MeasureSlider() {
    constexpr int kLargeFontHeight = 22;
    m_sliderSize = GetWindowRect().Size();
    if (IsLargeSystemFontEnabled()) m_sliderSize.cy = kLargeFontHeight;
}

void WZorvaToolBarSlider::SetOrientation(DockPosition position) {
    WTBWindowItemOf::SetOrientation(position);
    if (!m_hasEdit) return;
    MakeEditWindow(GetParentBar());
    m_editFitted = false;
    if (m_hWnd) {
        MeasureSlider();
        ResizeSliderEdit();
        UpdateSliderEdit(kCurrentPosition);
    }
    if (HasEditWindow() && IsItemVisible()) m_edit->ShowWindow(IsHorizontal() ? SW_SHOW : SW_HIDE);
}

int WZorvaToolBarSlider::MeasureRangeTexts() const {
    constexpr size_t kOneDigit = 2;  // With its blank.
    std::string lowest = std::to_string(GetRangeMin()) + ' ';
    std::string highest = std::to_string(GetRangeMax()) + ' ';
    if (lowest.size() == kOneDigit) {
        lowest += '0';
    } else if (highest.size() == kOneDigit) {
        highest += '0';
    }
    const CClientDC dc(m_edit.get());
    return std::max(dc.GetTextExtent(lowest).cx, dc.GetTextExtent(highest).cx);
}

void WZorvaToolBarSlider::ResizeSliderEdit() {
    if (!IsHorizontal() || !HasEditWindow() || m_editFitted) return;

    const int shared = m_editWidth + m_sliderSize.cx;
    const int wanted = MeasureRangeTexts();
    const int editWidth = std::clamp((shared - wanted) * m_editShare / 100, 0, wanted);
    m_widthFromEdit += m_editWidth - editWidth;
    m_editWidth = editWidth;
    m_sliderSize.cx = shared - editWidth;

    m_horzRect.right = m_horzRect.left + m_sliderSize.cx;
    SizeChild(*this, m_sliderSize);
    SizeChild(*m_edit, CSize(m_editWidth, GetWindowRect().Height()));
    PlaceEdit(0);
    m_editFitted = true;
}

void WZorvaToolBarSlider::PlaceEdit(int offsetY) {
    const CRect slider = GetParentBar()->ScreenToClient(GetWindowRect());
    m_edit->SetWindowPos(nullptr, slider.right + m_nSliderEditMargin, slider.top + offsetY, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
}

void WZorvaToolBarSlider::UpdateSliderEdit(int position) {
    if (HasEditWindow())
        m_edit->SetWindowText(std::to_string(position == kCurrentPosition ? GetPos() : position).c_str());
}

void WZorvaToolBarSlider::GetToolBarItemRect(CRect* rect, DockPosition position) {
    WTBWindowItemOf::GetToolBarItemRect(rect, position);
    if (IsEditBeside()) rect->right += m_editWidth + m_nSliderEditMargin;
}

void WZorvaToolBarSlider::SetPosition(CPoint topLeft) {
    WTBWindowItemOf::SetPosition(topLeft);
    if (HasEditWindow() && IsHorizontal()) PlaceEdit((GetWindowRect().Height() - m_sliderSize.cy) / 2);
}

int WZorvaToolBarSlider::GetMinimumLength() {
    return WTBWindowItemOf::GetMinimumLength() + (IsEditBeside() ? m_editWidth : 0);
}

void WZorvaToolBarSlider::SetItemLength(int length) {
    if (!IsHorizontal() || !HasEditWindow()) return WTBWindowItemOf::SetItemLength(length);

    SendMessage(WM_SETREDRAW, FALSE);
    WTBWindowItemOf::SetItemLength(length - m_nSliderEditMargin - m_editWidth);
    SendMessage(WM_SETREDRAW, TRUE);
    SizeChild(*this, CSize(m_horzRect.Width(), m_sliderSize.cy));
    MeasureSlider();
    PlaceEdit(0);
    ResizeSliderEdit();
}

void WZorvaToolBarSlider::SetItemFont(HFONT font) {
    WTBWindowItemOf::SetItemFont(font);
    if (!HasEditWindow()) return;
    m_edit->SetFont(font);
    ResizeSliderEdit();
}

void WZorvaToolBarSlider::ShowItem(BOOL show) {
    WTBWindowItemOf::ShowItem(show);
    if (HasEditWindow()) ShowChild(*m_edit, show && IsHorizontal());
}

void WZorvaToolBarSlider::EnableItem(BOOL enable) {
    WTBWindowItemOf::EnableItem(enable);
    if (HasEditWindow()) m_edit->EnableWindow(enable);
}

BOOL WZorvaToolBarSlider::ItemHasFocus() {
    return WTBWindowItemOf::ItemHasFocus() || (HasEditWindow() && GetFocus() == m_edit->m_hWnd);
}

void WZorvaToolBarSlider::FocusEdit() {
    m_edit->SetFocus();
    m_edit->SetSel(0, -1);
}

void WZorvaToolBarSlider::SetItemFocus() {
    if (ItemHasFocus()) return;
    if (GetKeyState(VK_SHIFT) < 0 && IsEditBeside()) {
        FocusEdit();
    } else {
        WTBWindowItemOf::SetItemFocus();
    }
}

BOOL WZorvaToolBarSlider::OnTab(BOOL forward) {
    if (forward && GetFocus() == m_hWnd && IsEditBeside()) {
        FocusEdit();
        return TRUE;
    }
    if (forward || !HasEditWindow() || GetFocus() != m_edit->m_hWnd) return FALSE;
    SetFocus();
    return TRUE;
}

BOOL WZorvaToolBarSlider::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // In the order of the codes, from TB_LINEUP to TB_ENDTRACK.
    using Self = WZorvaToolBarSlider;
    static const std::array kHandlers = {&Self::OnTBLineUp,   &Self::OnTBLineDown,      &Self::OnTBPageUp,
                                         &Self::OnTBPageDown, &Self::OnTBThumbPosition, &Self::OnTBThumbTrack,
                                         &Self::OnTBTop,      &Self::OnTBBottom,        &Self::OnTBEndTrack};
    const WORD code = LOWORD(wParam);
    if ((message != WM_HSCROLL && message != WM_VSCROLL) || code >= kHandlers.size())
        return CWnd::OnChildNotify(message, wParam, lParam, result);

    const bool hasPosition = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    UpdateSliderEdit(hasPosition ? static_cast<short>(HIWORD(wParam)) : kCurrentPosition);
    return (this->*kHandlers[code])();
}

LRESULT WZorvaToolBarSlider::OnSetPos(WPARAM redraw, LPARAM position) {
    if (redraw) UpdateSliderEdit(static_cast<int>(position));
    const LRESULT result = Default();
    // A range may hold -1, which the call above took for the position that the thumb was leaving.
    if (redraw && position == kCurrentPosition) UpdateSliderEdit(kCurrentPosition);
    return result;
}
