#include "zrvui/customize/shortcut_list.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "controls/ctrl_column_static_text.h"
#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "controls/tracking_plug_in.h"
#include "framework/app.h"
#include "framework/file_dialog.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr char kClassName[] = "WSCKViewDialog";
constexpr char kExportError[] = "An error occured during export";
constexpr int kCsvCells = 4;
// Rows that the grid is first made room for; it doubles from there.
constexpr size_t kFirstRows = 256;
constexpr int kMinColumnWidth = 10;
// The exported text's first size and its growth, in bytes.
constexpr int kExportCapacity = 2048;
constexpr int kExportStep = 1024;

// The titles of the host's string, one to a line.
std::vector<CString> SplitLines(const CString& text) {
    std::vector<CString> lines;
    int start = 0;
    for (int end = text.Find('\n'); end >= 0; end = text.Find('\n', start)) {
        lines.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.Mid(start));
    return lines;
}

// Byte by byte, case-sensitively.
int CompareCells(const CString& first, const CString& second) {
    return std::strcmp(first, second);
}

}  // namespace

BEGIN_MESSAGE_MAP(WSCKViewDialog, CDialog)
    ON_NOTIFY(kCtrlListHeaderClick, IDC_SCK_LIST_GRID, OnHeaderClick)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_SCK_LIST_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_SCK_LIST_EXPORT, OnExport)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(kMsgGetTrackingName, OnQueryClassName)
END_MESSAGE_MAP()

WSCKViewDialog::WSCKViewDialog(CWnd* parent)
    : WPlugInWindow<CDialog>(IDD_ZRVUI_SHORTCUT_LIST, parent), m_rowShortcuts(kFirstRows, nullptr) {
    WCtrlContainerList::Register();
}

WSCKViewDialog::~WSCKViewDialog() = default;

void WSCKViewDialog::_AddPlugIns() {
    WPlugInWindow<CDialog>::_AddPlugIns();
    AddPlugIn(std::make_unique<TrackDlgPlugIn>());
    AddPlugIn(std::make_unique<WPlugInHelp>(IDD_ZRVUI_SHORTCUT_LIST));
}

void WSCKViewDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDHELP, m_help);
    DDX_Control(exchange, IDOK, m_ok);
    DDX_Control(exchange, IDC_SCK_LIST_PRINT, m_print);
    DDX_Control(exchange, IDC_SCK_LIST_EXPORT, m_export);
}

BOOL WSCKViewDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME, SWP_FRAMECHANGED);
    FillGrid();
    const CRect client = GetClientRect();
    const CRect grid = ScreenToClient(m_grid.GetWindowRect());
    m_gridDistance = CSize(client.right - grid.right, client.bottom - grid.bottom);
    for (size_t index = 0; index < std::size(kMovingButtonIds); ++index) {
        const CWnd* button = GetDlgItem(kMovingButtonIds[index]);
        const CRect place = button ? ScreenToClient(button->GetWindowRect()) : CRect();
        m_buttonDistances[index] = CSize(client.right - place.left, client.bottom - place.top);
    }
    SortByColumn(0);
    m_initialized = TRUE;
    return result;
}

void WSCKViewDialog::AddColumns() {
    WSCKManager* keys = GetZrvUiData()->GetSckManager();
    const bool tables = keys && keys->AuxTableModesExist();
    std::vector<CString> titles = SplitLines(LoadResourceString(IDS_ZRVUI_SCK_LIST_TITLES));
    titles.resize(kMostColumns);
    if (!tables) titles.erase(titles.begin() + 1);
    const int count = static_cast<int>(titles.size());
    const int width = m_grid.m_hWnd ? m_grid.GetClientRect().Width() / count : 0;
    std::vector<CtrlColumnData> records(static_cast<size_t>(count));
    for (CtrlColumnData& record : records) {
        record.minWidth = kMinColumnWidth;
        record.width = width;
        record.construct = &WCtrlColumnStaticText::ConstructCol;
        record.rows = 0;
    }
    m_grid.AddColumns(records.data(), count);
    for (int index = 0; index < count; ++index) m_grid.GetColumn(index)->SetTitle(titles[index]);
}

void WSCKViewDialog::FillGrid() {
    if (!m_grid.m_hWnd && m_hWnd) m_grid.SubclassDlgItem(IDC_SCK_LIST_GRID, this);
    m_grid.RemoveAllColumns();
    AddColumns();
    m_rowShortcuts.assign(kFirstRows, nullptr);
    WSCKManager* keys = GetZrvUiData()->GetSckManager();
    WCustomizeMgr* commands = GetZrvUiData()->GetCustomizeMgr();
    if (!keys) return;
    const bool tables = m_grid.GetColumnCount() == kMostColumns;
    const int keyColumn = tables ? 2 : 1;
    CString tableName;
    CString command;
    CString description;
    UINT lastTable = 0;
    UINT lastCommand = 0;
    bool first = true;
    SCKPOSITION position;
    for (BOOL more = keys->GetSckStartPostion(position); more;) {
        WShortcutKey* key = nullptr;
        more = keys->GetNextSck(position, key);
        if (!key) continue;
        const UINT table = key->GetTableID();
        const UINT commandId = key->GetCommandID();
        if (first || table != lastTable) tableName = LoadResourceString(table);
        if (first || table != lastTable || commandId != lastCommand) {
            const WCommandInfo info = commands ? commands->GetCommandInformation(commandId) : WCommandInfo();
            // A dynamic command's name is its whole name; a master-menu text shows no mnemonic.
            const BOOL keepMnemonics = info.IsDynamicCmd();
            command = info.GetCategoryName(keepMnemonics) + " : " + info.GetCommandName(keepMnemonics);
            description = info.GetDescription();
        }
        first = false;
        lastTable = table;
        lastCommand = commandId;
        CString sequence;
        key->GetKeySequenceText(sequence);
        const int row = m_grid.AppendRow();
        m_grid.SetCellText(0, row, command);
        if (tables) m_grid.SetCellText(1, row, tableName);
        m_grid.SetCellText(keyColumn, row, sequence);
        m_grid.SetCellText(keyColumn + 1, row, description);
        // The row array grows with the grid.
        if (row >= static_cast<int>(m_rowShortcuts.size()))
            m_rowShortcuts.resize(static_cast<size_t>(row) * 2);
        m_rowShortcuts[static_cast<size_t>(row)] = key;
    }
}

void WSCKViewDialog::SwapRows(int first, int second) {
    m_grid.CopyRow(first, 0);
    m_grid.CopyRow(second, first);
    m_grid.CopyRow(0, second);
    if (first < static_cast<int>(m_rowShortcuts.size()) && second < static_cast<int>(m_rowShortcuts.size()))
        std::swap(m_rowShortcuts[static_cast<size_t>(first)], m_rowShortcuts[static_cast<size_t>(second)]);
}

void WSCKViewDialog::SortByColumn(int column) {
    if (column < 0 || column >= m_grid.GetColumnCount() || column >= kMostColumns) return;
    const BOOL descending = m_descending[column];
    m_descending[column] = !descending;
    // Row 0 is the swap space while the real rows stand at 1..n; the row array follows.
    m_grid.InsertRow(0);
    m_rowShortcuts.insert(m_rowShortcuts.begin(), nullptr);
    for (int last = m_grid.GetRowCount() - 1; last >= 2; --last) {
        bool swapped = false;
        for (int row = 2; row <= last; ++row) {
            int order = CompareCells(m_grid.GetCellText(column, row - 1), m_grid.GetCellText(column, row));
            if (descending) order = -order;
            if (order > 0) {
                SwapRows(row - 1, row);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    m_grid.DeleteRow(0);
    m_rowShortcuts.erase(m_rowShortcuts.begin());
    m_grid.Invalidate();
}

void WSCKViewDialog::WriteCsv(WStrBuf& out) {
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        for (int column = 0; column < kCsvCells; ++column) {
            const CString cell = m_grid.GetCellText(column, row);
            out.Append('"');
            for (int index = 0; index < cell.GetLength(); ++index) {
                if (cell[index] == '"') out.Append('"');
                out.Append(cell[index]);
            }
            out.Append("\",");
        }
        out.Append('\n');
    }
}

BOOL WSCKViewDialog::ExportTo(const char* path) {
    WStrBuf text(kExportCapacity, kExportStep);
    WriteCsv(text);
    std::FILE* file = std::fopen(path, "w");
    bool written = false;
    if (file) {
        const auto length = static_cast<size_t>(text.GetLength());
        written = std::fwrite(text.GetData(), 1, length, file) == length;
        // Flushed apart, since closing may not report a failed write of what was still buffered.
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
    }
    if (!written) ShowMessageBox(m_hWnd, kExportError, nullptr, MB_OK);
    return written;
}

void WSCKViewDialog::OnExport() {
    CFileDialog dialog(FALSE, "csv", "shortcuts.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dialog.DoModal() == IDOK) ExportTo(dialog.GetPathName());
}

void WSCKViewDialog::OnPrint() {
    WSckPrintDlg dialog(LoadResourceString(IDS_ZRVUI_SCK_PRINT_TITLE), &m_grid, this);
    dialog.DoModal();
}

void WSCKViewDialog::OnHeaderClick(NMHDR* header, LRESULT* result) {
    SortByColumn(reinterpret_cast<CtrlListNotify*>(header)->column);
    *result = 0;
}

void WSCKViewDialog::OnSize(UINT /*type*/, int width, int height) {
    Default();
    if (!m_initialized) return;
    HDWP batch = BeginDeferWindowPos(1 + static_cast<int>(std::size(kMovingButtonIds)));
    const CRect grid = ScreenToClient(m_grid.GetWindowRect());
    if (batch)
        batch =
            DeferWindowPos(batch, m_grid.m_hWnd, nullptr, 0, 0, width - m_gridDistance.cx - grid.left,
                           height - m_gridDistance.cy - grid.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (size_t index = 0; index < std::size(kMovingButtonIds) && batch; ++index) {
        if (const CWnd* button = GetDlgItem(kMovingButtonIds[index]))
            batch = DeferWindowPos(batch, button->m_hWnd, nullptr, width - m_buttonDistances[index].cx,
                                   height - m_buttonDistances[index].cy, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (batch) EndDeferWindowPos(batch);
    // The dialog erases the room it gained over whatever children painted there first.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// What's This for the control under the point; from the keyboard, for the window that has the focus.
void WSCKViewDialog::OnContextMenu(CWnd* window, CPoint screenPoint) {
    if (screenPoint == CPoint(-1, -1) && window) screenPoint = window->GetWindowRect().TopLeft();
    WPlugInHelp* help = GetPlugIn<WPlugInHelp>();
    if (!help || !help->ShowWhatsThis(this, screenPoint)) Default();
}

LRESULT WSCKViewDialog::OnQueryClassName(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(kClassName);
}
