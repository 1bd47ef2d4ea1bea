#include <utility>

#include "framework/app.h"
#include "framework/scoped.h"
#include "zrvui/customize/shortcut_list.h"

namespace {

constexpr DWORD kPrintFlags =
    PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_NOSELECTION;
// DrawText's tab length, in average characters, where a format gives none; and where a format gives one.
constexpr int kDefaultTabLength = 8;
constexpr int kTabLengthShift = 8;
constexpr UINT kTabLengthBits = 0xFF00U;
constexpr UINT kHeaderFormat = DT_CENTER | DT_SINGLELINE;
// Tab stops every 30 average characters.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (30 << kTabLengthShift);
constexpr int kCellsPerLine = 4;
constexpr int kTenthsOfAPointPerInch = 720;

// The printer of the print dialog.
class PrinterSurface : public WPrintSurface {
public:
    explicit PrinterSurface(HDC dc) : m_dc(dc) {}
    ~PrinterSurface() override { DeleteDC(m_dc); }
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    HDC GetDC() override { return m_dc; }
    CSize GetPageSize() override { return {GetDeviceCaps(m_dc, HORZRES), GetDeviceCaps(m_dc, VERTRES)}; }
    CSize GetPixelsPerInch() override {
        return {GetDeviceCaps(m_dc, LOGPIXELSX), GetDeviceCaps(m_dc, LOGPIXELSY)};
    }
    BOOL Reset(const DEVMODE& mode) override { return ResetDC(m_dc, &mode) != nullptr; }
    BOOL StartDoc(const char* name) override {
        DOCINFO info{.cbSize = sizeof(DOCINFO), .lpszDocName = name};
        return ::StartDoc(m_dc, &info) > 0;
    }
    BOOL StartPage() override { return ::StartPage(m_dc) > 0; }
    BOOL EndPage() override { return ::EndPage(m_dc) > 0; }
    BOOL EndDoc() override { return ::EndDoc(m_dc) > 0; }
    void AbortDoc() override { ::AbortDoc(m_dc); }

private:
    HDC m_dc;
};

// A font of so many tenths of a point for a device of `pixelsPerInch` vertically.
UniqueFont MakePointFont(const char* face, int tenths, int weight, int pixelsPerInch) {
    LOGFONT font{};
    font.lfHeight = -MulDiv(tenths, pixelsPerInch, kTenthsOfAPointPerInch);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return UniqueFont(CreateFontIndirect(&font));
}

// DrawText, where a format with DT_TABSTOP has the tab length in its second byte. That byte is given to the
// system apart, because not every implementation keeps it from the flags it shares bits with. `extra` are
// flags such as DT_CALCRECT, which such a format cannot hold.
int DrawFormatted(HDC dc, const CString& text, CRect& rect, UINT format, UINT extra = 0) {
    DRAWTEXTPARAMS params{.cbSize = sizeof(DRAWTEXTPARAMS), .iTabLength = kDefaultTabLength};
    if (format & DT_TABSTOP) {
        params.iTabLength = static_cast<int>((format & kTabLengthBits) >> kTabLengthShift);
        format &= ~kTabLengthBits;
    }
    format |= extra;
    CString copy = text;
    const int height = DrawTextEx(dc, copy.GetBuffer(), -1, &rect, format, &params);
    copy.ReleaseBuffer();
    return height;
}

// The height of one line of the text in the format, at the rectangle's width.
int MeasureFormatted(HDC dc, const CString& text, const CRect& place, UINT format) {
    CRect line(place.left, place.top, place.right, place.top);
    DrawFormatted(dc, text, line, format, DT_CALCRECT);
    return line.Height();
}

}  // namespace

WSckPrintDlg::WSckPrintDlg(const CString& title, WCtrlContainerList* grid, CWnd* parent)
    : CPrintDialog(FALSE, kPrintFlags, parent), m_title(title), m_grid(grid) {}

WSckPrintDlg::~WSckPrintDlg() = default;

INT_PTR WSckPrintDlg::DoModal() {
    const INT_PTR result = CPrintDialog::DoModal();
    if (result != IDOK) return result;
    const HDC dc = GetPrinterDC();
    if (!dc) return result;
    PrinterSurface printer(dc);
    Print(printer, GetDevMode());
    return result;
}

BOOL WSckPrintDlg::Print(WPrintSurface& surface, DEVMODE* mode) {
    m_devMode = mode;
    if (mode && mode->dmFields & DM_ORIENTATION && mode->dmOrientation == DMORIENT_PORTRAIT &&
        ShowMessageBox(GetOwner(), LoadResourceString(IDS_ZRVUI_SCK_PRINT_LANDSCAPE),
                       LoadResourceString(IDS_ZRVUI_SCK_PRINT_TITLE),
                       MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        mode->dmOrientation = DMORIENT_LANDSCAPE;
        surface.Reset(*mode);
    }
    m_printerDC = surface.GetDC();
    const BOOL printed = PrintPages(surface);
    m_printerDC = nullptr;
    return printed;
}

BOOL WSckPrintDlg::PrintPages(WPrintSurface& surface) {
    if (!surface.StartDoc(m_title)) return FALSE;
    const CSize page = surface.GetPageSize();
    const CSize perInch = surface.GetPixelsPerInch();
    m_pixelsPerInchY = perInch.cy;
    const int oldMapping = SetMapMode(m_printerDC, MM_TEXT);
    const auto fail = [&] {
        surface.AbortDoc();
        SetMapMode(m_printerDC, oldMapping);
        return FALSE;
    };
    ResetLines();
    if (!surface.StartPage()) return fail();
    int pageNumber = 1;
    const auto marginX = static_cast<int>(static_cast<float>(perInch.cx) * m_marginFactor);
    const auto marginY = static_cast<int>(static_cast<float>(perInch.cy) * m_marginFactor);
    const int width = page.cx - 2 * marginX;
    CRect position(marginX, marginY, marginX + width, marginY);
    const CRect clip(marginX, marginY, page.cx - marginX, page.cy - marginY);
    int footerHeight = 0;
    // A page's drawing stays inside its margins; the system resets the clip of each new page.
    const auto startPage = [&] {
        IntersectClipRect(m_printerDC, clip.left, clip.top, clip.right, clip.bottom);
        return PrintHeader(pageNumber, position, width, footerHeight);
    };
    if (!startPage()) return fail();
    CString text;
    UINT format = 0;
    HFONT font = nullptr;
    while (GetNextLine(text, format, font)) {
        const ScopedSelect select(m_printerDC, font);
        const CString measured = text.IsEmpty() ? CString(" ") : text;
        const int height = MeasureFormatted(m_printerDC, measured, CRect(0, 0, width, 0), format);
        if (position.top + height + footerHeight > page.cy - marginY) {
            if (!PrintFooter(pageNumber, position, width) || !surface.EndPage()) return fail();
            ++pageNumber;
            if (!surface.StartPage()) return fail();
            position = CRect(marginX, marginY, marginX + width, marginY);
            if (!startPage()) return fail();
        }
        const ScopedSelect again(m_printerDC, font);
        CRect target(position.left, position.top, position.left + width, position.top + height);
        if (!DrawFormatted(m_printerDC, measured, target, format)) return fail();
        position.top += height;
    }
    position.top = page.cy - marginY - footerHeight;
    if (!PrintFooter(pageNumber, position, width) || !surface.EndPage() || !surface.EndDoc()) return fail();
    SetMapMode(m_printerDC, oldMapping);
    return TRUE;
}

void WSckPrintDlg::CreateFonts() {
    if (std::exchange(m_fontsCreated, TRUE)) return;
    m_titleFont = MakePointFont("Arial", 140, FW_BOLD, m_pixelsPerInchY);
    m_bodyFont = MakePointFont("Arial", 100, FW_NORMAL, m_pixelsPerInchY);
}

void WSckPrintDlg::GetHeader(CString& text, int /*page*/, BOOL& footer, UINT& format, HFONT& font) {
    CreateFonts();
    text = m_title;
    format = kHeaderFormat;
    font = m_titleFont.Get();
    footer = TRUE;
}

BOOL WSckPrintDlg::GetNextLine(CString& text, UINT& format, HFONT& font) {
    if (!m_grid || m_nextRow >= m_grid->GetRowCount()) return FALSE;
    text.Empty();
    for (int column = 0; column < kCellsPerLine; ++column)
        text += m_grid->GetCellText(column, m_nextRow) + "\t";
    ++m_nextRow;
    format = kLineFormat;
    font = m_bodyFont.Get();
    return TRUE;
}

BOOL WSckPrintDlg::PrintHeader(int page, CRect& position, int width, int& footerHeight) {
    CString text;
    BOOL footer = FALSE;
    UINT format = 0;
    HFONT font = nullptr;
    GetHeader(text, page, footer, format, font);
    const ScopedSelect select(m_printerDC, font);
    if (!text.IsEmpty()) {
        const int height = MeasureFormatted(m_printerDC, text, CRect(0, 0, width, 0), format);
        CRect target(position.left, position.top, position.left + width, position.top + height);
        if (!DrawFormatted(m_printerDC, text, target, format)) return FALSE;
        position.top += 2 * height;
    }
    footerHeight = 0;
    if (footer) {
        // The format as it stands: near enough to the height of any page number.
        const ScopedSelect body(m_printerDC, m_bodyFont.Get());
        footerHeight = MeasureFormatted(m_printerDC, LoadResourceString(IDS_ZRVUI_SCK_PRINT_PAGE),
                                        CRect(0, 0, width, 0), kHeaderFormat);
    }
    return TRUE;
}

BOOL WSckPrintDlg::PrintFooter(int page, CRect& position, int width) {
    const CString text = FormatResourceString(IDS_ZRVUI_SCK_PRINT_PAGE, page);
    const ScopedSelect select(m_printerDC, m_bodyFont.Get());
    const int height = MeasureFormatted(m_printerDC, text, CRect(0, 0, width, 0), kHeaderFormat);
    CRect target(position.left, position.top, position.left + width, position.top + height);
    return DrawFormatted(m_printerDC, text, target, kHeaderFormat) != 0;
}
