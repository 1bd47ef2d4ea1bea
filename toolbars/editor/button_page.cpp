// The page of the button property sheet: its set-up, the modes, painting pixels and moving over the canvas.
#include <algorithm>
#include <cstring>

#include "controls/help_plug_in.h"
#include "framework/dc.h"
#include "framework/exception.h"
#include "framework/module.h"
#include "toolbars/editor/image_edits.h"
#include "zrvui/toolbars/image_editor.h"
#include "zrvui/toolbars/resources.h"

namespace {

constexpr DWORD kPaletteGridStyle = kGridTrackSelection | kGridGetFocus;
constexpr int kLeftPaletteColumns = 4;
constexpr int kLeftPaletteRows = 3;
constexpr int kRightPaletteRows = 4;

}  // namespace

IMPLEMENT_DYNAMIC(WStdBtnPropPage, CPropertyPage);

BEGIN_MESSAGE_MAP(WStdBtnPropPage, CPropertyPage)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WStdBtnPropPage::kMsgApplyValue, OnApplyValue)
    ON_COMMAND(ID_ZRVUI_EDITOR_UNDO, Undo)
    ON_COMMAND(ID_ZRVUI_EDITOR_REDO, Redo)
    ON_COMMAND(ID_ZRVUI_EDITOR_CLEAR, Clear)
    ON_COMMAND(ID_ZRVUI_EDITOR_COPY, Copy)
    ON_COMMAND(ID_ZRVUI_EDITOR_PASTE, Paste)
    ON_COMMAND(IDC_ZRVUI_EDITOR_RESET, Reset)
    ON_COMMAND(IDC_ZRVUI_EDITOR_TEXT_MODE, OnTextModeClicked)
    ON_COMMAND(IDC_ZRVUI_EDITOR_IMAGE_MODE, OnImageModeClicked)
    ON_CONTROL(EN_CHANGE, IDC_ZRVUI_EDITOR_TEXT, OnTextChanged)
END_MESSAGE_MAP()

WStdBtnPropPage::WStdBtnPropPage()
    : WPlugInWindow<CPropertyPage>(IDD_ZRVUI_BUTTON_EDITOR),
      m_pLeftPalette(std::make_unique<WColorPaletteWnd>(*this, 0)),
      m_pRightPalette(std::make_unique<WColorPaletteWnd>(*this, 1)),
      m_pEditor(std::make_unique<WBitmapEditorWnd>(*this)) {
    // DDX_Control later takes over palette controls that the dialog template has created, so the
    // grid picker is registered before there can be a dialog.
    WGridPickerCtrl::RegisterGridPicker();
}

WStdBtnPropPage::~WStdBtnPropPage() = default;

// Has to run before the page is shown, because the edits and the colour table are made here. The
// page keeps the pointers to the header and the target, so both must outlive it. Without a target
// the image starts blank and OnOK writes none back; without a default image the starting one
// serves as default. A size below that of ButtonImage leaves the remaining bytes zero.
void WStdBtnPropPage::SetImageData(BITMAPINFO* colors, BYTE* target, const BYTE* defaultImage, int size) {
    m_pColorHeader = colors;
    // A negative height means rows from the top down, the order in which GetCellRect numbers the
    // pixels. The caller's own header is changed, and a second call with it leaves the sign alone.
    if (m_pColorHeader->bmiHeader.biHeight > 0) m_pColorHeader->bmiHeader.biHeight *= -1;
    m_pTarget = target;
    const auto bytes = static_cast<size_t>(std::clamp(size, 0, static_cast<int>(sizeof(ButtonImage))));

    ButtonImage start{};
    if (target) std::memcpy(start.data(), target, bytes);
    m_defaultImage.emplace();
    std::memcpy(m_defaultImage->data(), defaultImage ? defaultImage : start.data(), bytes);
    m_pColorTable = std::make_unique<WColorTable>(m_pColorHeader);
    // GetFaceIndex reads the colour table, so that must exist by now.
    m_pEdits = std::make_unique<ImageEdits>(start, GetFaceIndex());
}

void WStdBtnPropPage::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}

// The other methods reach the edits through here, so a page without image data fails with an
// exception instead of using a null pointer.
ImageEdits& WStdBtnPropPage::Edits() const {
    if (!m_pEdits) throw CNotSupportedException();  // SetImageData was not called
    return *m_pEdits;
}

const ButtonImage& WStdBtnPropPage::GetImage() const {
    return Edits().GetImage();
}

int WStdBtnPropPage::GetHorizontalOffset() const {
    return Edits().GetHorizontalOffset();
}

int WStdBtnPropPage::GetVerticalOffset() const {
    return Edits().GetVerticalOffset();
}

BYTE WStdBtnPropPage::GetFaceIndex() const {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The index found may belong to a different colour, so the entry is compared with the face
    // colour. Without an exact match the table's fixed button face entry is used.
    const BYTE index = m_pColorTable->GetIndexOfColor(face);
    return m_pColorTable->GetColor(index) == face ? index : WTBBitmapManager::byINDEX_BTNFACE;
}

void WStdBtnPropPage::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ZRVUI_EDITOR_LEFT_PALETTE, *m_pLeftPalette);
    DDX_Control(exchange, IDC_ZRVUI_EDITOR_RIGHT_PALETTE, *m_pRightPalette);
    DDX_Control(exchange, IDC_ZRVUI_EDITOR_PREVIEW, m_wndPreview);
    if (exchange->m_bSaveAndValidate) {
        m_strText = GetDlgItem(IDC_ZRVUI_EDITOR_TEXT)->GetWindowText();
    } else {
        // Setting the text sends EN_CHANGE at once. The flag keeps OnTextChanged from taking that
        // for typing and switching to text mode.
        const ScopedValue setting(m_bSettingText, TRUE);
        SetDlgItemText(m_hWnd, IDC_ZRVUI_EDITOR_TEXT, m_strText);
    }
}

BOOL WStdBtnPropPage::OnInitDialog() {
    // Called for its check alone: without image data it throws before any control is set up.
    Edits();
    CPropertyPage::OnInitDialog();

    const CRect left = m_pLeftPalette->GetClientRect();
    // The cells share the client area in whole pixels: a width of 90 over 4 columns gives cells of
    // 22 and leaves 2 pixels over.
    m_pLeftPalette->SetCellWidth(left.Width() / kLeftPaletteColumns, FALSE);
    m_pLeftPalette->SetCellHeight(left.Height() / kLeftPaletteRows, FALSE);
    m_pLeftPalette->SetNumberOfCells(m_pLeftPalette->GetColorCount());
    const CRect right = m_pRightPalette->GetClientRect();
    m_pRightPalette->SetCellWidth(right.Width(), FALSE);
    m_pRightPalette->SetCellHeight(right.Height() / kRightPaletteRows, FALSE);
    m_pRightPalette->SetNumberOfCells(m_pRightPalette->GetColorCount());
    m_pRightPalette->SetHighlight(FALSE);
    m_pLeftPalette->InitializeGridPicker(kPaletteGridStyle);
    m_pRightPalette->InitializeGridPicker(kPaletteGridStyle);
    // With no palette named, this marks the current colour without changing the mode.
    SelectColor(m_pColorTable->GetIndexOfColor(m_crCurrentColor), nullptr);

    // The order matters: the replacement records the rectangle that FitEditor then trims, and the
    // scroll bars are placed along the trimmed one.
    ReplaceEditorControl();
    FitEditor();
    UpdateScrollBars();

    // Text and image are edited together here, so the two mode buttons are hidden, and disabled to
    // keep the keyboard from reaching them. The labels take their place, and the mode is saved for
    // OnOK to put back.
    if (m_bTextBelowImage) {
        m_bSavedTextMode = m_bTextMode;
        for (const int id : {IDC_ZRVUI_EDITOR_TEXT_MODE, IDC_ZRVUI_EDITOR_IMAGE_MODE}) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        const std::pair<int, UINT> labels[] = {{IDC_ZRVUI_EDITOR_IMAGE_LABEL, IDS_ZRVUI_EDITOR_IMAGE_LABEL},
                                               {IDC_ZRVUI_EDITOR_TEXT_LABEL, IDS_ZRVUI_EDITOR_TEXT_LABEL}};
        for (const auto& [id, text] : labels) {
            GetDlgItem(id)->SetWindowText(LoadResourceString(text));
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
        FocusWhenShown(IDC_ZRVUI_EDITOR_TEXT);
    } else {
        CheckDlgButton(m_hWnd, IDC_ZRVUI_EDITOR_TEXT_MODE, m_bTextMode ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(m_hWnd, IDC_ZRVUI_EDITOR_IMAGE_MODE, m_bTextMode ? BST_UNCHECKED : BST_CHECKED);
        FocusWhenShown(m_bTextMode ? IDC_ZRVUI_EDITOR_TEXT_MODE : IDC_ZRVUI_EDITOR_IMAGE_MODE);
    }
    // FALSE tells the dialog code that the focus has already been set.
    return FALSE;
}

// The sheet gives the focus to the page's first control once the page is set up, so the page asks for its
// own choice again after that.
void WStdBtnPropPage::FocusWhenShown(int id) {
    CWnd* control = GetDlgItem(id);
    if (!control) return;
    control->SetFocus();
    PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

// Puts the editor window in the place of the template's placeholder, with the same ID, style and
// rectangle, and lets it accept dropped files. If it cannot be created, the method throws while
// the placeholder is still there.
void WStdBtnPropPage::ReplaceEditorControl() {
    CWnd* placeholder = GetDlgItem(IDC_ZRVUI_EDITOR_PIXELS);
    if (!placeholder) throw CResourceException();
    const CRect rect = ScreenToClient(placeholder->GetWindowRect());
    const HWND old = placeholder->m_hWnd;
    if (!m_pEditor->CreateEx(placeholder->GetExStyle() | WS_EX_ACCEPTFILES, WC_STATIC, "",
                             placeholder->GetStyle(), rect, this, IDC_ZRVUI_EDITOR_PIXELS))
        throw CResourceException();
    constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // The tab order follows the window order, so the editor is inserted behind the placeholder
    // while that still marks the spot.
    m_pEditor->SetWindowPos(old, 0, 0, 0, 0, kOrderOnly);
    HWND previous = m_pEditor->m_hWnd;
    for (const int id : {IDC_ZRVUI_EDITOR_IMAGE_LABEL, IDC_ZRVUI_EDITOR_IMAGE_MODE}) {
        if (const HWND control = ::GetDlgItem(m_hWnd, id)) {
            ::SetWindowPos(control, previous, 0, 0, 0, 0, kOrderOnly);
            // Each control found goes behind the one before it, giving editor, label and mode
            // button in that order.
            previous = control;
        }
    }
    ::DestroyWindow(old);
    m_rcEditor = rect;
}

// The editor is square and a whole number of cells wide; the scroll bars keep to its lower and right edges.
void WStdBtnPropPage::FitEditor() {
    // If kSmallImageSide were 16, an area of 150 by 170 would give 150 - 150 % 16 = 144, or 9
    // pixels a cell.
    int side = std::min(m_rcEditor.Width(), m_rcEditor.Height());
    side -= side % kSmallImageSide;
    // When the rectangle fits already, the scroll bars stay where the template put them.
    if (m_rcEditor.Size() == CSize(side, side)) return;

    m_rcEditor.right = m_rcEditor.left + side;
    m_rcEditor.bottom = m_rcEditor.top + side;
    m_pEditor->MoveWindow(m_rcEditor);
    if (CWnd* bar = GetDlgItem(IDC_ZRVUI_EDITOR_HSCROLL)) {
        const CRect rect = ScreenToClient(bar->GetWindowRect());
        bar->MoveWindow(
            CRect(m_rcEditor.left, m_rcEditor.bottom, m_rcEditor.right, m_rcEditor.bottom + rect.Height()));
    }
    if (CWnd* bar = GetDlgItem(IDC_ZRVUI_EDITOR_VSCROLL)) {
        const CRect rect = ScreenToClient(bar->GetWindowRect());
        bar->MoveWindow(
            CRect(m_rcEditor.right, m_rcEditor.top, m_rcEditor.right + rect.Width(), m_rcEditor.bottom));
    }
}

void WStdBtnPropPage::OnOK() {
    // Without a window there are no controls to read, and the text stays as last set.
    if (m_hWnd) UpdateData(TRUE);
    if (m_pTarget) std::memcpy(m_pTarget, Edits().GetImage().data(), sizeof(ButtonImage));
    m_bImageChanged = Edits().IsChanged();
    if (m_bTextBelowImage) m_bTextMode = m_bSavedTextMode;
    CPropertyPage::OnOK();
}

// Where the page has both text and image there is no mode to switch, and the call just moves the
// focus. A null focus leaves it where it is.
void WStdBtnPropPage::SetTextMode(BOOL textMode, CWnd* focus) {
    if (!m_bTextBelowImage) {
        m_bTextMode = textMode;
        CheckDlgButton(m_hWnd, IDC_ZRVUI_EDITOR_TEXT_MODE, textMode ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(m_hWnd, IDC_ZRVUI_EDITOR_IMAGE_MODE, textMode ? BST_UNCHECKED : BST_CHECKED);
        RedrawPreview();
    }
    if (focus) focus->SetFocus();
}

void WStdBtnPropPage::OnTextModeClicked() {
    SetTextMode(TRUE, GetDlgItem(IDC_ZRVUI_EDITOR_TEXT_MODE));
}

void WStdBtnPropPage::OnImageModeClicked() {
    // The focus goes to the palette, so that a colour can be chosen straight away.
    SetTextMode(FALSE, m_pLeftPalette.get());
}

void WStdBtnPropPage::OnTextChanged() {
    if (!m_bSettingText) SetTextMode(TRUE, nullptr);
}

// Makes a colour current and shows it in both palettes. A palette passed in gets the highlight and
// also switches the page to image mode; with null, the highlight goes to whichever palette holds
// the colour. An index past the last colour wraps round.
void WStdBtnPropPage::SelectColor(BYTE index, const WColorPaletteWnd* palette) {
    m_byCurrentColor = static_cast<BYTE>(index % kButtonImageColors);
    m_crCurrentColor = m_pColorTable->GetColor(m_byCurrentColor);
    for (WColorPaletteWnd* each : {m_pLeftPalette.get(), m_pRightPalette.get()}) {
        // In a palette whose first colour is 12, colour 14 is cell 2. A result outside the palette
        // clears its selection.
        const int cell = m_byCurrentColor - each->GetFirstColor();
        const bool holds = cell >= 0 && cell < each->GetColorCount();
        if (each->m_hWnd) {
            each->SetSelectedCell(holds ? cell : kGridNoSelection, FALSE);
            each->SetHighlight(palette ? palette == each : holds);
            each->RepaintGrid();
        }
    }
    if (palette) SetTextMode(FALSE, nullptr);
}

void WStdBtnPropPage::AfterEdit() {
    m_bImageChanged = Edits().IsChanged();
}

// Painting pixels

CRect WStdBtnPropPage::GetCellRect(int pixel) const {
    // The rectangle is in the editor's own coordinates. With 16 pixels a row and cells of 9, pixel
    // 18 is in column 2 of row 1 and gives (18, 9) to (28, 19). The extra pixel makes neighbours
    // overlap by one line.
    const int side = GetCellSide();
    const CPoint topLeft(pixel % kSmallImageSide * side, pixel / kSmallImageSide * side);
    return {topLeft, CSize(side + 1, side + 1)};
}

void WStdBtnPropPage::RedrawEditor() {
    if (m_pEditor->m_hWnd) m_pEditor->Invalidate(FALSE);
    RedrawPreview();
}

void WStdBtnPropPage::RedrawCell(int pixel) {
    if (m_pEditor->m_hWnd) m_pEditor->InvalidateRect(GetCellRect(pixel), FALSE);
    RedrawPreview();
}

void WStdBtnPropPage::RedrawPreview() {
    if (m_wndPreview.m_hWnd) m_wndPreview.Invalidate(FALSE);
}

// The point is in the page's coordinates, hence the subtraction of the editor's corner.
// OnLButtonDown passes TRUE for the first pixel of a stroke, and OnMouseMove FALSE for those that
// follow.
void WStdBtnPropPage::PaintPixel(CPoint point, BOOL groupStart) {
    const int side = GetCellSide();
    // A side of zero would be divided by below. Points off the canvas are ignored, so a stroke may
    // leave it and come back.
    if (side <= 0 || !m_rcEditor.PtInRect(point)) return;
    // The clamp keeps a point in a leftover strip at the right or lower edge within the last
    // column or row.
    const int column = std::min(static_cast<int>(point.x - m_rcEditor.left) / side, kSmallImageSide - 1);
    const int row = std::min(static_cast<int>(point.y - m_rcEditor.top) / side, kSmallImageSide - 1);
    const int pixel = row * kSmallImageSide + column;
    if (Edits().Paint(pixel, m_byCurrentColor, groupStart)) {
        AfterEdit();
        RedrawCell(pixel);
    }
}

void WStdBtnPropPage::OnLButtonDown(UINT keys, CPoint point) {
    if (!m_rcEditor.PtInRect(point)) {
        CPropertyPage::OnLButtonDown(keys, point);
        return;
    }
    SetTextMode(FALSE, m_pLeftPalette.get());
    PaintPixel(point, TRUE);
    // With the capture the page keeps getting mouse moves outside its window, and also the release
    // that ends the stroke.
    SetCapture();
    m_bCapturing = TRUE;
}

void WStdBtnPropPage::OnLButtonUp(UINT keys, CPoint point) {
    // The flag is cleared before the capture is released, because releasing it calls
    // OnCaptureChanged. A capture that another window has taken meanwhile is left alone.
    if (std::exchange(m_bCapturing, FALSE) && GetCapture() == m_hWnd) ReleaseCapture();
    CPropertyPage::OnLButtonUp(keys, point);
}

void WStdBtnPropPage::OnMouseMove(UINT keys, CPoint point) {
    if (m_bCapturing && (keys & (MK_LBUTTON | MK_RBUTTON))) PaintPixel(point, FALSE);
    CPropertyPage::OnMouseMove(keys, point);
}

void WStdBtnPropPage::OnCaptureChanged(CWnd* next) {
    // The stroke also ends when the capture goes elsewhere without the button being released here.
    if (next != this) m_bCapturing = FALSE;
    CPropertyPage::OnCaptureChanged(next);
}

void WStdBtnPropPage::OnContextMenu(CWnd* window, CPoint point) {
    const CPoint client = ScreenToClient(point);
    // A point of (-1, -1) means that the menu was asked for from the keyboard. That case and
    // points off the canvas go to the base class.
    if (point == CPoint(-1, -1) || !m_rcEditor.PtInRect(client)) {
        CPropertyPage::OnContextMenu(window, point);
        return;
    }
    SetTextMode(FALSE, nullptr);
    const UniqueMenu menu = LoadResourceMenu(IDR_ZRVUI_EDITOR_MENU);
    const HMENU popup = GetSubMenu(menu, 0);
    if (!popup) return;
    EnableMenuItem(popup, ID_ZRVUI_EDITOR_UNDO, Edits().CanUndo() ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(popup, ID_ZRVUI_EDITOR_REDO, Edits().CanRedo() ? MF_ENABLED : MF_GRAYED);
    // The page owns the menu, so the chosen command comes back through its message map. The point
    // is still in screen coordinates, as this call wants it.
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
}

void WStdBtnPropPage::OnSysColorChange() {
    // The system's colours are the last four of the table, which the bitmap manager keeps up to date.
    static constexpr int kSystemColors[] = {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE,
                                            COLOR_BTNTEXT};
    if (m_byCurrentColor >= WTBBitmapManager::byINDEX_BTNSHADOW)
        m_crCurrentColor = GetSysColor(kSystemColors[m_byCurrentColor - WTBBitmapManager::byINDEX_BTNSHADOW]);
    // The table is rebuilt from the header before the palettes and the editor are repainted.
    if (m_pColorHeader) m_pColorTable = std::make_unique<WColorTable>(m_pColorHeader);
    for (WColorPaletteWnd* palette : {m_pLeftPalette.get(), m_pRightPalette.get()}) {
        if (palette->m_hWnd) palette->RepaintGrid();
    }
    RedrawEditor();
    CPropertyPage::OnSysColorChange();
}

// Moving over the canvas

void WStdBtnPropPage::UpdateScrollBars() {
    const std::pair<int, int> bars[] = {{IDC_ZRVUI_EDITOR_HSCROLL, Edits().GetHorizontalOffset()},
                                        {IDC_ZRVUI_EDITOR_VSCROLL, Edits().GetVerticalOffset()}};
    for (const auto& [id, offset] : bars) {
        const HWND bar = ::GetDlgItem(m_hWnd, id);
        if (!bar) continue;
        SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_POS, .nMax = ImageEdits::kMaxOffset};
        info.nPos = offset;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
        // Both arrows are enabled first to undo an earlier call; then the one that leads past the
        // end is disabled. At offset 0 that is the left or upper arrow.
        EnableScrollBar(bar, SB_CTL, ESB_ENABLE_BOTH);
        if (offset == 0) EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LTUP);
        if (offset == ImageEdits::kMaxOffset) EnableScrollBar(bar, SB_CTL, ESB_DISABLE_RTDN);
    }
}

// Turns a scroll bar message into a move of the image. An arrow or a click on the shaft moves it
// by one step. Dragging the thumb from 2 over 3 and 4 to 5 makes three moves with tracking set,
// and the end of the scroll then records a single one from 2 to 5.
void WStdBtnPropPage::Scroll(bool horizontal, UINT code, int position) {
    ImageEdits& edits = Edits();
    const int current = horizontal ? edits.GetHorizontalOffset() : edits.GetVerticalOffset();
    // Each direction has its own start, which is empty while its thumb is not being dragged.
    std::optional<int>& thumbStart = m_thumbStart[horizontal ? 0 : 1];
    std::optional<int> wanted;
    bool tracking = false;
    switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP: wanted = current - 1; break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN: wanted = current + 1; break;
        case SB_TOP: wanted = 0; break;
        case SB_BOTTOM: wanted = ImageEdits::kMaxOffset; break;
        case SB_THUMBTRACK:
            if (position == current) break;
            if (!thumbStart) thumbStart = current;
            wanted = position;
            tracking = true;
            break;
        case SB_ENDSCROLL:
            // Taking the start out also clears it, so the next drag notes its own.
            if (thumbStart) edits.RecordScroll(horizontal, *std::exchange(thumbStart, std::nullopt), current);
            break;
        default: break;
    }
    if (wanted && edits.Scroll(horizontal, *wanted, !tracking)) {
        AfterEdit();
        UpdateScrollBars();
        RedrawEditor();
    }
    // Scrolling counts as working on the image, even when it did not move.
    SetTextMode(FALSE, nullptr);
}

void WStdBtnPropPage::OnHScroll(UINT code, int position, CWnd* /*control*/) {
    Scroll(true, code, position);
}

void WStdBtnPropPage::OnVScroll(UINT code, int position, CWnd* /*control*/) {
    Scroll(false, code, position);
}

// Applies one value, where the target is a pixel or one of two special numbers for the offsets. A
// new offset shifts the whole picture and needs a full redraw; a pixel needs just its cell.
LRESULT WStdBtnPropPage::OnApplyValue(WPARAM target, LPARAM value) {
    const auto where = static_cast<int>(target);
    Edits().Apply(where, static_cast<WORD>(value));
    if (where == kVerticalOffsetTarget || where == kHorizontalOffsetTarget) {
        UpdateScrollBars();
        RedrawEditor();
    } else {
        RedrawCell(where);
    }
    return 0;
}

void WStdBtnPropPage::Undo() {
    // The steps go through OnApplyValue one by one. SendMessage returns after each is applied, so
    // AfterEdit sees the finished image.
    for (const ImageEditStep& step : Edits().Undo()) SendMessage(kMsgApplyValue, step.target, step.value);
    AfterEdit();
    RedrawEditor();
}

void WStdBtnPropPage::Redo() {
    // Takes the same path as Undo, with the steps that Redo hands out.
    for (const ImageEditStep& step : Edits().Redo()) SendMessage(kMsgApplyValue, step.target, step.value);
    AfterEdit();
    RedrawEditor();
}
