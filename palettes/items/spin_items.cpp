// The spin items of bars: the single spin, the stacked spins, and the spin and arrows that they use.
#include "zrvui/palettes/spin_items.h"

#include "controls/appearance_plug_in.h"
#include "controls/messages.h"
#include "controls/settings.h"
#include "framework/dc.h"
#include "framework/exception.h"
#include "framework/thread.h"
#include "i18n/language.h"
#include "utilities/arrows.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Puts number fields with spin arrows on bars, either as one field that is itself the item or as a
// container window with one or two fields and captions beside them. The container measures its
// captions, lays the fields out between them, and turns their notifications into handler calls or
// sends them on to the bar. The label and spin fonts are made once and shared. Widths are stored
// without the arrows and gain them when set, so the two dimension methods must stay exact
// opposites. A field finds its container through its parent window.
constexpr int kCompactRow = 15;
constexpr int kTallRow = 21;
constexpr int kSpinOverlap = 2;  // The lower spin covers the bottom edge of the upper one.
constexpr int kCaptionGap = 2;
constexpr int kLabelFontHeight = 14;
constexpr int kFarEastSpinFontHeight = 11;
constexpr int kSpinFontHeight = 14;
constexpr int kFarEastExtraWidth = 2;

void TakeLookOfBar(WWndPlugInClient& control, const WZorvaToolBar* bar) {
    auto* appearance = control.GetPlugIn<WWndAppearancePlugIn>();
    if (appearance && bar && bar->IsFlat()) appearance->SetWindowAppearance(kAppearanceFlat);
}

bool HasFlatLook(WWndPlugInClient& control) {
    const auto* appearance = control.GetPlugIn<WWndAppearancePlugIn>();
    return appearance && appearance->GetWindowAppearance() == kAppearanceFlat;
}

// The dialog font at another height; no face name in place of the large system font.
UniqueFont MakeFontLike(HFONT model, int height) {
    LOGFONT font{};
    GetObject(model ? model : GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // A positive height asks for the cell height, and a zero width lets GDI choose one to suit. In
    // large system font mode the height passed in gives way to kSpinFontHeight.
    font.lfHeight = height;
    font.lfWidth = 0;
    if (IsLargeSystemFontEnabled()) {
        font.lfHeight = kSpinFontHeight;
        font.lfPitchAndFamily = FF_SWISS;
        font.lfFaceName[0] = 0;
    }
    return UniqueFont(CreateFontIndirect(&font));
}

// Both live until the module is unloaded.
UniqueFont& LabelFont() {
    static UniqueFont font;
    return font;
}

UniqueFont& SpinFont() {
    static UniqueFont font;
    return font;
}

void FillPart(CDC& dc, const CRect& rect, int color) {
    dc.FillSolidRect(rect, GetSysColor(color));
}

}  // namespace

// WTBSpinner

void WTBSpinner::Draw(CDC& dc, SpinnerPart part, SpinnerLook look, BOOL erase, HBRUSH brush) {
    WSpinBase* spin = GetSpin();
    if (!spin) return;
    const CRect whole = GetPartRect(kSpinnerAll);
    if (erase) {
        const bool window = look.flat && !look.border && look.enabled;
        FillRect(dc, whole,
                 brush ? brush
                       : static_cast<HBRUSH>(
                             ZorvaGetStockGDIObject(window ? kStockWindowBrush : kStockFaceBrush)));
    }
    // The bar between the arrows presses both of them.
    if (part == kSpinnerBar) part = kSpinnerAll;

    UINT state = 0;
    if (look.flat) {
        state = look.border ? kArrowFlat | kArrowOutlined : kArrowFlat;
    } else if (IsFlatLookEnabled() && !look.border) {
        state = kArrowThinEdge;
    }
    if (!look.enabled) state |= kArrowDisabled;
    const SpinnerPart pressed = spin->GetPressedPart();

    for (const SpinnerPart arrow : {kSpinnerUp, kSpinnerDown}) {
        const CRect rect = GetPartRect(arrow);
        if (part != kSpinnerAll && (part != arrow || !RectVisible(dc, rect))) continue;
        UINT arrowState = state | (arrow == kSpinnerUp ? kArrowUp : kArrowDown);
        if (pressed == arrow || pressed == kSpinnerBar) arrowState |= kArrowPressed;
        BMBDrawArrowButton(dc, rect, arrowState);
        if (look.enabled && !look.border) FrameRect(dc, rect, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    }

    CRect between = GetPartRect(kSpinnerBar);
    if (part == kSpinnerAll && look.enabled && !between.IsRectEmpty()) {
        int color = COLOR_WINDOW;
        if (!look.flat) {
            color = COLOR_BTNSHADOW;
        } else if (look.border || brush) {
            color = COLOR_BTNTEXT;
        }
        // At a height of 5, rows 0, 1, 3 and 4 are filled and row 2 is left. A bar no more than
        // two pixels high is filled whole.
        if (look.flat && between.Height() > 2) {
            // The line two pixels below the top stays as it is.
            FillPart(dc, CRect(between.left, between.top, between.right, between.top + 2), color);
            FillPart(dc, CRect(between.left, between.top + 3, between.right, between.bottom), color);
        } else {
            FillPart(dc, between, color);
        }
    }
    if (!look.border && look.enabled)
        FillPart(dc, CRect(between.left, between.bottom, between.right, between.bottom + 1), COLOR_WINDOW);
}

// WTBUnitSpin

IMPLEMENT_DYNAMIC(WTBUnitSpin, WUnitSpinBase);

BEGIN_MESSAGE_MAP(WTBUnitSpin, WUnitSpinBase)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

WTBStackedSpinCtrl* WTBUnitSpin::GetStackedItem() const {
    // Null when the spin has no window or stands in some other parent. FromHandlePermanent makes
    // no temporary wrapper, so the cast sees the real object or nothing.
    return m_hWnd ? dynamic_cast<WTBStackedSpinCtrl*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
                  : nullptr;
}

BOOL WTBUnitSpin::PreCreateWindow(CREATESTRUCT& create) {
    if (!WUnitSpinBase::PreCreateWindow(create)) return FALSE;
    if (m_toolBarStyle) {
        create.style &= ~WS_BORDER;
        create.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return TRUE;
}

std::unique_ptr<WSpinner> WTBUnitSpin::CreateSpinner() {
    return std::make_unique<WTBSpinner>(m_flagA, m_flagB);
}

// The first spin without m_flagB makes the font, and later ones share it. A spin with m_flagB set
// does not make it but takes it if it is there. With no bar to ask, MakeFontLike starts from the
// default GUI font.
void WTBUnitSpin::SetSpinCtrlFont() {
    UniqueFont& shared = SpinFont();
    if (!shared && !m_flagB) {
        // The spin's parent is the item's window, and its grandparent the bar.
        const CWnd* parent = GetParent();
        const CWnd* bar = parent ? parent->GetParent() : nullptr;
        shared = MakeFontLike(bar ? bar->GetFont() : nullptr,
                              ZorIsFarEastWindow() ? kFarEastSpinFontHeight : kSpinFontHeight);
    }
    if (shared) SetFont(shared, FALSE);
}

void WTBUnitSpin::DrawSpin(SpinnerPart part, BOOL erase) {
    if (!m_toolBarStyle) return WUnitSpinBase::DrawSpin(part, erase);
    if (!m_hWnd || HasSpinStyle(kSpinNoArrows)) return;
    // A window DC is needed because the arrows lie outside the client area. The brush passed on
    // replaces the window-colour background and also gives the bar between flat arrows the text
    // colour.
    CWindowDC dc(this);
    PlaceSpinner().Draw(dc, part, SpinnerLook::Of(*this), erase,
                        static_cast<HBRUSH>(ZorvaGetStockGDIObject(kStockFaceBrush)));
}

// The base call may end in the spin's destruction, so the watch is tested before m_hWnd is read. A
// spin that still has the focus hands it to the main window, so later keystrokes do not land in
// the number.
void WTBUnitSpin::OnSpinUp() {
    const Watch<WTBUnitSpin> self(this);
    WUnitSpinBase::OnSpinUp();
    if (!self || ::GetFocus() != m_hWnd) return;
    if (CWnd* main = AfxGetMainWnd()) main->SetFocus();
}

void WTBUnitSpin::OnNcLButtonDown(UINT hitTest, CPoint point) {
    // While customising, the arrows are a handle by which the user drags the item.
    WTBStackedSpinCtrl* item = GetStackedItem();
    WZorvaToolBar* bar = item ? item->GetParentBar() : nullptr;
    // Returning here keeps the drag from also spinning the number. Non-client messages carry
    // screen coordinates, hence the conversion for DragBegin.
    if (hitTest == HTVSCROLL && bar && item->InCustomizeMode()) {
        bar->DragBegin(bar->ScreenToClient(point));
        return;
    }
    WUnitSpinBase::OnNcLButtonDown(hitTest, point);
}

BOOL WTBUnitSpin::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    WTBStackedSpinCtrl* item = GetStackedItem();
    if (item && item->InCustomizeMode()) {
        return item->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window ? window->m_hWnd : nullptr),
                                 MAKELPARAM(hitTest, message)) != 0;
    }
    return WUnitSpinBase::OnSetCursor(window, hitTest, message);
}

void WTBUnitSpin::ComeForward() {
    if (WTBStackedSpinCtrl* item = GetStackedItem()) item->BringSpinCtrlToTop(this);
}

void WTBUnitSpin::OnMouseMove(UINT keys, CPoint point) {
    ComeForward();
    WUnitSpinBase::OnMouseMove(keys, point);
}

void WTBUnitSpin::OnNcMouseMove(UINT hitTest, CPoint) {
    if (hitTest != HTBORDER) ComeForward();
    Default();
}

void WTBUnitSpin::OnPaint() {
    // The default painting comes first and the flat frame goes over it. Spins with a client or
    // static edge already have a frame and are left alone.
    Default();
    if (!HasFlatLook(*this) || (GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))) return;
    const auto* appearance = GetPlugIn<WWndAppearancePlugIn>();
    const bool enabled = IsWindowEnabled();
    const bool border = appearance && appearance->IsBorderVisible();
    CWindowDC dc(this);
    const CRect window(CPoint(0, 0), GetWindowRect().Size());
    // Shifts the client area into the coordinates of the window DC, whose origin is the window's
    // corner: a window at (200, 100) with its client at (201, 101) gives (1, 1).
    const CRect client = ClientToScreen(GetClientRect()) - GetWindowRect().TopLeft();
    const COLORREF frame = GetSysColor(border || !enabled ? COLOR_BTNSHADOW : COLOR_BTNFACE);
    dc.Draw3dRect(window, frame, frame);
    FillPart(dc, CRect(client.right - 1, window.top + 1, client.right, window.bottom - 1),
             enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    if (!enabled && !m_flagA && !m_flagB) FillPart(dc, CRect(window.left, 0, window.right, 1), COLOR_BTNFACE);
}

// WTBStackedSpinCtrl

BEGIN_MESSAGE_MAP(WTBStackedSpinCtrl, CWnd)
    ON_MESSAGE(kMsgMouseEnter, OnMouseEnter)
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
    ON_WM_ENABLE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

WTBStackedSpinCtrl::~WTBStackedSpinCtrl() {
    // The spins go while their parent window still exists, and the window goes while the object is
    // still of this class, so that its message handlers still apply.
    m_firstSpin.reset();
    m_secondSpin.reset();
    if (m_hWnd) DestroyWindow();
}

WZorvaToolBarItem* WTBStackedSpinCtrl::ConstructItem() {
    return NewToolBarItem<WTBStackedSpinCtrl>();
}

WTBUnitSpin* WTBStackedSpinCtrl::CreateSpinCtrl(int /*index*/) {
    return new (std::nothrow) WTBUnitSpin;
}

WTBUnitSpin* WTBStackedSpinCtrl::GetSpinCtrl(int index) const {
    if (index == kUpperSpin) return m_firstSpin.get();
    return index == kLowerSpin ? m_secondSpin.get() : nullptr;
}

// Goes by the lower spin object and not by its id, so the result can change once
// CreateZorvaToolBarItem has made that spin.
int WTBStackedSpinCtrl::RowHeight() const {
    return (m_spinStyle & kSpinSideBySide) || m_secondSpin ? kCompactRow : kTallRow;
}

bool WTBStackedSpinCtrl::HasCaption(CaptionPlace place) const {
    return !m_captions[place].IsEmpty() || !m_captionBitmaps[place].IsRectEmpty();
}

int WTBStackedSpinCtrl::LeftRoom() const {
    return m_leftCaptionWidth ? m_leftCaptionWidth + kCaptionGap : 0;
}

int WTBStackedSpinCtrl::RightRoom() const {
    return m_rightCaptionWidth ? m_rightCaptionWidth + kCaptionGap : 0;
}

// Null is turned away first: a spin without a window has a null handle too and would otherwise
// match.
int WTBStackedSpinCtrl::IndexOf(HWND spin) const {
    if (!spin) return kNoSpin;
    if (m_firstSpin && m_firstSpin->m_hWnd == spin) return kUpperSpin;
    return m_secondSpin && m_secondSpin->m_hWnd == spin ? kLowerSpin : kNoSpin;
}

// Side by side, the arrows take two scroll bar widths: 34 pixels where a scroll bar is 17 wide.
int WTBStackedSpinCtrl::ArrowsWidth() const {
    return GetSystemMetrics(SM_CXVSCROLL) * (m_spinStyle & kSpinSideBySide ? 2 : 1);
}

// Takes a width without arrows and adds them: 40 with one 17-pixel arrow column becomes 57, and
// GetDefaultDimensions gives back 40. The arrow style must therefore be the same at both calls.
// Vertical sizes pass through unchanged.
void WTBStackedSpinCtrl::SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) {
    WZorvaToolBarWnd::SetDefaultDimensions(horzWidth + ArrowsWidth(), horzHeight, vertWidth, vertHeight);
}

// The stored record and a copy's are made of these, so they must not keep the arrows: each load would add
// them again.
void WTBStackedSpinCtrl::GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth,
                                              int& vertHeight) {
    WZorvaToolBarWnd::GetDefaultDimensions(horzWidth, horzHeight, vertWidth, vertHeight);
    horzWidth -= ArrowsWidth();
}

void WTBStackedSpinCtrl::InitItem() {
    WZorvaToolBarWnd::InitItem();
    const int rows = m_secondSpinId ? 2 : 1;
    m_horzRect.bottom = m_horzRect.top + rows * RowHeight();
}

// Text needs the label font and a parent bar to be measured; without either it counts as zero
// wide. Each side reserves the wider of its two captions: 20 above and 34 below make 34.
void WTBStackedSpinCtrl::CalcLabelWidths() {
    m_captionSizes.fill(CSize(0, 0));
    const bool anyText = std::ranges::any_of(m_captions, [](const CString& text) { return !text.IsEmpty(); });
    WZorvaToolBar* bar = GetParentBar();
    if (anyText && bar && LabelFont()) {
        const CClientDC dc(bar);
        const ScopedSelect font(dc, LabelFont());
        for (size_t place = 0; place < m_captions.size(); ++place) {
            if (!m_captions[place].IsEmpty())
                m_captionSizes[place] = dc.GetTextExtent(m_captions[place].Str());
        }
    }
    for (size_t place = 0; place < m_captionBitmaps.size(); ++place) {
        if (!m_captionBitmaps[place].IsRectEmpty()) m_captionSizes[place] = m_captionBitmaps[place].Size();
    }
    m_leftCaptionWidth = std::max(m_captionSizes[kUpperLeft].cx, m_captionSizes[kLowerLeft].cx);
    m_rightCaptionWidth = std::max(m_captionSizes[kUpperRight].cx, m_captionSizes[kLowerRight].cx);
}

void WTBStackedSpinCtrl::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    if (!LabelFont()) LabelFont() = MakeFontLike(GetZrvUiData()->GetDialogFont(), kLabelFontHeight);
    const int row = RowHeight();

    // A window or spin that already exists is kept. The order matters: the label font comes before
    // measuring, the measuring before the layout of the spins, and the item's window before the
    // spins, which are its children.
    if (!HasWindow()) {
        // Its own class, so that the face colour behind the captions is no other window's affair.
        const char* windowClass =
            AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        if (!CreateEx(0, windowClass, nullptr, WS_CHILD, m_horzRect, bar, GetID())) return;
    }
    m_window = this;
    CalcLabelWidths();

    if (!m_firstSpin) {
        m_firstSpin.reset(CreateSpinCtrl(kUpperSpin));
        if (!m_firstSpin) throw CMemoryException();
        m_firstSpin->SetFlagA(1);
        if (row == kTallRow) m_firstSpin->SetFlagB(1);
    }
    if (!m_secondSpin && m_secondSpinId != 0) {
        m_secondSpin.reset(CreateSpinCtrl(kLowerSpin));
        if (!m_secondSpin) throw CMemoryException();
    }
    Initialize();

    int width = m_horzRect.Width() - LeftRoom() - RightRoom();
    if (ZorIsFarEastWindow()) width += kFarEastExtraWidth;
    const int height = m_secondSpinId ? m_horzRect.Height() / 2 : m_horzRect.Height();
    const int left = LeftRoom();
    const CRect firstRect(left, 0, left + width, height);
    // With a total height of 30 the upper spin spans 0 to 15 and, with 15-pixel rows, the lower
    // one 13 to 28.
    const CRect secondRect(left, height - kSpinOverlap, left + width, height - kSpinOverlap + row);
    for (auto& [spin, rect] :
         {std::pair{m_firstSpin.get(), firstRect}, std::pair{m_secondSpin.get(), secondRect}}) {
        if (!spin) continue;
        // A spin whose window cannot be made is passed over, and the item goes on with the other.
        if (!spin->m_hWnd && !spin->Create(m_spinStyle | kSpinUnitMenu, rect, this, GetID())) continue;
        TakeLookOfBar(*spin, bar);
        spin->ShowWindow(SW_SHOWNA);
    }
    WZorvaToolBarWnd::CreateZorvaToolBarItem(bar, data);
}

void WTBStackedSpinCtrl::DiscardZorvaToolBarItem() {
    // They are made afresh with the window.
    m_firstSpin.reset();
    m_secondSpin.reset();
    WZorvaToolBarWnd::DiscardZorvaToolBarItem();
}

// Gives the spins the width that the captions leave, at least zero, and keeps their height and
// place. A length of 120 with rooms of 22 and 0 gives 98.
void WTBStackedSpinCtrl::SetItemLength(int length) {
    WZorvaToolBarWnd::SetItemLength(length);
    for (WTBUnitSpin* spin : {m_firstSpin.get(), m_secondSpin.get()}) {
        if (!spin || !spin->m_hWnd) continue;
        const CSize size = spin->GetWindowRect().Size();
        spin->SetWindowPos(nullptr, 0, 0, std::max(length - LeftRoom() - RightRoom(), 0), size.cy,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int WTBStackedSpinCtrl::GetMinimumLength() {
    return LeftRoom() + RightRoom() + (m_firstSpin ? m_firstSpin->GetScrollWidth() : 0);
}

void WTBStackedSpinCtrl::SetItemFont(HFONT font) {
    // Two spins keep the small font that fits them.
    if (m_firstSpin && m_firstSpin->m_hWnd && !m_secondSpin) m_firstSpin->SetFont(font, TRUE);
}

void WTBStackedSpinCtrl::EnableItem(BOOL enable) {
    // The negations compare both sides as truth values, since a BOOL may be any non-zero number.
    // An unchanged state ends here.
    if (!HasWindow() || !enable == !IsWindowEnabled()) return;
    for (WTBUnitSpin* spin : {m_firstSpin.get(), m_secondSpin.get()}) {
        if (spin && spin->m_hWnd) spin->EnableWindow(enable);
    }
    WZorvaToolBarWnd::EnableItem(enable);
}

void WTBStackedSpinCtrl::SetItemFocus() {
    if (!HasWindow()) return;
    const HWND focus = ::GetFocus();
    // A focus already inside the item is left alone, which keeps the caret and selection of the
    // spin being edited.
    if (focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus))) return;
    const auto usable = [](WTBUnitSpin* spin) { return spin && spin->m_hWnd && spin->IsWindowEnabled(); };
    WTBUnitSpin* target = usable(m_firstSpin.get()) ? m_firstSpin.get() : m_secondSpin.get();
    // With Shift held, as when tabbing backwards, the lower spin is entered first. Selecting the
    // whole number afterwards lets typing replace it.
    if (GetKeyState(VK_SHIFT) < 0 && usable(m_secondSpin.get())) target = m_secondSpin.get();
    if (!usable(target)) return;
    target->SetFocus();
    target->SetSel(0, -1);
}

// Moves the focus between the two spins and returns TRUE when it did. FALSE at either end, or when
// the other spin is absent or disabled, leaves the step to the caller.
BOOL WTBStackedSpinCtrl::OnTab(BOOL forward) {
    const int from = IndexOf(::GetFocus());
    WTBUnitSpin* target = nullptr;
    if (from == kUpperSpin && forward) target = m_secondSpin.get();
    if (from == kLowerSpin && !forward) target = m_firstSpin.get();
    if (!target || !target->m_hWnd || !target->IsWindowEnabled()) return FALSE;
    target->SetFocus();
    target->SetSel(0, -1);
    return TRUE;
}

void WTBStackedSpinCtrl::Ok() {
    for (WTBUnitSpin* spin : {m_firstSpin.get(), m_secondSpin.get()}) {
        // An entry that AcceptChanges refuses is taken back; an unmodified spin is not asked.
        if (spin && spin->m_hWnd && spin->GetModify() && !spin->AcceptChanges()) spin->CancelChanges();
    }
}

void WTBStackedSpinCtrl::Cancel() {
    for (WTBUnitSpin* spin : {m_firstSpin.get(), m_secondSpin.get()}) {
        if (spin && spin->m_hWnd) spin->CancelChanges();
    }
}

void WTBStackedSpinCtrl::BringSpinCtrlToTop(WTBUnitSpin* spin) {
    WTBUnitSpin* other = spin == m_firstSpin.get() ? m_secondSpin.get() : nullptr;
    if (spin == m_secondSpin.get() && spin) other = m_firstSpin.get();
    if (!spin || !other || !spin->m_hWnd || !other->m_hWnd) return;
    // Ends early when the order needs no change; this runs on mouse moves over a spin and would
    // otherwise repaint it each time.
    if (::GetWindow(other->m_hWnd, GW_HWNDNEXT) == spin->m_hWnd) return;
    spin->SetWindowPos(other->m_hWnd, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    ::RedrawWindow(spin->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

void WTBStackedSpinCtrl::NotifyParent(UINT code, int index) {
    WZorvaToolBar* bar = GetParentBar();
    if (!bar || !bar->m_hWnd || !m_hWnd) return;
    const UINT id = index == kUpperSpin ? m_firstSpinId : (index == kLowerSpin ? m_secondSpinId : 0);
    // Posted, so the bar handles the command after the current message is done. It carries the id
    // of the spin concerned but the window handle of the item.
    bar->PostMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(m_hWnd));
}

void WTBStackedSpinCtrl::SendToBar(WPARAM wParam, LPARAM lParam) {
    if (WZorvaToolBar* bar = GetParentBar(); bar && bar->m_hWnd) bar->SendMessage(WM_COMMAND, wParam, lParam);
}

// The base handler goes first and may destroy the item, which the watch detects. Known
// notifications of the two spins reach their handlers with the spin's index; other codes, and
// commands from other windows, go on to the bar unchanged.
BOOL WTBStackedSpinCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const Watch<CWnd> self(this);
    if (WZorvaToolBarWnd::OnCommand(wParam, lParam) || !self) return TRUE;
    const int index = IndexOf(reinterpret_cast<HWND>(lParam));
    switch (index != kNoSpin ? HIWORD(wParam) : 0) {
        case SCN_SPINNING: OnSCNSpinning(index); break;
        case SCN_ENDSPIN: OnSCNEndSpin(index); break;
        case SCN_CHANGED: OnSCNChanged(index); break;
        case SCN_KEYSTROKE: OnSCNKeystroke(index); break;
        case SCN_UNITCHANGED: OnSCNUnitChanged(index); break;
        case EN_SETFOCUS: OnSCNSetFocus(index); break;
        case EN_KILLFOCUS: OnSCNKillFocus(index); break;
        default: SendToBar(wParam, lParam); break;
    }
    return TRUE;
}

LRESULT WTBStackedSpinCtrl::PassOnToSpin(UINT message, WPARAM wParam) {
    // Messages are passed on just when the item has a single spin. A leave message that names that
    // spin itself is held back, so moving from the item into its own spin does not tell the spin
    // that the mouse has left.
    WTBUnitSpin* spin = m_secondSpin ? nullptr : m_firstSpin.get();
    const bool intoSpin = message == kMsgMouseLeave && spin && reinterpret_cast<HWND>(wParam) == spin->m_hWnd;
    if (spin && spin->m_hWnd && !intoSpin) spin->PostMessage(message, wParam);
    return Default();
}

LRESULT WTBStackedSpinCtrl::OnMouseEnter(WPARAM wParam, LPARAM) {
    return PassOnToSpin(kMsgMouseEnter, wParam);
}

LRESULT WTBStackedSpinCtrl::OnMouseLeave(WPARAM wParam, LPARAM) {
    return PassOnToSpin(kMsgMouseLeave, wParam);
}

void WTBStackedSpinCtrl::OnEnable(BOOL) {
    Default();
    const CRect client = GetClientRect();
    const CRect left(0, 0, m_leftCaptionWidth + 1, client.bottom);
    const CRect right(client.right - m_rightCaptionWidth, 0, client.right, client.bottom);
    // The strips that hold the captions are repainted because the caption colours depend on the
    // enabled state.
    InvalidateRect(&left, TRUE);
    InvalidateRect(&right, TRUE);
}

void WTBStackedSpinCtrl::OnPaint() {
    // Constructed before the early return, because this is what validates the region; without it
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_firstSpin || !m_firstSpin->m_hWnd) return;
    const int h = m_firstSpin->GetWindowRect().Height();
    const CRect client = GetClientRect();
    const BOOL enabled = IsWindowEnabled();
    // Indexed by caption place, so the order must follow CaptionPlace. The lower row starts on the
    // last line of the upper: with h = 15 they span 0 to 15 and 14 to 29.
    const std::array<CRect, kCaptionPlaceCount> places{
        CRect(0, 0, m_leftCaptionWidth + 1, h), CRect(0, h - 1, m_leftCaptionWidth + 1, 2 * h - 1),
        CRect(client.right - m_rightCaptionWidth, 0, client.right, h),
        CRect(client.right - m_rightCaptionWidth, h - 1, client.right, 2 * h - 1)};
    for (size_t place = 0; place < places.size(); ++place) {
        const bool left = place == kUpperLeft || place == kLowerLeft;
        if (!m_captions[place].IsEmpty()) {
            DrawTextCaption(dc, m_captions[place], places[place], enabled, left);
        } else if (!m_captionBitmaps[place].IsRectEmpty()) {
            DrawBitmapCaption(dc, m_captionBitmaps[place], places[place], enabled);
        }
    }
}

void WTBStackedSpinCtrl::DrawTextCaption(CDC& dc, const CString& text, const CRect& rect, BOOL enabled,
                                         BOOL left) {
    const ScopedSelect font(dc, LabelFont());
    SetBkMode(dc, TRANSPARENT);
    // Left captions are set flush right and right captions flush left, so that both lie next to
    // the spin. DT_NOPREFIX shows an ampersand as it is.
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (left ? DT_RIGHT : DT_LEFT);
    CRect place = rect;
    if (!enabled) {
        // Embossed: the highlight one pixel down and right, under the grey text.
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        CRect shifted = place + CPoint(1, 1);
        DrawTextA(dc, text, -1, shifted, format);
    }
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextA(dc, text, -1, place, format);
}

// The argument named bitmap is the source area handed to the bar's bitmap manager, not a picture;
// without a bar or manager nothing is drawn. A picture 9 high in a row of 15 starts 3 pixels down.
void WTBStackedSpinCtrl::DrawBitmapCaption(CDC& dc, const CRect& bitmap, const CRect& rect, BOOL enabled) {
    WZorvaToolBar* bar = GetParentBar();
    WTBBitmapManager* bitmaps = bar ? bar->GetBitmapManager() : nullptr;
    if (!bitmaps) return;
    const CPoint origin(rect.left, rect.top + (rect.Height() - bitmap.Height()) / 2);
    bitmaps->DrawLabel(dc, CRect(origin, bitmap.Size()), bitmap, enabled, FALSE);
}

// WTBSpinCtrl

IMPLEMENT_DYNAMIC(WTBSpinCtrl, WUnitSpinBase);

BEGIN_MESSAGE_MAP(WTBSpinCtrl, WUnitSpinBase)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

WTBSpinCtrl::WTBSpinCtrl() {
    m_horzRect.bottom = m_horzRect.top + kTallRow;
    m_vertRect.bottom = m_vertRect.top + kTallRow;
}

WZorvaToolBarItem* WTBSpinCtrl::ConstructItem() {
    return NewToolBarItem<WTBSpinCtrl>();
}

BOOL WTBSpinCtrl::PreCreateWindow(CREATESTRUCT& create) {
    if (!WTBWindowItemOf::PreCreateWindow(create)) return FALSE;
    // Changed after the base call, so that its choice of styles does not win. The window starts
    // hidden, with a client edge in place of the border.
    create.style &= ~(WS_BORDER | WS_VISIBLE);
    create.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

void WTBSpinCtrl::SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) {
    // Kept in a member so that GetDefaultDimensions takes off exactly what was added, even if the
    // system's scroll bar width has changed since. With 17-pixel scroll bars, vertical arrows add
    // 17 and others 34.
    m_arrowsWidth = GetSystemMetrics(SM_CXVSCROLL) * (IsSpinVertical() ? 1 : 2);
    WTBWindowItemOf::SetDefaultDimensions(horzWidth + m_arrowsWidth, horzHeight, vertWidth, vertHeight);
}

// As the stacked item's, the stored width is that of the number alone.
void WTBSpinCtrl::GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) {
    WTBWindowItemOf::GetDefaultDimensions(horzWidth, horzHeight, vertWidth, vertHeight);
    horzWidth -= m_arrowsWidth;
}

void WTBSpinCtrl::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    TakeLookOfBar(*this, bar);
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
}

void WTBSpinCtrl::SetItemFont(HFONT font) {
    if (m_hWnd) SetFont(font, TRUE);
}

int WTBSpinCtrl::GetMinimumLength() {
    return GetScrollWidth();
}

void WTBSpinCtrl::SetItemFocus() {
    if (!m_hWnd) return;
    SetFocus();
    SetSel(0, -1);
    // Selecting everything puts the caret at the end of the number, and this brings the caret into
    // view.
    SendMessage(EM_SCROLLCARET);
}

void WTBSpinCtrl::Ok() {
    if (m_hWnd && GetModify() && !AcceptChanges()) CancelChanges();
}

void WTBSpinCtrl::Cancel() {
    if (m_hWnd) CancelChanges();
}

BOOL WTBSpinCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    WZorvaToolBar* bar = GetParentBar();
    // This window is itself the item, so while customising the question goes straight to the bar,
    // whose answer is returned as the spin's own.
    if (WZorvaToolBar::InCustomizeMode() && bar && bar->m_hWnd) {
        return bar->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window ? window->m_hWnd : nullptr),
                                MAKELPARAM(hitTest, message)) != 0;
    }
    return WUnitSpinBase::OnSetCursor(window, hitTest, message);
}
