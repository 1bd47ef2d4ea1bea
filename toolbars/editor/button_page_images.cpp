// Drawing the page's pixels and preview, and the image as a whole: clear, copy, paste, import and reset.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "controls/pixel_image.h"
#include "controls/state_bitmap.h"
#include "controls/tracking_plug_in.h"
#include "framework/app.h"
#include "framework/dc.h"
#include "framework/exception.h"
#include "framework/module.h"
#include "toolbars/editor/bitmap_file.h"
#include "toolbars/editor/image_edits.h"
#include "zrvui/toolbars/image_editor.h"
#include "zrvui/toolbars/resources.h"

// After the system headers, which it needs.
#include <shellapi.h>

namespace {

constexpr int kPreviewButtonSide = 22;
constexpr int kPreviewGap = 10;
constexpr UINT kPreviewStates[] = {kButtonFramed | kButtonCentered,
                                   kButtonFramed | kButtonCentered | kButtonDisabled,
                                   kButtonFramed | kButtonCentered | kButtonChecked};

// Two pixels share a byte, so a row of 16 takes 8 bytes. That is a multiple of four, as the rows
// of a DIB must be, so Copy can move rows without padding.
constexpr int kRowBytes = kSmallImageSide / 2;
constexpr size_t kClipboardHeaderSize = sizeof(BITMAPINFOHEADER) + kButtonImageColors * sizeof(RGBQUAD);

// A picture's pixels as indices into the colour table.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;  // row by row from the top
};

// Takes every `width` / `side`-th pixel, so that the picture fills a square of `side` pixels.
PixelImage Shrink(const PixelImage& picture, int side) {
    const CSize size = picture.GetSize();
    PixelImage small(CSize(side, side));
    for (int y = 0; y < side; ++y) {
        // Width and height are scaled apart, so proportions are not kept. From a 40 x 8 picture
        // and a side of 16, column 15 takes 15 * 40 / 16 = 37, while rows 0 and 1 both take row 0.
        // As x and y stay below the side, the result stays inside the picture.
        for (int x = 0; x < side; ++x) small.Set(x, y, picture.Get(x * size.cx / side, y * size.cy / side));
    }
    return small;
}

// The pixels of a 16 x 16 clipboard picture of 4 bits a pixel in exactly the given colours, as Copy leaves
// it, as indices into those colours; nothing for any other picture.
std::optional<std::vector<BYTE>> ReadOwnCopy(HGLOBAL memory, const RGBQUAD* colors) {
    const SIZE_T size = memory ? GlobalSize(memory) : 0;
    // The size covers header, colour table and pixels together, so the reads below stay inside the
    // block. A null handle counts as size 0 and ends here too.
    if (size < kClipboardHeaderSize + sizeof(ButtonImage)) return std::nullopt;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(memory));
    if (!bytes) return std::nullopt;
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bytes, sizeof header);
    std::optional<std::vector<BYTE>> pixels;
    // A biClrUsed of 0 means the full table for the bit depth. The colour tables have to match
    // byte for byte, because the indices are handed on as they are and would mean other colours
    // under another table.
    const bool ours = header.biSize == sizeof header && header.biWidth == kSmallImageSide &&
                      std::abs(header.biHeight) == kSmallImageSide && header.biPlanes == 1 &&
                      header.biBitCount == 4 && header.biCompression == BI_RGB &&
                      (header.biClrUsed == 0 || header.biClrUsed == kButtonImageColors) &&
                      std::memcmp(bytes + sizeof header, colors, kButtonImageColors * sizeof(RGBQUAD)) == 0;
    if (ours) {
        pixels.emplace();
        const BYTE* rows = bytes + kClipboardHeaderSize;
        for (int y = 0; y < kSmallImageSide; ++y) {
            // A positive height means that the bottom row is stored first: picture row 0 is then
            // read from stored row 15. With a negative height the rows already run from the top.
            const int row = header.biHeight > 0 ? kSmallImageSide - 1 - y : y;
            for (int x = 0; x < kSmallImageSide; ++x)
                pixels->push_back(WTBBitmapManager::GetPalette(row * kSmallImageSide + x, rows));
        }
    }
    GlobalUnlock(memory);
    return pixels;
}

}  // namespace

// A resource of "Title", a line feed and "Body" gives the caption "Title" and the text "Body";
// later line feeds stay in the text. Without a line feed both results are empty, and
// ShowHostMessage would show a bare box.
void WStdBtnPropPage::SplitResourceString(const CString& resource, CString& caption, CString& text) {
    const std::string_view whole(resource);
    const size_t lineFeed = whole.find('\n');
    if (lineFeed == std::string_view::npos) {
        caption = text = "";
        return;
    }
    caption = CString(whole.substr(0, lineFeed));
    text = CString(whole.substr(lineFeed + 1));
}

int WStdBtnPropPage::ShowHostMessage(UINT id, UINT type) {
    CString caption;
    CString text;
    SplitResourceString(LoadResourceString(id), caption, text);
    return ShowMessageBox(m_hWnd, text, caption, type);
}

// Drawing

void WStdBtnPropPage::DrawGrid(CDC& dc) {
    const int side = GetCellSide();
    const CSize size = m_rcEditor.Size();
    if (side <= 0 || !m_pEdits) return;
    CBufferedDC buffer(dc, CRect(CPoint(), size));
    for (int pixel = 0; pixel < kSmallImageSide * kSmallImageSide; ++pixel)
        buffer.FillSolidRect(GetCellRect(pixel), m_pColorTable->GetColor(Edits().GetPixel(pixel)));
    const COLORREF black = RGB(0, 0, 0);
    for (int line = 0; line <= kSmallImageSide; ++line) {
        // With a side of 10 and a width of 160 the last line would fall at 160, just outside, so
        // it is pulled back to 159. The same position serves the vertical and the horizontal line,
        // which relies on the editor being square.
        const int at = std::min(line * side, static_cast<int>(size.cx) - 1);
        buffer.FillSolidRect(CRect(at, 0, at + 1, size.cy), black);
        buffer.FillSolidRect(CRect(0, at, size.cx, at + 1), black);
    }
}

void WStdBtnPropPage::DrawPreview(CDC& dc, const CRect& area) {
    dc.FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
    if (!m_pEdits) return;
    PixelImage image(CSize(kSmallImageSide, kSmallImageSide));
    for (int pixel = 0; pixel < kSmallImageSide * kSmallImageSide; ++pixel) {
        image.Set(pixel % kSmallImageSide, pixel / kSmallImageSide,
                  m_pColorTable->GetColor(Edits().GetPixel(pixel)));
    }
    WStateBitmap bitmap;
    bitmap.Initialize(std::move(image));
    CRect button(area.TopLeft(), CSize(kPreviewButtonSide, kPreviewButtonSide));
    for (const UINT state : kPreviewStates) {
        bitmap.Draw(dc, button, CRect(0, 0, kSmallImageSide, kSmallImageSide), state | m_nFlatStyle);
        button.OffsetRect(kPreviewButtonSide + kPreviewGap, 0);
    }
}

// The image as a whole

void WStdBtnPropPage::Clear() {
    // The question comes up just when there are changes to lose: clearing drops the undo records
    // as well, so the image could not be brought back.
    if (m_bImageChanged &&
        ShowHostMessage(IDS_ZRVUI_EDITOR_CLEAR_CHANGED, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    Edits().Clear(GetFaceIndex());
    AfterEdit();
    UpdateScrollBars();
    RedrawEditor();
}

void WStdBtnPropPage::Copy() {
    // The handle frees the block on leaving the function unless it is released, which covers a
    // clipboard that cannot be opened or refuses the data. The block is moveable because
    // SetClipboardData asks for that.
    UniqueHandle<HGLOBAL, CloseWith<GlobalFree>> memory(GlobalAlloc(
        GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, kClipboardHeaderSize + sizeof(ButtonImage)));
    if (!memory) throw CMemoryException();

    if (auto* bytes = static_cast<BYTE*>(GlobalLock(memory))) {
        BITMAPINFOHEADER header = m_pColorHeader->bmiHeader;
        header.biHeight = kSmallImageSide;  // bottom-up, as the clipboard expects
        header.biSizeImage = sizeof(ButtonImage);
        std::memcpy(bytes, &header, sizeof header);
        std::memcpy(bytes + sizeof header, m_pColorHeader->bmiColors, kButtonImageColors * sizeof(RGBQUAD));
        const ButtonImage& image = Edits().GetImage();
        // The image holds its top row first and the DIB its bottom row, so row 0 of the block
        // takes row 15 of the image.
        for (int row = 0; row < kSmallImageSide; ++row) {
            std::memcpy(bytes + kClipboardHeaderSize + row * kRowBytes,
                        image.data() + (kSmallImageSide - 1 - row) * kRowBytes, kRowBytes);
        }
        GlobalUnlock(memory);
    }

    bool copied = false;
    if (OpenClipboard(m_hWnd)) {
        // Emptying the clipboard makes this window its owner, so it comes before setting the data.
        // Once SetClipboardData succeeds the system owns the block, and freeing it here would
        // destroy the clipboard's content.
        if (EmptyClipboard() && SetClipboardData(CF_DIB, memory)) {
            memory.Release();  // the clipboard's now
            copied = true;
        }
        CloseClipboard();
    }
    if (!copied) ShowHostMessage(IDS_ZRVUI_EDITOR_COPY_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

void WStdBtnPropPage::Paste() {
    if (m_bImageChanged &&
        ShowHostMessage(IDS_ZRVUI_EDITOR_PASTE_CHANGED, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // Read at once, so that the clipboard is not held while the user is asked how to take the picture.
    PixelImage picture;
    std::optional<std::vector<BYTE>> ownCopy;
    if (OpenClipboard(m_hWnd)) {
        // What Copy left there keeps the places of colours that look the same, such as the fixed black and
        // the system's text colour, which the picture's colours alone cannot tell apart.
        if (IsClipboardFormatAvailable(CF_DIB))
            ownCopy = ReadOwnCopy(GetClipboardData(CF_DIB), m_pColorHeader->bmiColors);
        // Windows can make a CF_BITMAP from a DIB, so a picture that ReadOwnCopy turns down can
        // still arrive here, to be matched by colour in ImportPicture.
        if (const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)); bitmap && !ownCopy)
            picture = PixelImage::FromBitmap(bitmap);
        CloseClipboard();
    }
    if (ownCopy) {
        Edits().PlaceInImage(*ownCopy, kSmallImageSide, kSmallImageSide, GetFaceIndex());
        AfterEdit();
        UpdateScrollBars();
        RedrawEditor();
        return;
    }
    if (picture.IsEmpty()) {
        ShowHostMessage(IDS_ZRVUI_EDITOR_NOTHING_TO_PASTE, MB_OK | MB_ICONINFORMATION);
        return;
    }
    ImportPicture(picture);
}

void WStdBtnPropPage::LoadBitmapFile(const char* path) {
    const UniqueBitmap bitmap = ::LoadBitmapFile(path);
    const PixelImage picture = bitmap ? PixelImage::FromBitmap(bitmap) : PixelImage();
    if (picture.IsEmpty()) {
        ShowHostMessage(IDS_ZRVUI_EDITOR_BAD_FILE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ImportPicture(picture);
}

void WStdBtnPropPage::ImportBitmap(HBITMAP bitmap) {
    const PixelImage picture = PixelImage::FromBitmap(bitmap);
    if (!picture.IsEmpty()) ImportPicture(picture);
}

void WStdBtnPropPage::ImportPicture(const PixelImage& original) {
    const CSize size = original.GetSize();
    bool intoCanvas = false;
    bool shrink = false;
    if (size.cx > ImageEdits::kCanvasSide || size.cy > ImageEdits::kCanvasSide || size.cx > kSmallImageSide ||
        size.cy > kSmallImageSide) {
        const bool veryLarge = size.cx > ImageEdits::kCanvasSide || size.cy > ImageEdits::kCanvasSide;
        // Yes shrinks the picture to the button's size, No puts it on the canvas at full size,
        // where what lies beyond the canvas is cut off, and Cancel leaves before the image is
        // touched. A picture of at most 16 x 16 goes straight into the image without a question.
        switch (ShowHostMessage(veryLarge ? IDS_ZRVUI_EDITOR_VERY_LARGE : IDS_ZRVUI_EDITOR_LARGE,
                                MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES: shrink = true; break;
            case IDNO: intoCanvas = true; break;
            default: return;
        }
    }

    const PixelImage picture = shrink ? Shrink(original, kSmallImageSide) : PixelImage();
    const PixelImage& source = shrink ? picture : original;
    IndexedPicture indexed{source.GetSize().cx, source.GetSize().cy, {}};
    indexed.pixels.reserve(static_cast<size_t>(indexed.width) * indexed.height);
    for (int y = 0; y < indexed.height; ++y) {
        for (int x = 0; x < indexed.width; ++x)
            indexed.pixels.push_back(m_pColorTable->GetNearestIndex(source.Get(x, y)));
    }

    const BYTE face = GetFaceIndex();
    if (intoCanvas) {
        Edits().PlaceInCanvas(indexed.pixels, indexed.width, indexed.height, face);
    } else {
        Edits().PlaceInImage(indexed.pixels, indexed.width, indexed.height, face);
    }
    AfterEdit();
    UpdateScrollBars();
    RedrawEditor();
}

void WStdBtnPropPage::Reset() {
    if (ShowHostMessage(IDS_ZRVUI_EDITOR_RESET, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    m_strText = m_strDefaultText;
    if (m_hWnd) {
        // The flag is TRUE while SetDlgItemText runs, which covers notifications that the control
        // sends during the call.
        const ScopedValue setting(m_bSettingText, TRUE);
        SetDlgItemText(m_hWnd, IDC_ZRVUI_EDITOR_TEXT, m_strText);
    }
    // The undo records go as well, so a reset cannot be taken back with Undo.
    Edits().Reset(*m_defaultImage, GetFaceIndex());
    m_bReset = TRUE;
    AfterEdit();
    UpdateScrollBars();
    RedrawEditor();
}

// The page's helpers

IMPLEMENT_DYNAMIC(WTBItemPropSheet, CPropertySheet);

BEGIN_MESSAGE_MAP(WTBItemPropSheet, CPropertySheet)
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(kMsgGetTrackingName, OnGetTrackingName)
END_MESSAGE_MAP()

WTBItemPropSheet::WTBItemPropSheet(UINT captionId, CWnd* parent, UINT firstPage)
    : WPlugInWindow<CPropertySheet>(captionId, parent, firstPage) {}

void WTBItemPropSheet::_AddPlugIns() {
    WPlugInWindow<CPropertySheet>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInSheetHelp>(1));
    AddPlugIn(std::make_unique<TrackPSheetPlugIn>());
}

// What's This for the control under the pointer on the page.
void WTBItemPropSheet::OnContextMenu(CWnd* /*window*/, CPoint point) {
    WPlugInSheetHelp* help = GetPlugIn<WPlugInSheetHelp>();
    if (!help || !help->ShowSheetWhatsThis(this, point))
        DefWindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(point.x, point.y));
}

// Only top-level windows hear of it from the system.
void WTBItemPropSheet::OnSysColorChange() {
    Default();
    SendMessageToDescendants(WM_SYSCOLORCHANGE);
}

LRESULT WTBItemPropSheet::OnGetTrackingName(WPARAM wParam, LPARAM) {
    if (auto* answer = reinterpret_cast<int*>(wParam)) *answer = 0;
    return reinterpret_cast<LRESULT>(kTrackingName);
}

// Keeps the pointer to the header, not a copy, so the header has to outlive the table. The palette
// is a snapshot: colours changed in the header later show in GetColor but not in GetNearestIndex.
// The constructor throws if it cannot create the palette.
WColorTable::WColorTable(const BITMAPINFO* header, int colors) : m_header(header), m_colors(colors) {
    std::vector<BYTE> memory(sizeof(LOGPALETTE) + colors * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(memory.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(colors);
    for (int index = 0; index < colors; ++index) {
        const RGBQUAD& color = header->bmiColors[index];
        // RGBQUAD starts with blue and PALETTEENTRY with red, so the parts are copied by name, not
        // as a block.
        palette->palPalEntry[index] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    }
    m_palette.Reset(CreatePalette(palette));
    if (!m_palette) throw CResourceException();
}

COLORREF WColorTable::GetColor(int index) const {
    if (index < 0 || index >= m_colors) return 0;
    const RGBQUAD& color = m_header->bmiColors[index];
    return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue);
}

// The lowest index wins when several entries have the same colour. A colour that is not in the
// table gives 0, which looks the same as a match at index 0.
BYTE WColorTable::GetIndexOfColor(COLORREF color) const {
    for (int index = 0; index < m_colors; ++index) {
        if (GetColor(index) == color) return static_cast<BYTE>(index);
    }
    return 0;
}

BYTE WColorTable::GetNearestIndex(COLORREF color) const {
    // The mask clears the top byte, which in a COLORREF can select a palette index instead of a
    // colour. On failure the call returns CLR_INVALID, which lies beyond the table and so becomes
    // 0.
    const UINT index = GetNearestPaletteIndex(m_palette, color & 0xFFFFFF);
    return index < static_cast<UINT>(m_colors) ? static_cast<BYTE>(index) : 0;
}

BEGIN_MESSAGE_MAP(WColorPaletteWnd, WGridPickerCtrl)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void WColorPaletteWnd::PaintGridCell(CDC& dc, int index, const CRect& rect) {
    dc.FillSolidRect(rect, m_page.GetColorOf(GetFirstColor() + index));
}

void WColorPaletteWnd::GPNSelEndOk() {
    const int cell = GetSelectedCellIndex();
    // Cells count from this window's first colour: if that were 8, cell 3 would select colour 11.
    // A negative cell selects nothing.
    if (cell >= 0) m_page.SelectColor(static_cast<BYTE>(GetFirstColor() + cell), this);
}

void WColorPaletteWnd::OnContextMenu(CWnd* window, CPoint point) {
    GetParent()->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window ? window->m_hWnd : m_hWnd),
                             MAKELPARAM(point.x, point.y));
}

BEGIN_MESSAGE_MAP(WBitmapEditorWnd, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_DROPFILES, OnDropFiles)
END_MESSAGE_MAP()

void WBitmapEditorWnd::OnPaint() {
    CPaintDC dc(this);
    m_page.DrawGrid(dc);
}

LRESULT WBitmapEditorWnd::OnDropFiles(WPARAM wParam, LPARAM) {
    const auto drop = reinterpret_cast<HDROP>(wParam);
    CString path;
    // The index 0xFFFFFFFF asks for the number of files; just the first is taken. The length
    // returned leaves out the closing zero, so the buffer size is given as one more, and that zero
    // lands on the string's own terminator.
    if (DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
        std::string name(DragQueryFile(drop, 0, nullptr, 0), '\0');
        DragQueryFile(drop, 0, name.data(), static_cast<UINT>(name.size() + 1));
        path = name.c_str();
    }
    // The path has been copied by now, so the drop can be released before LoadBitmapFile, which
    // may wait on a message box.
    DragFinish(drop);
    if (!path.IsEmpty()) m_page.LoadBitmapFile(path);
    return 0;
}

BEGIN_MESSAGE_MAP(WBtnPreviewArea, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void WBtnPreviewArea::OnPaint() {
    // CPaintDC is made even without a page, because it marks the area as painted; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_page) m_page->DrawPreview(dc, GetClientRect());
}
