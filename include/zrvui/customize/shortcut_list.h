// The list of every shortcut of every table, which the shortcut-key page's View All button opens: a grid of
// the command, the table (when the host has auxiliary tables), the key sequence and the description, sorted
// by clicking a column's title, which can be printed and exported as comma-separated text.
//
// WSCKViewDialog is run on the stack with DoModal; the print dialog it opens borrows its grid.
#pragma once

#include <iterator>
#include <vector>

#include "controls/ctrl_container_list.h"
#include "controls/plug_in.h"
#include "framework/dialog.h"
#include "framework/handle.h"
#include "framework/print_dialog.h"
#include "zrvui/api.h"
#include "zrvui/customize/shortcut_list_ids.h"

class WShortcutKey;

// A growable, zero-terminated 8-bit text. A write that cannot get the memory it needs is not done, and the
// buffer keeps what it had.
class ZRVUI_API WStrBuf : NonCopyable {
public:
    WStrBuf() : WStrBuf(64, 64) {}
    WStrBuf(int capacity, int step);
    ~WStrBuf();

    // A null text empties the buffer.
    BOOL Assign(const char* text);
    BOOL Append(char character);
    BOOL Append(const char* text);
    // 0 at and beyond the length.
    char GetAt(int index) const;
    // Makes room for `size` bytes, the final zero included.
    BOOL Grow(int size);

    int GetLength() const { return m_length; }
    int GetCapacity() const { return m_capacity; }
    const char* GetData() const { return m_data; }

private:
    BOOL Write(const char* text, int count);

    int m_capacity;
    int m_length = 0;
    int m_step;
    char* m_data;
};

// Where printed pages go: the printer, or anything else that draws pages on a DC of its own.
class ZRVUI_API WPrintSurface {
public:
    virtual ~WPrintSurface() = default;

    virtual HDC GetDC() = 0;
    // The printable area and the resolution, in device units.
    virtual CSize GetPageSize() = 0;
    virtual CSize GetPixelsPerInch() = 0;
    // Takes new settings, such as another orientation. FALSE when the device refuses them.
    virtual BOOL Reset(const DEVMODE& mode) = 0;
    virtual BOOL StartDoc(const char* name) = 0;
    virtual BOOL StartPage() = 0;
    virtual BOOL EndPage() = 0;
    virtual BOOL EndDoc() = 0;
    virtual void AbortDoc() = 0;
};

// The print dialog of the shortcut list, which then prints the grid's rows: a title on every page, the rows
// as lines of tab-aligned cells, and the page number at the foot.
class ZRVUI_API WSckPrintDlg : public CPrintDialog {
public:
    WSckPrintDlg(const CString& title, WCtrlContainerList* grid, CWnd* parent = nullptr);
    ~WSckPrintDlg() override;

    // Runs the dialog and prints on the chosen printer. Answers what the dialog answered.
    INT_PTR DoModal() override;
    virtual void ResetLines() { m_nextRow = 0; }
    // The title, with the format and the font to draw it in; `footer` says whether pages have a foot.
    virtual void GetHeader(CString& text, int page, BOOL& footer, UINT& format, HFONT& font);
    // The next row's cells, each followed by a tab. FALSE when every row is printed.
    virtual BOOL GetNextLine(CString& text, UINT& format, HFONT& font);

    // Prints on the surface; `mode` is the device's settings, which may be turned to landscape, or null.
    // FALSE when the printing failed or was refused. The dialog's owner owns the question about landscape,
    // so that the list can neither hide it nor print again while it is asked.
    BOOL Print(WPrintSurface& surface, DEVMODE* mode);

protected:
    BOOL PrintHeader(int page, CRect& position, int width, int& footerHeight);
    BOOL PrintFooter(int page, CRect& position, int width);
    void CreateFonts();

private:
    BOOL PrintPages(WPrintSurface& surface);

    float m_marginFactor = 1.0f;  // Margins of this many inches.
    CString m_title;
    HDC m_printerDC = nullptr;  // Borrowed from the surface while printing.
    DEVMODE* m_devMode = nullptr;
    WCtrlContainerList* m_grid;
    int m_nextRow = 0;
    BOOL m_fontsCreated = FALSE;
    UniqueFont m_titleFont;
    UniqueFont m_bodyFont;
    int m_pixelsPerInchY = 96;
};

class ZRVUI_API WSCKViewDialog : public WPlugInWindow<CDialog> {
public:
    explicit WSCKViewDialog(CWnd* parent);
    ~WSCKViewDialog() override;

    WCtrlContainerList& GetGrid() { return m_grid; }
    // The shortcut of each row, in row order.
    const std::vector<WShortcutKey*>& GetRowShortcuts() const { return m_rowShortcuts; }

    void FillGrid();
    // Sorts the rows by a column: ascending the first time for that column, then the other way each time.
    // The dialog sorts the first column as it opens, so the first click on that title sorts it descending.
    void SortByColumn(int column);
    void SwapRows(int first, int second);
    // Every row as four quoted cells, each followed by a comma, and a line feed.
    void WriteCsv(WStrBuf& out);
    // Writes the rows to the file; shows the error box and answers FALSE when that fails.
    BOOL ExportTo(const char* path);

protected:
    DECLARE_MESSAGE_MAP();

    void _AddPlugIns() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    void OnHeaderClick(NMHDR* header, LRESULT* result);
    void OnSize(UINT type, int width, int height);
    void OnPrint();
    void OnExport();
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnQueryClassName(WPARAM, LPARAM);

private:
    // Command, table, keys and description; the table's column is left out where the host has one table.
    static constexpr int kMostColumns = 4;
    // The buttons that keep their distance from the client area's bottom-right corner as the dialog sizes.
    static constexpr int kMovingButtonIds[] = {IDHELP, IDOK, IDC_SCK_LIST_PRINT, IDC_SCK_LIST_EXPORT};

    void AddColumns();

    WCtrlContainerList m_grid;
    CWnd m_help;
    CWnd m_ok;
    CWnd m_print;
    CWnd m_export;
    BOOL m_initialized = FALSE;
    std::vector<WShortcutKey*> m_rowShortcuts;
    // Distances of the grid's right-bottom corner and of each button's left-top corner from the client
    // area's bottom-right corner.
    CSize m_gridDistance;
    CSize m_buttonDistances[std::size(kMovingButtonIds)];
    BOOL m_descending[kMostColumns] = {};  // Per column: whether its next sort is descending.
};
