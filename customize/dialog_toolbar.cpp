// The bar inside the commands page: filled from the master menu's popup of a category, or with the macro
// buttons of a custom category, and dragged from but never dropped on.
#include <climits>

#include "core/menus/menu_text.h"
#include "framework/app.h"
#include "framework/bar_styles.h"
#include "zrvui/core/category.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/commands_page.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/macro_button.h"
#include "zrvui/toolbars/preset_icon_picker.h"

namespace {

constexpr int kLayoutInset = 2;
// Captions are cut to 100 characters before their availability is parsed and their marks are
// stripped.
constexpr int kMaxMenuText = 100;

bool AllowsToolbars(const CString& text) {
    return (ParseCommandAvailability(text) & kToolBarCommand) != 0;
}

// Once filled, the bar's buttons look available, while there is a frame to customise, and show at once.
void ShowFilled(WZorvaDialogToolBar& bar) {
    // The thread and its main window may both be absent; the bar is then still painted, just
    // without the availability pass.
    if (CWnd* main = AfxGetThread() ? AfxGetThread()->GetMainWnd() : nullptr)
        bar.OnUpdateCmdUI(main->AsFrame(), FALSE);
    // UpdateWindow paints what is already invalid, so PlaceItems, which invalidates the bar, has
    // to run before ShowFilled.
    bar.UpdateWindow();
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaDialogToolBar, WZorvaToolBar);

BEGIN_MESSAGE_MAP(WZorvaDialogToolBar, WZorvaToolBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

WZorvaDialogToolBar::WZorvaDialogToolBar() {
    m_pDialogToolBar = this;
    m_dock.position = DockPosition::Floating;
    m_style |= kBarReadOnly;
}

WZorvaDialogToolBar::~WZorvaDialogToolBar() {
    // A bar built later may have taken the pointer over; the comparison keeps this destructor from
    // clearing the other bar's entry.
    if (m_pDialogToolBar == this) m_pDialogToolBar = nullptr;
}

BOOL WZorvaDialogToolBar::Create(WToolPage* page, const CRect& rect) {
    m_page = page;
    m_frame = page->GetTopLevelFrame();
    if (!CreateBarWindow(page, WS_CHILD | WS_VISIBLE, AFX_IDW_TOOLBAR)) return FALSE;
    MoveWindow(rect);
    // The layout area is measured once, after the move, and PlaceItems keeps using it. Measured
    // before MoveWindow, it would hold the size from before rect was applied.
    m_layout = GetClientRect();
    return TRUE;
}

// An item that holds the capture wins over the one under the point. A press on a spacer or on
// empty space leaves the selection as it was. Both button handlers call this before the base
// class, so the pressed item is already selected when the base handles the click.
void WZorvaDialogToolBar::SelectPressed(CPoint point) {
    WZorvaToolBarItem* item = GetItemCapture();
    if (!item) item = ItemFromPoint(point);
    if (item && !item->IsSpacer()) SelectItem(item, TRUE);
}

void WZorvaDialogToolBar::OnLButtonDown(UINT flags, CPoint point) {
    SelectPressed(point);
    WZorvaToolBar::OnLButtonDown(flags, point);
}

void WZorvaDialogToolBar::OnRButtonDown(UINT flags, CPoint point) {
    SelectPressed(point);
    WZorvaToolBar::OnRButtonDown(flags, point);
}

// The buttons stand for commands to be placed, not to be run: all of them look available.
void WZorvaDialogToolBar::OnUpdateCmdUI(CFrameWnd* /*target*/, BOOL /*disableIfNoHandler*/) {
    ShowItemsAvailable();
}

// A null item means that nothing is selected any more: the help text is cleared, but the command
// tree is left where it is.
void WZorvaDialogToolBar::OnItemSelected(WZorvaToolBarItem* item) {
    if (!m_page) return;
    if (!item) {
        m_page->SetHelpText("");
        return;
    }
    m_page->_SynchronizeCommandTree(item);
    CString help;
    item->GetHelpText(help);
    m_page->SetHelpText(help);
}

void WZorvaDialogToolBar::SynchronizeCommandTree(WZorvaToolBarItem* item) {
    if (m_page) m_page->_SynchronizeCommandTree(item);
}

// Selects the first button with the given ID. An itemData of zero switches the data comparison
// off, so callers need it to tell apart buttons that share an ID.
BOOL WZorvaDialogToolBar::SelectDlgBarItem(UINT commandId, DWORD_PTR itemData) {
    for (WZorvaToolBarItem* item : CurrentItems()) {
        if (item->IsSpacer() || item->GetID() != commandId) continue;
        if (itemData && !item->CompareItemData(itemData)) continue;
        SelectItem(item, TRUE);
        return TRUE;
    }
    return FALSE;
}

void WZorvaDialogToolBar::ClearItems(BOOL relayout) {
    // The selection is lifted while the item still exists, as DeleteItems would leave it pointing
    // at a deleted one. A selection in another bar is kept.
    if (GetSelectedItem() && GetSelectedItem()->GetParentBar() == this) SelectItem(nullptr, TRUE);
    DeleteItems(TRUE);
    m_itemLists[kCurrentMode];  // The bar is no property bar, so it has the one list.
    if (relayout) PlaceItems();
}

void WZorvaDialogToolBar::PlaceItems() {
    if (!m_hWnd) return;
    // PositionItems gets a pointer to this copy, so m_layout stays intact for the next fill. The
    // inset applies to both sides: 300 by 100 becomes 296 by 96.
    CRect rect = m_layout;
    rect.DeflateRect(kLayoutInset, kLayoutInset);
    PositionItems(&rect, TRUE, DockPosition::Floating);
    Invalidate();
}

// The result comes from m_populated, not from PopulateEx: a category that is found but offers no
// toolbar command still gives FALSE. Without a customize manager the bar ends up empty.
BOOL WZorvaDialogToolBar::Populate(const char* category) {
    ClearItems(FALSE);
    m_populated = FALSE;
    WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    if (manager) PopulateEx(manager->GetMasterMemMenu(), category);
    PlaceItems();
    ShowFilled(*this);
    if (m_page) m_page->SetHelpText("");
    return m_populated;
}

// Searches depth first and stops at the first popup whose stripped caption equals the category.
// TRUE means that the popup was found, while m_populated records whether it gave any button. A
// popup that does not allow toolbars is skipped together with all below it.
BOOL WZorvaDialogToolBar::PopulateEx(HMEMMENU menu, const char* category) {
    const int count = mmGetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMEMMENU popup = mmGetSubMenu(menu, position);
        if (!popup) continue;
        CString text = mmGetMenuString(menu, position, MF_BYPOSITION).Left(kMaxMenuText);
        // Availability is read from the raw caption, so this test has to come before StripMenuText
        // changes the text.
        if (!AllowsToolbars(text)) continue;
        StripMenuText(text, kStripAllMarks);
        if (text != category) {
            if (PopulateEx(popup, category)) return TRUE;
            continue;
        }
        // Keeps spacers from leading or doubling: the entries separator, A, separator, separator,
        // B become A, spacer, B. A separator after the last button still adds a spacer.
        bool addedSinceSpacer = false;
        const int entries = mmGetMenuItemCount(popup);
        for (int entry = 0; entry < entries; ++entry) {
            // Nested popups are passed over here; they are categories of their own, reached when
            // the search descends.
            if (mmGetSubMenu(popup, entry)) continue;
            const CString itemText = mmGetMenuString(popup, entry, MF_BYPOSITION);
            if (itemText.IsEmpty()) {
                if (addedSinceSpacer) AddItem(INT_MAX, kSpacerCommand, TRUE);
                addedSinceSpacer = false;
                continue;
            }
            if (!AllowsToolbars(itemText)) continue;
            if (WZorvaToolBarItem* item = AddItem(INT_MAX, mmGetMenuItemID(popup, entry), TRUE)) {
                m_populated = TRUE;
                addedSinceSpacer = true;
                item->ShowCustomizeText();
            }
        }
        return TRUE;
    }
    return FALSE;
}

// Returns null when AddItem yields nothing or an item of another type, so callers check before
// using the button.
WZorvaMacroButton* WZorvaDialogToolBar::AddMacroButton(const char* category, const char* command, int strip,
                                                       int index) {
    auto* button = dynamic_cast<WZorvaMacroButton*>(AddItem(INT_MAX, kMacroButtonCommand, TRUE));
    if (button) button->Initialise(category, command, strip, index);
    return button;
}

BOOL WZorvaDialogToolBar::Populate(const char* category, const char* command) {
    ClearItems(TRUE);
    WZorvaMacroButton* last = nullptr;
    // One button for each preset image the custom command may take.
    for (int strip = kFirstPresetRow; strip < kFirstPresetRow + WZTBPresetIconPicker::kPresetStrips;
         ++strip) {
        // The strip picks the row of presets and the index the image within it, giving
        // kPresetStrips times kPresetsInRow image buttons.
        for (int index = 0; index < kPresetsInRow; ++index) AddMacroButton(category, command, strip, index);
    }
    AddItem(INT_MAX, kSpacerCommand, TRUE);
    last = AddMacroButton(category, command, kFirstPresetRow, 0);
    // The last button shows the command as text, using the first preset. The mode is set before
    // PlaceItems so that the layout already takes it into account.
    if (last) last->SetItemTextMode(TRUE);
    PlaceItems();
    ShowFilled(*this);
    CString help;
    if (const WIDManager* ids = GetZrvUiData()->GetIDManager()) ids->GetHelpText(category, command, help);
    if (m_page) m_page->SetHelpText(help);
    return last != nullptr;
}

// Gives one button to each command up to the end of the list or the first null name, all with the
// first preset image. Unlike both Populate methods, it leaves the page's help text alone.
BOOL WZorvaDialogToolBar::PopulateEntireDynamicCategory(WCategory& category) {
    ClearItems(TRUE);
    const CString name = category.GetName();
    BOOL any = FALSE;
    // GetNextCmd moves the position on, which is why the loop header has no step.
    for (POSITION position = category.GetFirstCmd(); position;) {
        const char* command = category.GetNextCmd(position);
        if (!command) break;
        AddMacroButton(name, command, kFirstPresetRow, 0);
        any = TRUE;
    }
    PlaceItems();
    ShowFilled(*this);
    return any;
}
