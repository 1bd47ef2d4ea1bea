#include "controls/ctrl_container_list.h"

#include <string>
#include <vector>

#include "controls/ctrl_column_static_text.h"
#include "support/script.h"
#include "support/ui_test.h"

namespace {

// Keeps the list's notifications of clicked titles.
class Parent : public CWnd {
public:
    std::vector<CtrlListNotify> notifications;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* record = reinterpret_cast<const CtrlListNotify*>(lParam);
        if (record->hdr.code == kCtrlListHeaderClick) notifications.push_back(*record);
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

class TextListTest : public CheckedTest {
protected:
    TextListTest() {
        m_parent.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                          0);
        m_list.CreateEx(0, WCtrlContainerList::kClassName, "",
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | kCtrlListHeader,
                        CRect(10, 10, 310, 210), &m_parent, 1092);
        std::vector<CtrlColumnData> records(
            3, {.width = 90, .construct = &WCtrlColumnStaticText::ConstructCol, .rows = 0});
        m_list.AddColumns(records.data(), 3);
        for (int row = 0; row < 300; ++row)
            m_list.SetCellText(1, m_list.AppendRow(), std::to_string(row).c_str());
        m_list.GetColumn(1)->SetTitle("Number");
    }
    ~TextListTest() override { m_parent.DestroyWindow(); }

    std::string Texts(int first, int count) {
        std::string texts;
        for (int row = first; row < first + count; ++row) texts += m_list.GetCellText(1, row).Str() + ' ';
        return texts;
    }

    Parent m_parent;
    WCtrlContainerList m_list;
};

TEST_F(TextListTest, RowsAreInsertedDeletedAndCopiedInEveryColumn) {
    EXPECT_EQ(m_list.GetRowCount(), 300);
    EXPECT_EQ(m_list.InsertRow(1), 1);
    m_list.SetCellText(0, 1, "new");
    EXPECT_EQ(Texts(0, 3), "0  1 ");
    EXPECT_EQ(m_list.GetCellText(0, 1), "new");
    m_list.CopyRow(3, 1);
    EXPECT_EQ(Texts(0, 4), "0 2 1 2 ");
    EXPECT_EQ(m_list.GetCellText(0, 1), "");
    m_list.DeleteRow(0);
    EXPECT_EQ(Texts(0, 3), "2 1 2 ");
    EXPECT_EQ(m_list.GetRowCount(), 300);
    // Cells that do not exist are empty.
    EXPECT_EQ(m_list.GetCellText(3, 0), "");
    EXPECT_EQ(m_list.GetCellText(1, 300), "");
}

TEST_F(TextListTest, ClickingATitleTellsTheParentAndTheKeysScrollUnderTheTitles) {
    RunScript([&] {
        CPoint title;
        OnUiThread([&] { title = m_list.ClientToScreen(CPoint(135, m_list.GetHeaderHeight() / 2)); });
        Click(title);
        OnUiThread([&] {
            ASSERT_EQ(m_parent.notifications.size(), 1U);
            EXPECT_EQ(m_parent.notifications[0].hdr.code, kCtrlListHeaderClick);
            EXPECT_EQ(m_parent.notifications[0].column, 1);
            ::SetFocus(m_list.m_hWnd);
        });
        PressKey(VK_NEXT);
        PressKey(VK_DOWN);
        OnUiThread([&] {
            const int rowHeight = m_list.GetColumn(0)->MeasureItemHeight();
            const int page = (m_list.GetClientRect().Height() - m_list.GetHeaderHeight()) / rowHeight;
            EXPECT_EQ(m_list.GetTopRow(), page + 1);
            // The first row shown sits right under the titles.
            int column = -1;
            int row = -1;
            EXPECT_TRUE(m_list.GetCellFromPoint(CPoint(5, m_list.GetHeaderHeight() + 1), column, row));
            EXPECT_EQ(row, page + 1);
            EXPECT_EQ(m_list.GetCellRect(0, page + 1).top, m_list.GetHeaderHeight());
        });
        PressKey(VK_END);
        OnUiThread([&] {
            const int rowHeight = m_list.GetColumn(0)->MeasureItemHeight();
            const int page = (m_list.GetClientRect().Height() - m_list.GetHeaderHeight()) / rowHeight;
            EXPECT_EQ(m_list.GetTopRow(), 300 - page);
        });
    });
}

}  // namespace
