#include "controls/ctrl_column_static_text.h"

#include "controls/settings.h"
#include "framework/dc.h"
#include "framework/scoped.h"

namespace {

bool IsRow(const std::vector<CString>& texts, int row) {
    return row >= 0 && row < static_cast<int>(texts.size());
}

}  // namespace

void WCtrlColumnStaticText::Initialize(const CtrlColumnData& data) {
    WCtrlColumn::Initialize(data);
    m_texts.assign(static_cast<size_t>(std::max(data.rows, 0)), CString());
    // A line of the list's font with a little room above and below.
    const WCtrlContainerList* list = GetContainer();
    HFONT font = list && list->m_hWnd ? reinterpret_cast<HFONT>(::SendMessage(list->m_hWnd, WM_GETFONT, 0, 0))
                                      : nullptr;
    if (!font) font = GetZrvCtlData()->GetDialogFont();
    const HDC screen = ::GetDC(nullptr);
    {
        const ScopedSelect select(screen, font);
        TEXTMETRIC metrics{};
        ::GetTextMetrics(screen, &metrics);
        m_rowHeight = metrics.tmHeight + 4;
    }
    ::ReleaseDC(nullptr, screen);
}

void WCtrlColumnStaticText::DrawRow(CDC& dc, int row, const CRect& cell) {
    if (!IsRow(m_texts, row)) return;
    CRect text = cell;
    text.DeflateRect(4, 0);
    DrawText(dc, m_texts[static_cast<size_t>(row)], -1, &text,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void WCtrlColumnStaticText::InsertRow(int row) {
    row = std::clamp(row, 0, static_cast<int>(m_texts.size()));
    m_texts.insert(m_texts.begin() + row, CString());
}

void WCtrlColumnStaticText::DeleteRow(int row) {
    if (IsRow(m_texts, row)) m_texts.erase(m_texts.begin() + row);
}

void WCtrlColumnStaticText::CopyRow(int from, int to) {
    if (IsRow(m_texts, from) && IsRow(m_texts, to))
        m_texts[static_cast<size_t>(to)] = m_texts[static_cast<size_t>(from)];
}

CString WCtrlColumnStaticText::GetCellText(int row) const {
    return IsRow(m_texts, row) ? m_texts[static_cast<size_t>(row)] : CString();
}

void WCtrlColumnStaticText::SetCellText(int row, const char* text) {
    if (IsRow(m_texts, row)) m_texts[static_cast<size_t>(row)] = text;
}
