/*
 * Runs a check list of a frame's toolbars and its status bar, in which the user makes, renames,
 * deletes, resets, shows and hides bars. BarListView wraps the list view messages and stores a bar
 * pointer with each entry; BarListHalf turns the dialog's notifications into changes. In Live mode
 * these mostly reach the bars at once. In Deferred mode new bars, names, checks and deletions wait
 * in the list and in m_barsToDelete until DeleteCollectedBars, ApplyNamesAndChecks and
 * CreateNewBars carry them out. Bars can vanish while the list is up, so stored pointers are
 * compared with what FindToolbar answers before a bar is changed.
 */
#include "customize/bar_list.h"

#include <algorithm>

#include "framework/app.h"
#include "framework/dc.h"
#include "framework/frame_window.h"
#include "framework/module.h"
#include "framework/scoped.h"
#include "toolbars/upcalls.h"
#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/customize/resources.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// State images 1 and 2 of an entry.
constexpr UINT kUncheckedImage = 1;
constexpr UINT kCheckedImage = 2;
constexpr int kCheckBoxWidth = 15;
constexpr int kCheckBoxGrowth = 2;
// Pixels of this pure blue in the check box bitmap become transparent.
constexpr COLORREF kCheckBoxMask = RGB(0, 0, 255);
// What the column gives beyond the widest text, for the check box and the margins.
constexpr int kColumnExtra = 25;

// The heights of "TEST" in the dialog's font above which small buttons, and then any choice, are too low.
constexpr int kMaxHeightForSmallButtons = 21;
// This bound is inclusive: a height of 30 already ends the choice, while a height of 21 still
// allows small buttons.
constexpr int kMinHeightForNoChoice = 30;

constexpr int kFirstNewBarPosition = 100;

// The size slider's positions, small buttons to huge.
constexpr int kSmallPosition = 0;
constexpr int kLargePosition = 1;
constexpr int kHugePosition = 2;

// Where the items of the host's menu for an entry stand.
constexpr UINT kRenameItem = 0;
constexpr UINT kDeleteItem = 1;
constexpr UINT kResetItem = 2;

}  // namespace

// ---- The list view ----------------------------------------------------------------------------------------

int BarListView::GetCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

// Text beyond 255 characters is cut off, since the buffer also holds the closing null.
CString BarListView::GetText(int index) const {
    char buffer[256] = {};
    LVITEM item{.iSubItem = 0, .pszText = buffer, .cchTextMax = static_cast<int>(std::size(buffer))};
    SendMessage(LVM_GETITEMTEXT, index, reinterpret_cast<LPARAM>(&item));
    return buffer;
}

// The message takes a pointer to non-const text, hence the copy.
void BarListView::SetText(int index, const char* text) {
    CString copy(text);
    LVITEM item{.iSubItem = 0, .pszText = copy.GetBuffer()};
    SendMessage(LVM_SETITEMTEXT, index, reinterpret_cast<LPARAM>(&item));
    copy.ReleaseBuffer();
}

bool BarListView::IsChecked(int index) const {
    const auto state = static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK));
    // The state image number sits in bits 12 to 15 of the state, so unchecked reads as 0x1000 and
    // checked as 0x2000.
    return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(kCheckedImage);
}

// The mask limits the change to the state image, so selection and focus stay as they are. The list
// still reports the change, and OnItemChanged ignores it because the selection bit is the same
// before and after.
void BarListView::SetChecked(int index, bool checked) {
    LVITEM item{.stateMask = LVIS_STATEIMAGEMASK};
    item.state = INDEXTOSTATEIMAGEMASK(checked ? kCheckedImage : kUncheckedImage);
    SendMessage(LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
}

// Null means either that there is no such entry or that its bar is still to be made. The pointer
// is the one given to Append and does not follow the bar's lifetime.
WZorvaToolBar* BarListView::GetBar(int index) const {
    LVITEM item{.mask = LVIF_PARAM, .iItem = index};
    if (!SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<WZorvaToolBar*>(item.lParam);
}

int BarListView::Append(const char* text, bool checked, WZorvaToolBar* bar) {
    CString copy(text);
    // Inserting at the current count puts the entry at the end.
    LVITEM item{.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE, .iItem = GetCount()};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? kCheckedImage : kUncheckedImage);
    item.pszText = copy.GetBuffer();
    item.lParam = reinterpret_cast<LPARAM>(bar);
    const auto index = static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    copy.ReleaseBuffer();
    return index;
}

void BarListView::Delete(int index) {
    SendMessage(LVM_DELETEITEM, index);
}

void BarListView::DeleteAll() {
    SendMessage(LVM_DELETEALLITEMS);
}

int BarListView::GetSelected() const {
    // Starting from -1 makes the search include entry 0.
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void BarListView::SelectAndFocus(int index) {
    LVITEM item{.state = LVIS_SELECTED | LVIS_FOCUSED, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    SendMessage(LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    EnsureVisible(index);
}

void BarListView::EnsureVisible(int index) {
    SendMessage(LVM_ENSUREVISIBLE, index, FALSE);
}

void BarListView::EditLabelSoon(int index) {
    PostMessage(LVM_EDITLABEL, index);
}

// The measured width covers the text alone, so the extra is added afterwards: a widest text of 90
// pixels gives a column of 115. It has to be called again whenever a text is added or changed.
void BarListView::FitColumn() {
    int widest = 0;
    for (int index = 0; index < GetCount(); ++index) {
        const CString text = GetText(index);
        widest = std::max(widest, static_cast<int>(SendMessage(
                                      LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(text.Str().c_str()))));
    }
    SendMessage(LVM_SETCOLUMNWIDTH, 0, widest + kColumnExtra);
}

int BarListView::HitCheckBox(CPoint point) const {
    LVHITTESTINFO hit{.pt = point};
    const auto index = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // A click on the entry's text also yields an index, so the flag decides whether the check box
    // itself was hit.
    return index >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) ? index : -1;
}

CRect BarListView::GetItemRect(int index) const {
    // LVM_GETITEMRECT reads the wanted part of the entry from the left field before it overwrites
    // the rectangle.
    CRect rect(LVIR_BOUNDS, 0, 0, 0);
    SendMessage(LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// ---- The shared half --------------------------------------------------------------------------------------

void BarListHalf::ImageListCloser::operator()(struct _IMAGELIST* list) const {
    ImageList_Destroy(list);
}

BarListHalf::BarListHalf(CDialog& dialog, BarListMode mode) : m_dialog(dialog), m_mode(mode) {}

BarListHalf::~BarListHalf() = default;

void BarListHalf::SetFrame(CFrameWnd* frame) {
    // Without a frame the main frame is used. The cast gives null if the main window is not a
    // CFrameWnd, so m_frame may stay null.
    m_frame = frame ? frame : dynamic_cast<CFrameWnd*>(ZRVUIGetMainFrame());
}

// Has to run before the methods that use the list, the sliders or the button, as these are
// attached to their windows here.
void BarListHalf::Bind(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ZRVUI_BAR_LIST, m_list);
    DDX_Control(exchange, IDC_ZRVUI_SIZE_SLIDER, m_sizeSlider);
    DDX_Control(exchange, IDC_ZRVUI_BORDER_SLIDER, m_borderSlider);
    DDX_Control(exchange, IDC_ZRVUI_DELETE_BAR, m_deleteButton);
}

// For example, a height of 21 offers all sizes, 22 to 29 offer large and huge, and from 30 on the
// slider is disabled with its range starting at small.
SizeSliderChoice ChooseSizeSlider(int textHeight) {
    if (textHeight <= kMaxHeightForSmallButtons) return {kSmallPosition, true};
    if (textHeight >= kMinHeightForNoChoice) return {kSmallPosition, false};
    return {kLargePosition, true};
}

void BarListHalf::SetUpSizeSlider() {
    CClientDC dc(&m_dialog);
    // A fresh device context holds the system font, so the dialog's font must be selected before
    // the text is measured.
    const ScopedSelect font(dc, m_dialog.GetFont());
    const SizeSliderChoice choice = ChooseSizeSlider(dc.GetTextExtent("TEST").cy);
    // The range itself rules out sizes: with a first position of 1, small buttons cannot be
    // reached.
    m_sizeSlider.SetRange(choice.first, kHugePosition);
    if (!choice.enabled) m_sizeSlider.EnableWindow(FALSE);
}

void BarListHalf::Banish(int controlId) {
    constexpr int kFarAway = 10000;
    if (CWnd* control = m_dialog.GetDlgItem(controlId)) {
        control->SetWindowPos(nullptr, kFarAway, kFarAway, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        control->ShowWindow(SW_HIDE);
    }
}

// The bitmap is a strip of images 15 pixels wide, so one of 30 pixels gives two images. If it
// cannot be loaded, the height falls back to 15 and the image list stays empty.
void BarListHalf::SetUpList(UINT bitmapId, UINT onBlackBitmapId) {
    LVCOLUMN column{.mask = LVCF_WIDTH, .cx = m_list.GetClientRect().Width()};
    m_list.SendMessage(LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
    const bool black = GetSysColor(COLOR_BTNFACE) == RGB(0, 0, 0);
    UniqueBitmap bitmap = LoadResourceBitmap(black && onBlackBitmapId ? onBlackBitmapId : bitmapId);
    BITMAP size{};
    if (bitmap) GetObject(bitmap.Get(), sizeof size, &size);
    const int height = size.bmHeight > 0 ? size.bmHeight : kCheckBoxWidth;
    m_checkImages.reset(ImageList_Create(kCheckBoxWidth, height, ILC_COLOR24 | ILC_MASK,
                                         std::max(1, static_cast<int>(size.bmWidth / kCheckBoxWidth)),
                                         kCheckBoxGrowth));
    if (!m_checkImages) return;
    if (bitmap) ImageList_AddMasked(m_checkImages.get(), bitmap.Get(), kCheckBoxMask);
    ImageList_SetBkColor(m_checkImages.get(), GetSysColor(COLOR_WINDOW));
    // State images are counted from 1 while the image list counts from 0, so the strip's first
    // image is the unchecked box and its second the checked one.
    m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(m_checkImages.get()));
}

// Reads the bar's own style bit and not IsWindowVisible, which would also answer false for a bar
// whose parent window is hidden.
bool BarListHalf::IsShown(const WZorvaToolBar& bar) const {
    return bar.m_hWnd && (bar.GetStyle() & WS_VISIBLE) != 0;
}

// The status bar and the system-defined bars can be reset but neither renamed nor deleted. A null
// bar, one still to be made, is not resettable, so its entry can be renamed and deleted.
bool BarListHalf::IsResettable(const WZorvaToolBar* bar) const {
    return bar && (bar == WZorvaToolBar::GetStatusBar() || bar->IsSystemDefined());
}

void BarListHalf::Fill() {
    m_list.DeleteAll();
    if (const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray(m_frame)) {
        for (WZorvaToolBar* bar : *bars) {
            // A bar not offered to the user is left out only while hidden; when visible it is
            // listed like the others.
            if (bar->IsNoUserShow() && !IsShown(*bar)) continue;
            CString name;
            bar->GetBarName(name);
            m_list.Append(name, IsShown(*bar), bar);
        }
    }
    if (WZorvaStatusBar* statusBar = WZorvaToolBar::GetStatusBar(); statusBar && statusBar->m_hWnd) {
        CString name;
        statusBar->GetBarName(name);
        m_list.Append(name, IsShown(*statusBar), statusBar);
    }
    m_list.FitColumn();
}

void BarListHalf::SetSizeSliderFromStyle() {
    const int position = SizePositionOfStyle(WZorvaToolBar::GetSystemStyle(m_frame));
    m_sizeSlider.SetPos(position);
    // Kept in step with the slider, because NewToolBar takes the size of a new bar from m_cell.
    m_cell = CellOfSizePosition(position);
}

void BarListHalf::SelectFirst() {
    if (m_list.GetCount() == 0) return;
    m_list.SetFocus();
    m_list.SelectAndFocus(0);
}

// A position other than 0 or 1 counts as huge, here and in StyleOfSizePosition.
CSize BarListHalf::CellOfSizePosition(int position) {
    return position == kSmallPosition   ? CSize(kSmallButtonSize)
           : position == kLargePosition ? CSize(kLargeButtonSize)
                                        : CSize(kHugeButtonSize);
}

UINT BarListHalf::StyleOfSizePosition(int position) {
    return position == kSmallPosition   ? kBarSmallButtons
           : position == kLargePosition ? kBarLargeButtons
                                        : kBarHugeButtons;
}

// The small bit wins over the large one, and a style with neither reads as huge.
int BarListHalf::SizePositionOfStyle(UINT style) {
    if (style & kBarSmallButtons) return kSmallPosition;
    return style & kBarLargeButtons ? kLargePosition : kHugePosition;
}

void BarListHalf::UpdateItem(UINT controlId, BOOL disableIfNoHandler) {
    CWnd* control = m_dialog.GetDlgItem(static_cast<int>(controlId));
    if (!control) return;
    const auto code = control->SendMessage(WM_GETDLGCODE);
    const bool pushButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    CCmdUI ui;
    ui.m_nID = controlId;
    // Makes the update act on this control instead of on a menu item.
    ui.m_pOther = control;
    ui.DoUpdate(&m_dialog, disableIfNoHandler && pushButton);
}

bool BarListHalf::IsCustomizeButtonDisabled() const {
    const CWnd* button = m_dialog.GetDlgItem(IDC_ZRVUI_CUSTOMIZE_BUTTON);
    // A dialog without the button counts as not disabled, so a missing button does not block
    // OnItemChanged from enabling Delete.
    return button && !button->IsWindowEnabled();
}

void BarListHalf::MarkChanged() const {
    if (WZorvaToolBarManager* manager = WZorvaToolBar::GetToolBarManager(m_frame))
        manager->SetToolbarDirtyFlag(TRUE);
}

// The items get their new sizes first, since the floating frame's layout depends on the size of
// the bar inside it.
void BarListHalf::ResizeBar(WZorvaToolBar& bar, CSize cell) {
    bar.SetItemSizes(cell.cx, cell.cy);
    bar.UpdateItemSizes();
    if (CFrameWnd* floating = bar.GetFloatingFrame()) floating->RecalcLayout();
}

void BarListHalf::RecalcFrameLayout() const {
    if (m_frame && m_frame->m_hWnd) m_frame->RecalcLayout();
}

void BarListHalf::RepackFrame() const {
    if (!m_frame || !m_frame->m_hWnd) return;
    m_frame->RecalcLayout();
    WZorvaToolBar::FlowBars(m_frame);
}

// Appends 1, 2, 3 and so on to the stem and stops at the first free name. With a stem "Bar" and
// "Bar1" taken, the answer is "Bar2". The search ends at 999.
CString BarListHalf::GetUniqueName() const {
    constexpr int kLastNumber = 999;
    const CString stem = LoadResourceString(IDS_ZRVUI_NEW_BAR_NAME);
    CString name;
    for (int number = 1; number <= kLastNumber; ++number) {
        name.Format("%s%d", stem.Str().c_str(), number);
        if (IsUniqueName(name)) break;
    }
    return name;
}

// Both places must be searched: the frame also knows bars that Fill left out, and the list also
// holds names that Deferred mode has not yet applied. In that mode the old name of a renamed bar
// therefore stays taken until the list is applied.
bool BarListHalf::IsUniqueName(const CString& name) const {
    if (WZorvaToolBar::FindToolbar(name, m_frame)) return false;
    for (int index = 0; index < m_list.GetCount(); ++index) {
        if (m_list.GetText(index) == name) return false;
    }
    return true;
}

// Each axis moves by itself, so a bar that has reached the right limit still steps downwards. With
// a small caption of 23 pixels and enough room, (100, 100) becomes (123, 123).
CPoint NextNewBarPosition(CPoint previous) {
    const int step = GetSystemMetrics(SM_CYSMCAPTION);
    const int twoCaptions = 2 * GetSystemMetrics(SM_CYCAPTION);
    if (previous.x + twoCaptions < GetSystemMetrics(SM_CXFULLSCREEN)) previous.x += step;
    if (previous.y + twoCaptions < GetSystemMetrics(SM_CYFULLSCREEN)) previous.y += step;
    return previous;
}

// ---- The handlers -----------------------------------------------------------------------------------------

void BarListHalf::NewToolBar() {
    const CString name = GetUniqueName();
    WZorvaToolBar* bar = nullptr;
    if (m_mode == BarListMode::Live) {
        const CPoint position = NextNewBarPosition({kFirstNewBarPosition, kFirstNewBarPosition});
        if (WZorvaToolBar::NewToolBar(m_frame, name, m_cell.cx, m_cell.cy, position, TRUE))
            bar = WZorvaToolBar::FindToolbar(name, m_frame);
        MarkChanged();
    }
    // In Deferred mode the bar is still null here, which is how CreateNewBars later recognizes the
    // entry.
    const int index = m_list.Append(name, true, bar);
    m_list.FitColumn();
    m_list.SetFocus();
    m_list.SelectAndFocus(index);
    m_list.EditLabelSoon(index);
}

// A reset acts on the bar at once in both modes; it does not wait for the dialog's OK as a
// deletion does in Deferred mode.
void BarListHalf::AskAndReset(int index) {
    WZorvaToolBar* bar = m_list.GetBar(index);
    const CString name = m_list.GetText(index);
    const CString question = m_mode == BarListMode::Live
                                 ? FormatResourceString(IDS_ZRVUI_RESET_QUESTION, name)
                                 : LoadResourceString(IDS_ZRVUI_LIST_RESET_BEFORE) + name +
                                       LoadResourceString(IDS_ZRVUI_LIST_RESET_AFTER);
    // The message box runs its own message loop, in which the dialog may be destroyed. The watch
    // then tests false, and no member may be touched any more.
    const Watch<CDialog> dialog(&m_dialog);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES || !dialog) return;
    if (WZorvaStatusBar* statusBar = WZorvaToolBar::GetStatusBar(); bar == statusBar) {
        // Loading the default items shows the bar as well; a reset gives back the items only, so that the
        // bar stays as its check box says.
        const bool shown = IsShown(*statusBar);
        statusBar->ResetItems();
        if (IsShown(*statusBar) != shown) statusBar->Show(shown, FALSE);
    } else if (WZorvaToolBar::FindToolbar(bar->GetID(), m_frame) == bar) {
        bar->ResetItems();
    }
    MarkChanged();
}

void BarListHalf::DeleteOrReset() {
    const int index = m_list.GetSelected();
    if (index < 0) return;
    WZorvaToolBar* bar = m_list.GetBar(index);
    // The list may be older than the bars.
    if (bar && bar != WZorvaToolBar::GetStatusBar() &&
        WZorvaToolBar::FindToolbar(bar->GetID(), m_frame) != bar)
        bar = nullptr;
    // From here on the bar is either null or one that may be deleted.
    if (IsResettable(bar)) return AskAndReset(index);

    if (bar && m_mode == BarListMode::Live) {
        bar->DeleteBar();
        MarkChanged();
    } else if (bar) {
        // Collected under a watch, so that a bar destroyed by other means before OK is skipped by
        // DeleteCollectedBars.
        m_barsToDelete.emplace_back(bar);
    }
    // The entry goes in both modes. For a bar that was still to be made this is all there is to
    // do, as CreateNewBars works from the entries.
    m_list.Delete(index);
    if (const int count = m_list.GetCount(); count > 0) {
        // Selects the entry that moved up, or the new last one. Deleting index 4 of five entries
        // leaves four and selects 3; deleting index 1 selects 1 again.
        const int next = std::min(index, count - 1);
        m_list.SelectAndFocus(next);
    }
    // A list scrolled to its end scrolls back as its last entry goes, but may go on showing its rows where
    // they were, so that the check boxes seem to act on other bars. Every row is drawn again.
    m_list.Invalidate();
}

void BarListHalf::Rename() {
    const int index = m_list.GetSelected();
    if (index < 0) return;
    if (IsResettable(m_list.GetBar(index))) {
        AfxMessageBox(LoadResourceString(IDS_ZRVUI_CANNOT_RENAME), MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_list.SetFocus();
    m_list.EditLabelSoon(index);
}

// An edit can also begin with a click on the label, which does not pass through Rename, so the
// refusal is repeated here. A result of TRUE keeps the edit from starting.
void BarListHalf::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
    *result = FALSE;
    if (!IsResettable(m_list.GetBar(info->item.iItem))) return;
    *result = TRUE;
    AfxMessageBox(LoadResourceString(IDS_ZRVUI_CANNOT_RENAME), MB_OK | MB_ICONINFORMATION);
}

// Called while the list is still reporting the end of an edit. The old text remains in the entry,
// and the new edit starts from there once the posted message arrives.
void BarListHalf::RefuseName(int index, const CString& message) {
    const Watch<CDialog> dialog(&m_dialog);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (!dialog) return;
    m_list.SetFocus();
    m_list.EditLabelSoon(index);
}

void BarListHalf::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
    *result = 0;  // The text is set here, if at all.
    // The text is null when the user cancelled the edit.
    if (!info->item.pszText) return;
    const int index = info->item.iItem;
    CString name(info->item.pszText);
    name.TrimLeft();
    name.TrimRight();
    // Has to come before the uniqueness test, which would find the entry's own name in the list
    // and refuse it.
    if (name == m_list.GetText(index)) return;

    if (name.IsEmpty()) {
        RefuseName(index, LoadResourceString(IDS_ZRVUI_NAME_EMPTY));
    } else if (!IsUniqueName(name)) {
        RefuseName(index, LoadResourceString(IDS_ZRVUI_NAME_TAKEN_BEFORE) + name +
                              LoadResourceString(IDS_ZRVUI_NAME_TAKEN_AFTER));
    } else {
        // In Deferred mode only the list changes here; ApplyNamesAndChecks later finds the rename
        // by comparing this text with the bar's name.
        m_list.SetText(index, name);
        m_list.FitColumn();
        m_list.EnsureVisible(index);
        m_list.Invalidate();
        WZorvaToolBar* bar = m_list.GetBar(index);
        if (m_mode == BarListMode::Live && bar && WZorvaToolBar::FindToolbar(bar->GetID(), m_frame) == bar)
            WZorvaToolBar::RenameToolBar(bar->GetID(), name, m_frame);
    }
    if (m_mode == BarListMode::Live) MarkChanged();
}

void BarListHalf::OnItemChanged(NMHDR* header, LRESULT* /*result*/) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // A check box that changes leaves the selection as it is.
    if (!(change->uChanged & LVIF_STATE) || !((change->uOldState ^ change->uNewState) & LVIS_SELECTED))
        return;

    // Moving the selection reports the entry that loses it as well as the one that gains it. The
    // loss puts the button back to a disabled Delete, and the gain then sets it up for the new
    // entry.
    if (change->uOldState & LVIS_SELECTED) {
        m_deleteButton.SetWindowText(LoadResourceString(IDS_ZRVUI_DELETE_CAPTION));
        m_deleteButton.EnableWindow(FALSE);
        return;
    }
    const WZorvaToolBar* bar = m_list.GetBar(change->iItem);
    bool enable = true;
    // A read-only bar shows the Reset caption, but the button stays disabled.
    if (bar && bar->IsReadOnly()) {
        m_deleteButton.SetWindowText(LoadResourceString(IDS_ZRVUI_RESET));
        enable = false;
    } else {
        m_deleteButton.SetWindowText(
            LoadResourceString(IsResettable(bar) ? IDS_ZRVUI_RESET : IDS_ZRVUI_DELETE_CAPTION));
    }
    // Outside customize mode the button also requires that the frame allows customizing and that
    // the Customize button is not disabled.
    if (!WZorvaToolBar::InCustomizeMode() &&
        (!WZorvaToolBar::IsCustomizingEnabled(m_frame) || IsCustomizeButtonDisabled()))
        enable = false;
    m_deleteButton.EnableWindow(enable);
}

void BarListHalf::Toggle(int index) {
    const bool checked = !m_list.IsChecked(index);
    m_list.SetChecked(index, checked);
    if (m_mode != BarListMode::Live) return;
    WZorvaToolBar* bar = m_list.GetBar(index);
    if (!bar ||
        (bar != WZorvaToolBar::GetStatusBar() && WZorvaToolBar::FindToolbar(bar->GetID(), m_frame) != bar))
        return;
    // Show is called only when the bar differs from its new check, as it may have been shown or
    // hidden elsewhere since the list was filled.
    if (IsShown(*bar) != checked) bar->Show(checked, FALSE);
}

void BarListHalf::OnKeyDown(NMHDR* header, LRESULT* /*result*/) {
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(header);
    // The keys do what the Delete/Reset button and the list's menu would.
    const bool mayChange = m_deleteButton.IsWindowEnabled() && m_deleteButton.IsWindowVisible();
    switch (key->wVKey) {
        case VK_SPACE:
            // Toggling does not depend on the Delete/Reset button, unlike the two keys below.
            if (const int index = m_list.GetSelected(); index >= 0) Toggle(index);
            break;
        case VK_F2:
            if (mayChange) Rename();
            break;
        case VK_DELETE:
            if (mayChange) DeleteOrReset();
            break;
        default: break;
    }
}

void BarListHalf::OnClick() {
    const DWORD position = GetMessagePos();
    // The coordinates are signed, since a monitor left of or above the primary one has negative
    // positions: a low word of 0xFFF6 has to become -10, not 65526.
    const CPoint point = m_list.ScreenToClient(
        CPoint(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))));
    if (const int index = m_list.HitCheckBox(point); index >= 0) Toggle(index);
}

bool BarListHalf::ShowContextMenu(const CWnd* window, CPoint screenPoint) {
    const int index = m_list.GetSelected();
    if (!window || window->m_hWnd != m_list.m_hWnd || index < 0) return false;
    UniqueMenu menu = LoadResourceMenu(IDR_ZRVUI_BAR_LIST_MENU);
    HMENU popup = menu ? GetSubMenu(menu.Get(), 0) : nullptr;
    if (!popup) return false;
    if (IsResettable(m_list.GetBar(index))) {
        // Delete goes before Rename because removal shifts the later items up. Taking out position
        // 0 first would leave Reset at position 1, and the wrong item would go.
        RemoveMenu(popup, kDeleteItem, MF_BYPOSITION);
        RemoveMenu(popup, kRenameItem, MF_BYPOSITION);
    } else {
        RemoveMenu(popup, kResetItem, MF_BYPOSITION);
    }
    if (!m_deleteButton.IsWindowEnabled()) {
        EnableMenuItem(popup, ID_ZRVUI_RENAME_BAR, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(popup, IDC_ZRVUI_DELETE_BAR, MF_BYCOMMAND | MF_GRAYED);
    }
    // A request from the keyboard comes with (-1, -1), so the menu opens at the middle of the
    // selected entry.
    if (screenPoint == CPoint(-1, -1))
        screenPoint = m_list.ClientToScreen(m_list.GetItemRect(index)).CenterPoint();
    // The chosen command is sent to the dialog's window, which has to pass it on to the handlers
    // here.
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, m_dialog.m_hWnd, nullptr);
    return true;
}

// ---- What the dialog's OK applies -------------------------------------------------------------------------

void BarListHalf::DeleteCollectedBars() {
    for (const Watch<WZorvaToolBar>& bar : m_barsToDelete) {
        if (bar) bar->DeleteBar();
    }
    // Emptied so that applying the list again does not go over the same bars.
    m_barsToDelete.clear();
}

BarListHalf::Visibility BarListHalf::ApplyNamesAndChecks() {
    Visibility visibility;
    for (int index = 0; index < m_list.GetCount(); ++index) {
        WZorvaToolBar* bar = m_list.GetBar(index);
        // Entries without a bar are left to CreateNewBars.
        if (!bar) continue;
        const bool checked = m_list.IsChecked(index);
        // The status bar is handled before the FindToolbar test and is not put into the answer.
        if (bar == WZorvaToolBar::GetStatusBar()) {
            if (IsShown(*bar) != checked) bar->Show(checked, FALSE);
            continue;
        }
        if (WZorvaToolBar::FindToolbar(bar->GetID(), m_frame) != bar) continue;
        // The answer lists only bars whose state has to change: a visible bar with its box cleared
        // goes into hide, and a visible bar still checked goes into neither. The caller does the
        // showing and hiding.
        if (IsShown(*bar) != checked) (checked ? visibility.show : visibility.hide).push_back(bar->GetID());
        CString name;
        bar->GetBarName(name);
        if (const CString text = m_list.GetText(index); !bar->IsSystemDefined() && text != name)
            WZorvaToolBar::RenameToolBar(bar->GetID(), text, m_frame);
    }
    return visibility;
}

// Each new bar starts from the previous one's position, so that they are staggered and do not
// cover one another. The entries keep their null pointer afterwards, so a second call on the same
// list would ask for the same bars again.
void BarListHalf::CreateNewBars(CSize cell) {
    CPoint position(kFirstNewBarPosition, kFirstNewBarPosition);
    for (int index = 0; index < m_list.GetCount(); ++index) {
        if (m_list.GetBar(index)) continue;
        position = NextNewBarPosition(position);
        WZorvaToolBar::NewToolBar(m_frame, m_list.GetText(index), cell.cx, cell.cy, position,
                                  m_list.IsChecked(index));
    }
}
