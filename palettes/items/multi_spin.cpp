// The multi-spin editor: its values, its columns, its window and its bar item.
#include "zrvui/palettes/multi_spin.h"

#include <algorithm>

#include "controls/appearance_plug_in.h"
#include "framework/dc.h"
#include "framework/thread.h"
#include "utilities/units.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kRowHeight = 18;
constexpr UINT kFirstSpinId = 2000;
constexpr int kSharedUnit = kUnitInches;  // What the values share at first.
constexpr DWORD kValueSpinStyle = kSpinUnitMenu | kSpinNoTabStop | kSpinNoArrows;
constexpr DWORD kColumnAtEnd = kColumnRight;
constexpr DWORD kSideColumn = kColumnRight | kColumnFixed;
constexpr int kUnitMinimum = 40;  // What the unit column counts towards the item's least length.
// The least and the first widths of a value's column and of the shared unit's column.
constexpr int kValueLeastWidth = 20;
constexpr int kValueWidth = 50;
constexpr int kUnitLeastWidth = 20;
constexpr int kUnitWidth = 30;

UINT AlignmentOf(DWORD columnStyle) {
    if (columnStyle & kColumnRight) return DT_RIGHT;
    return columnStyle & kColumnCentered ? DT_CENTER : DT_LEFT;
}

void DrawCellText(CDC& dc, const CString& text, CRect cell, DWORD columnStyle) {
    cell.DeflateRect(1, 1);
    cell.OffsetRect(1, 0);
    DrawTextA(dc, text, -1, cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignmentOf(columnStyle));
}

bool HasFocusIn(const CWnd& window) {
    const HWND focus = ::GetFocus();
    return focus && (focus == window.m_hWnd || ::IsChild(window.m_hWnd, focus));
}

}  // namespace

// WMultiSpinCtrlDataSrc

WMultiSpinCtrlDataSrc::WMultiSpinCtrlDataSrc(UINT count) : m_entries(count) {}

BOOL WMultiSpinCtrlDataSrc::GetSpinData(UINT index, WMultiSpinData& data) const {
    if (index < 1 || index > GetCount()) return FALSE;
    data = m_entries[index - 1];
    if (m_commonUnit != -1) data.m_nUnit = m_commonUnit;
    return TRUE;
}

BOOL WMultiSpinCtrlDataSrc::SetSpinData(UINT index, const WMultiSpinData& data) {
    if (index < 1 || index > GetCount()) return FALSE;
    m_entries[index - 1].m_dValue = data.m_dValue;
    (m_commonUnit != -1 ? m_commonUnit : m_entries[index - 1].m_nUnit) = data.m_nUnit;
    return TRUE;
}

void WMultiSpinCtrlDataSrc::SetCommonUnit(BOOL on, int unit) {
    m_commonUnit = on ? unit : -1;
}

// WLinkedSpinCtrl

IMPLEMENT_DYNAMIC(WLinkedSpinCtrl, WUnitSpinBase);

BEGIN_MESSAGE_MAP(WLinkedSpinCtrl, WUnitSpinBase)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL WLinkedSpinCtrl::PreCreateWindow(CREATESTRUCT& create) {
    if (!WUnitSpinBase::PreCreateWindow(create)) return FALSE;
    create.dwExStyle &= ~WS_EX_CLIENTEDGE;
    create.style |= WS_BORDER;
    return TRUE;
}

void WLinkedSpinCtrl::WriteEntry() {
    if (WMultiSpinCtrlDataSrc* source = Source()) source->SetSpinData(m_entry, {GetValue(), GetUnit()});
}

BOOL WLinkedSpinCtrl::Initialize(double minimum, double maximum, double value, const int* units,
                                 int unitCount, double increment, int unit, double origin, double scale) {
    if (!WUnitSpinBase::Initialize(minimum, maximum, value, units, unitCount, increment, unit, origin, scale))
        return FALSE;
    UpdateDataSrc(WMultiSpinCtrlDataSrc::kValueChanged);
    UpdateDataSrc(WMultiSpinCtrlDataSrc::kUnitChanged);
    return TRUE;
}

BOOL WLinkedSpinCtrl::SetValue(double value, int unit) {
    if (!WUnitSpinBase::SetValue(value, unit)) return FALSE;
    UpdateDataSrc(WMultiSpinCtrlDataSrc::kValueChanged);
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->Invalidate(FALSE);
    return TRUE;
}

void WLinkedSpinCtrl::OnSCNChanged() {
    const Watch<WLinkedSpinCtrl> self(this);
    WUnitSpinBase::OnSCNChanged();
    if (self) UpdateDataSrc(WMultiSpinCtrlDataSrc::kValueChanged);
}

void WLinkedSpinCtrl::OnSCNUnitChanged() {
    const Watch<WLinkedSpinCtrl> self(this);
    WUnitSpinBase::OnSCNUnitChanged();
    if (self) UpdateDataSrc(WMultiSpinCtrlDataSrc::kUnitChanged);
}

BOOL WLinkedSpinCtrl::UpdateView(DWORD hint) {
    WMultiSpinData data;
    if (IsUpdateInProgress() || !Source() || !Source()->GetSpinData(m_entry, data)) return TRUE;
    if (hint == WMultiSpinCtrlDataSrc::kValueChanged && data.m_dValue != GetValue()) {
        SetValue(data.m_dValue);
    } else if (hint == WMultiSpinCtrlDataSrc::kUnitChanged && data.m_nUnit != GetUnit()) {
        // The value stays the same length, and the entry takes it in the new unit.
        SetUnit(data.m_nUnit);
        Source()->SetSpinData(m_entry, {GetValue(), GetUnit()});
    }
    return TRUE;
}

BOOL WLinkedSpinCtrl::UpdateDataSrc(DWORD hint) {
    WriteEntry();
    return WLinkCtrlDataView::UpdateDataSrc(hint);
}

void WLinkedSpinCtrl::OnKillFocus(CWnd* next) {
    if (const HWND parent = ::GetParent(m_hWnd))
        ::RedrawWindow(parent, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    WUnitSpinBase::OnKillFocus(next);
}

// WMultiSpinCtrlCol

WMultiSpinCtrlCol::~WMultiSpinCtrlCol() {
    delete m_spin;
}

WCtrlColumn* WMultiSpinCtrlCol::ConstructCol() {
    return new (std::nothrow) WMultiSpinCtrlCol;
}

WCtrlColumn* WTBMultiSpinCtrlCol::ConstructCol() {
    return new (std::nothrow) WTBMultiSpinCtrlCol;
}

WMultiSpinCtrlWnd* WMultiSpinCtrlCol::Window() const {
    return dynamic_cast<WMultiSpinCtrlWnd*>(GetContainer());
}

void WMultiSpinCtrlCol::Initialize(const CtrlColumnData& data) {
    WCtrlColumn::Initialize(data);
    m_rowHeight = kRowHeight;
    m_source = static_cast<WMultiSpinCtrlDataSrc*>(data.data);
}

WLinkedSpinCtrl* WMultiSpinCtrlCol::CreateSpinCtrl() {
    return new (std::nothrow) WLinkedSpinCtrl(m_source);
}

void WMultiSpinCtrlCol::CreateControl() {
    WMultiSpinCtrlWnd* window = Window();
    if (!m_spin && window && window->m_hWnd) {
        m_spin = CreateSpinCtrl();
        if (m_spin) {
            m_spin->SetEntryIndex(window->TakeEntryIndex());
            const CRect rect(0, 0, GetWidth(), m_rowHeight);
            if (!m_spin->Create(GetStyle(), rect, window, kFirstSpinId + GetIndex())) {
                // The cell stays empty.
                delete m_spin;
                m_spin = nullptr;
            }
        }
    }
    WCtrlColumn::CreateControl();
}

void WMultiSpinCtrlCol::DrawRow(CDC& dc, int /*row*/, const CRect& cell) {
    if (m_spin && m_spin->m_hWnd) DrawCellText(dc, m_spin->GetWindowText(), cell, GetColumnStyle());
}

int WMultiSpinCtrlCol::BeginEditRow(int row, CPoint origin) {
    WCtrlContainerList* container = GetContainer();
    if (!m_spin || !m_spin->m_hWnd || !container) return 1;
    m_editRow = row;
    Notify(kCtrlListBeginEdit, row, m_spin->m_hWnd, m_spin->GetDlgCtrlID());

    CSize size(GetWidth(), m_rowHeight);
    const DWORD style = container->GetStyle();
    if (style & kCtrlListRowLines) --size.cy;
    if (style & kCtrlListColumnLines && !(GetColumnStyle() & kColumnAtEnd)) ++size.cx;
    CRect place(origin, size);
    place.DeflateRect(2, 2);
    m_spin->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_spin->SetFocus();
    m_spin->SetSel(0, -1);
    MarkEditing(row);
    return 0;
}

void WMultiSpinCtrlCol::EndEditRow(BOOL accept) {
    if (m_spin && m_spin->m_hWnd) {
        if (accept) {
            m_spin->Validate(FALSE);
        } else {
            m_spin->RefreshSpinCtrl();
        }
    }
    m_editRow = -1;
    WCtrlColumn::EndEditRow(accept);
}

BOOL WMultiSpinCtrlCol::OnCtrlColContextMenu(CPoint point) {
    WCtrlContainerList* container = GetContainer();
    int column = -1;
    int row = -1;
    if (!container || !container->GetCellFromPoint(container->ScreenToClient(point), column, row))
        return FALSE;
    container->SelectCell(column, row);
    container->EditCell(column, row);
    if (m_spin && m_spin->m_hWnd)
        m_spin->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_spin->m_hWnd),
                            MAKELPARAM(point.x, point.y));
    return TRUE;
}

// WMultiSpinCtrlUnitCol

WCtrlColumn* WMultiSpinCtrlUnitCol::ConstructCol() {
    return new (std::nothrow) WMultiSpinCtrlUnitCol;
}

void WMultiSpinCtrlUnitCol::Initialize(const CtrlColumnData& data) {
    WCtrlColumn::Initialize(data);
    SetDataSource(static_cast<WMultiSpinCtrlDataSrc*>(data.data));
    m_rowHeight = kRowHeight;
}

CString WMultiSpinCtrlUnitCol::UnitText() const {
    const auto* source = static_cast<const WMultiSpinCtrlDataSrc*>(GetDataSource());
    WMultiSpinData first;
    if (!source || !source->GetSpinData(1, first)) return "";
    return UNITGetUnitAsString(first.m_nUnit, kUnitAbbreviation);
}

void WMultiSpinCtrlUnitCol::DrawRow(CDC& dc, int /*row*/, const CRect& cell) {
    DrawCellText(dc, UnitText(), cell, GetColumnStyle());
}

int WMultiSpinCtrlUnitCol::GetMinWidth() {
    WCtrlContainerList* container = GetContainer();
    if (!container || !container->m_hWnd) return WCtrlColumn::GetMinWidth();
    const CClientDC dc(container);
    const ScopedSelect font(dc, container->GetFont());
    const int width = dc.GetTextExtent(UnitText().Str()).cx * 3 / 2;
    SetWidth(width);
    return width;
}

BOOL WMultiSpinCtrlUnitCol::UpdateView(DWORD hint) {
    WCtrlContainerList* container = GetContainer();
    if (hint == WMultiSpinCtrlDataSrc::kUnitChanged && !IsUpdateInProgress() && container &&
        container->m_hWnd)
        container->Invalidate();
    return TRUE;
}

// WSpinnerCol

WCtrlColumn* WSpinnerCol::ConstructCol() {
    return new (std::nothrow) WSpinnerCol;
}

void WSpinnerCol::Place(const CRect& cell) {
    CRect rect = cell;
    rect.DeflateRect(1, 1);
    m_spinner.RecalcRect(rect, TRUE);
}

void WSpinnerCol::Initialize(const CtrlColumnData& data) {
    WCtrlColumn::Initialize(data);
    if (GetContainer()) Place(GetContainer()->GetCellRect(GetIndex(), 0));
}

void WSpinnerCol::CreateControl() {
    // The arrows are no window; the list hears of them all the same.
    WCtrlColumn::CreateControl();
}

void WSpinnerCol::DrawRow(CDC& dc, int /*row*/, const CRect& cell) {
    WCtrlContainerList* container = GetContainer();
    if (!container) return;
    Place(cell);
    m_spinner.Draw(dc, kSpinnerAll, SpinnerLook::Of(*container), TRUE);
    m_drawn = 1;
}

BOOL WSpinnerCol::OnCtrlColLButtonDown(UINT /*flags*/, CPoint point, int /*row*/) {
    WCtrlContainerList* container = GetContainer();
    if (container && !HasFocusIn(*container)) container->SetFocus();
    m_spinner.OnLButtonDown(m_spinner.HitTest(point));
    return TRUE;
}

BOOL WSpinnerCol::OnCtrlColLButtonUp(UINT /*flags*/, CPoint /*point*/, int /*row*/) {
    m_spinner.OnLButtonUp();
    return TRUE;
}

BOOL WSpinnerCol::OnCtrlColLButtonDblClk(UINT /*flags*/, CPoint point, int /*row*/) {
    m_spinner.OnLButtonDown(m_spinner.HitTest(point));
    return TRUE;
}

BOOL WSpinnerCol::OnCtrlColSetCursor(CPoint point, int /*row*/) {
    if (m_spinner.HitTest(point) != kSpinnerBar) return FALSE;
    SetCursor(WSpinBase::m_hMinibarCursor);
    return TRUE;
}

// WMultiSpinCtrlWnd

IMPLEMENT_DYNAMIC(WMultiSpinCtrlWnd, WCtrlContainerList);

BEGIN_MESSAGE_MAP(WMultiSpinCtrlWnd, WCtrlContainerList)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

WMultiSpinCtrlWnd::WMultiSpinCtrlWnd() = default;

WMultiSpinCtrlWnd::~WMultiSpinCtrlWnd() {
    // The spins of the columns are views of the source, which goes first.
    if (m_hWnd) DestroyWindow();
    RemoveAllColumns();
}

WMultiSpinCtrlCol* WMultiSpinCtrlWnd::ValueColumn(int column) const {
    return column >= 0 && column < static_cast<int>(m_valueCount)
               ? dynamic_cast<WMultiSpinCtrlCol*>(GetColumn(column))
               : nullptr;
}

WSpinnerCol* WMultiSpinCtrlWnd::SpinnerColumn() const {
    return dynamic_cast<WSpinnerCol*>(GetColumn(m_spinnerColumn));
}

void WMultiSpinCtrlWnd::AttachSpinner() {
    if (WSpinnerCol* arrows = SpinnerColumn(); arrows && m_currentSpin)
        arrows->GetSpinner().Attach(m_currentSpin);
}

WSpinBase* WMultiSpinCtrlWnd::GetSpinCtrl(UINT entry) const {
    if (entry < 1 || entry > m_valueCount) return nullptr;
    const WMultiSpinCtrlCol* column = ValueColumn(static_cast<int>(entry) - 1);
    return column ? column->GetSpinCtrl() : nullptr;
}

BOOL WMultiSpinCtrlWnd::AddColumns() {
    if (m_valueCount == 0 || !m_hWnd) return FALSE;
    if (!m_source) m_source = std::make_unique<WMultiSpinCtrlDataSrc>(m_valueCount);
    const bool shared = (m_style & kSharedUnit) != 0;
    m_source->SetCommonUnit(shared, kSharedUnit);

    std::vector<CtrlColumnData> records;
    for (UINT value = 0; value < m_valueCount; ++value) {
        records.push_back({0, 0, kValueLeastWidth, kValueWidth, GetSpinCtrlColConstructor(), 1,
                           m_source.get(), shared ? kValueSpinStyle | kSpinHideUnit : kValueSpinStyle, 0});
    }
    if (!shared) records.back().columnStyle |= kColumnAtEnd;
    if (shared)
        records.push_back({0, 0, kUnitLeastWidth, kUnitWidth, WMultiSpinCtrlUnitCol::ConstructCol, 1,
                           m_source.get(), 0, kSideColumn});
    const int arrows = GetSystemMetrics(SM_CXVSCROLL);
    m_spinnerColumn = static_cast<int>(records.size());
    records.push_back({0, 0, arrows, arrows, WSpinnerCol::ConstructCol, 1, nullptr, 0, kSideColumn});
    WCtrlContainerList::AddColumns(records.data(), static_cast<int>(records.size()));
    return TRUE;
}

BOOL WMultiSpinCtrlWnd::SetStyle(DWORD style) {
    if (style == m_style) return FALSE;
    m_style = style;
    if (!m_hWnd) return FALSE;
    EndEdit(TRUE);
    if (CWnd* main = AfxGetMainWnd(); main && HasFocusIn(*this)) main->SetFocus();
    RemoveAllColumns();
    m_currentSpin = nullptr;
    m_nextEntry = 1;
    AddColumns();
    LayoutCols(kLayoutFitWidth);
    return FALSE;
}

BOOL WMultiSpinCtrlWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_NOTIFY) return WCtrlContainerList::OnChildNotify(message, wParam, lParam, result);
    const auto& record = *reinterpret_cast<const CtrlListNotify*>(lParam);
    if (record.hdr.hwndFrom != m_hWnd)
        return WCtrlContainerList::OnChildNotify(message, wParam, lParam, result);

    LRESULT answer = 0;
    WMultiSpinCtrlCol* value = ValueColumn(record.column);
    const UINT entry = static_cast<UINT>(record.column + 1);
    switch (record.hdr.code) {
        case kCtrlListControlCreated:
            if (value && value->GetSpinCtrl()) {
                if (!m_currentSpin) m_currentSpin = value->GetSpinCtrl();
                InitializeSpinCtrl(entry);
            }
            AttachSpinner();
            break;
        case kCtrlListSelChange:
            if (value && value->GetSpinCtrl()) {
                m_currentSpin = value->GetSpinCtrl();
                AttachSpinner();
                InvalidateColumn(m_spinnerColumn);
            }
            break;
        case kCtrlListControlNotify:
            if (!value) break;
            if (record.controlCode == SCN_SPINNING || record.controlCode == SCN_ENDSPIN ||
                record.controlCode == SCN_CHANGED)
                InvalidateColumn(m_spinnerColumn);
            if (record.controlCode == SCN_SPINNING) answer = OnSCNSpinning(entry);
            if (record.controlCode == SCN_ENDSPIN) answer = OnSCNEndSpin(entry);
            if (record.controlCode == SCN_CHANGED) answer = OnSCNChanged(entry);
            break;
        default: break;
    }
    if (result) *result = answer;
    return TRUE;
}

BOOL WMultiSpinCtrlWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control && ::IsChild(m_hWnd, control)) {
        const Watch<CWnd> self(this);
        if (HIWORD(wParam) == EN_KILLFOCUS) {
            EndEdit(TRUE);
            if (self) InvalidateColumn(m_spinnerColumn);
        } else if (HIWORD(wParam) == SCN_UNITCHANGED) {
            LayoutCols(kLayoutFitWidth);
        }
        if (!self) return TRUE;
    }
    return WCtrlContainerList::OnCommand(wParam, lParam);
}

void WMultiSpinCtrlWnd::OnSetFocus(CWnd* previous) {
    const bool fromOutside = !previous || !::IsChild(m_hWnd, previous->m_hWnd);
    if (fromOutside && m_currentSpin) {
        for (int column = 0; column < static_cast<int>(m_valueCount); ++column) {
            const WMultiSpinCtrlCol* value = ValueColumn(column);
            if (value && value->GetSpinCtrl() == m_currentSpin) EditCell(column, GetCurRow());
        }
    }
    Default();
}

void WMultiSpinCtrlWnd::OnDestroy() {
    m_currentSpin = nullptr;
    Default();
}

// WTBMultiSpinCtrlWnd

IMPLEMENT_DYNAMIC(WTBMultiSpinCtrlWnd, WMultiSpinCtrlWnd);

BEGIN_MESSAGE_MAP(WTBMultiSpinCtrlWnd, WMultiSpinCtrlWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

WTBMultiSpinCtrlWnd::WTBMultiSpinCtrlWnd() {
    constexpr int kWidth = 200;
    constexpr int kHeight = 22;
    SetDefaultDimensions(kWidth, kHeight, kWidth, kHeight);
}

WZorvaToolBarItem* WTBMultiSpinCtrlWnd::ConstructItem() {
    return NewToolBarItem<WTBMultiSpinCtrlWnd>();
}

void WTBMultiSpinCtrlWnd::InitItem() {
    WTBWindowItemOf::InitItem();
    m_nextEntry = 1;
}

void WTBMultiSpinCtrlWnd::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    m_nextEntry = 1;
    if (!m_hWnd) {
        if (!CreateEx(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | kCtrlListColumnLines, m_horzRect, bar,
                      GetID()))
            return;
        AddColumns();
        LayoutCols(kLayoutFitWidth);
        auto* appearance = GetPlugIn<WWndAppearancePlugIn>();
        if (appearance && bar && bar->IsFlat()) appearance->SetWindowAppearance(kAppearanceFlat);
    }
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
}

void WTBMultiSpinCtrlWnd::OnSize(UINT, int, int) {
    Default();
    LayoutCols(kLayoutFitWidth);
}

std::vector<int> WTBMultiSpinCtrlWnd::ValueColumns() const {
    std::vector<int> columns;
    for (int column = 0; column < static_cast<int>(m_valueCount) && column < GetColumnCount(); ++column)
        columns.push_back(column);
    return columns;
}

void WTBMultiSpinCtrlWnd::MoveToCell(int column) {
    SelectCell(column, GetCurRow());
    EditCell(column, GetCurRow());
    InvalidateRow(GetCurRow());
}

void WTBMultiSpinCtrlWnd::SetItemFocus() {
    if (!m_hWnd) return;
    EndEdit(TRUE);
    const std::vector<int> values = ValueColumns();
    if (values.empty()) return;
    const int column = GetKeyState(VK_SHIFT) < 0 ? values.back() : values.front();
    SelectCell(column, GetCurRow());
    // Focusing the window edits the current cell.
    if (HasFocusIn(*this)) {
        EditCell(column, GetCurRow());
    } else {
        SetFocus();
    }
}

BOOL WTBMultiSpinCtrlWnd::OnTab(BOOL forward) {
    const std::vector<int> values = ValueColumns();
    const auto current = std::ranges::find(values, GetCurColumn());
    if (!m_hWnd || current == values.end()) return FALSE;
    if (forward ? current + 1 == values.end() : current == values.begin()) return FALSE;
    EndEdit(TRUE);
    MoveToCell(forward ? *(current + 1) : *(current - 1));
    return TRUE;
}

void WTBMultiSpinCtrlWnd::Ok() {
    for (UINT entry = 1; entry <= m_valueCount; ++entry) {
        if (WSpinBase* spin = GetSpinCtrl(entry); spin && spin->m_hWnd) spin->Validate(FALSE);
    }
}

void WTBMultiSpinCtrlWnd::Cancel() {
    for (UINT entry = 1; entry <= m_valueCount; ++entry) {
        if (WSpinBase* spin = GetSpinCtrl(entry); spin && spin->m_hWnd) spin->RefreshSpinCtrl();
    }
}

WORD WTBMultiSpinCtrlWnd::OnTBHitTest(CPoint point, CRect* rect) {
    int column = -1;
    int row = -1;
    if (!m_hWnd || !GetCellFromPoint(ScreenToClient(point), column, row) || row > 0) return kWholeItem;
    WORD part = kWholeItem;
    if (ValueColumn(column)) {
        part = static_cast<WORD>(column + 1);
    } else if (dynamic_cast<WMultiSpinCtrlUnitCol*>(GetColumn(column))) {
        part = kMultiSpinUnitTip;
    }
    if (part != kWholeItem && rect) *rect = ClientToScreen(GetCellRect(column, row));
    return part;
}

void WTBMultiSpinCtrlWnd::GetToolTipText(CString& text, int part) {
    if (part == -1 || part == kWholeItem) return WTBWindowItemOf::GetToolTipText(text, -1);
    GetZrvUiData()->GetCmdStringParser().GetToolTipText(m_toolTipId, text, part);
}

int WTBMultiSpinCtrlWnd::GetMinimumLength() {
    int length = WZorvaToolBarWindowItem::GetMinimumLength();
    for (int index = 0; index < GetColumnCount(); ++index) {
        WCtrlColumn* column = GetColumn(index);
        length += dynamic_cast<WMultiSpinCtrlUnitCol*>(column) ? kUnitMinimum : column->GetMinWidth();
    }
    return length;
}
