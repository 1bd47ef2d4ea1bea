// WCtrlColumnStaticText, a column of WCtrlContainerList whose cells are lines of text that the user reads
// but does not edit. The column keeps its own texts, one per row.
#pragma once

#include <vector>

#include "controls/ctrl_container_list.h"

class ZRVCTL_API WCtrlColumnStaticText : public WCtrlColumn {
public:
    // For CtrlColumnData::construct.
    static WCtrlColumn* ConstructCol() { return new WCtrlColumnStaticText; }

    void Initialize(const CtrlColumnData& data) override;
    void DrawRow(CDC& dc, int row, const CRect& cell) override;
    int GetRowCount() override { return static_cast<int>(m_texts.size()); }
    void InsertRow(int row) override;
    void DeleteRow(int row) override;
    void CopyRow(int from, int to) override;
    CString GetCellText(int row) const override;
    void SetCellText(int row, const char* text) override;

private:
    std::vector<CString> m_texts;
};
