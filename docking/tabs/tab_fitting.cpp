#include "docking/tabs/tab_fitting.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMenuButtonSide = 16;
constexpr int kEndStripLength = 7;
constexpr int kStartStripLength = 1;

class TabFitter {
public:
    TabFitter(std::span<const CSize> sizes, int selected, const CRect& band)
        : m_sizes(sizes),
          m_lastTab(static_cast<int>(sizes.size()) - 1),
          m_selected(selected),
          m_band(band),
          m_row{.first = selected, .last = selected},
          m_left(band.Width() - sizes[selected].cx) {}

    FittedTabs Fit() {
        bool before = true;
        bool after = true;
        for (int distance = 1; before || after; ++distance) {
            before = before && ItemShown(m_selected - distance, m_row.first);
            after = after && ItemShown(m_selected + distance, m_row.last);
        }
        return {m_row, std::max(m_left, 0)};
    }

private:
    // Moves one end of the row out to a tab, and answers whether the row can go on from there.
    bool ItemShown(int index, int& end) {
        if (index < 0 || index > m_lastTab) return false;
        const CSize size = m_sizes[index];
        if (size.cx < m_left) {
            m_left -= size.cx;
            end = index;
            return true;
        }
        if (m_left <= 0) return false;

        PlaceMarks(size.cy);
        // With room for the marks, the tab is shown even so, cut off.
        if (m_row.menuButton.Width() + kEndStripLength + kStartStripLength <= m_left) end = index;
        m_left = 0;
        KeepSelectionWhole();
        return false;
    }

    void PlaceMarks(int thickness) {
        CRect& button = m_row.menuButton = m_band;
        button.left = button.right - std::min(thickness, kMenuButtonSide);
        if (thickness > kMenuButtonSide) {
            button.bottom -= (thickness - kMenuButtonSide) / 2;
            button.top = button.bottom - kMenuButtonSide;
        }
        m_row.endStrip = {button.left - kEndStripLength, m_band.top, button.left, m_band.bottom};
        m_row.startStrip = {m_band.left, m_band.top, m_band.left + kStartStripLength, m_band.bottom};
    }

    void KeepSelectionWhole() {
        if (m_row.last == m_selected && m_row.first < m_row.last) {
            ++m_row.first;
            m_row.last = std::min(m_row.last + 1, m_lastTab);
        }
        if (m_row.first == m_selected && m_row.last - m_row.first > 1 && m_row.first > 0) --m_row.first;
        if (m_selected == m_lastTab) m_row.endStrip.SetRectEmpty();
        if (m_row.first == 0) m_row.startStrip.SetRectEmpty();
    }

    std::span<const CSize> m_sizes;
    int m_lastTab;
    int m_selected;
    CRect m_band;
    WZorvaTabCtrl::Row m_row;
    int m_left;
};

}  // namespace

FittedTabs FitTabs(std::span<const CSize> sizes, int selected, const CRect& band) {
    if (selected < 0 || std::cmp_greater_equal(selected, sizes.size())) return {};
    return TabFitter(sizes, selected, band).Fit();
}

std::vector<int> ShareSpareLength(std::span<const int> allowances, int spare) {
    std::vector<int> taken(allowances.size());
    std::vector<int> room(allowances.begin(), allowances.end());
    while (spare > 0) {
        const auto growable =
            static_cast<int>(std::ranges::count_if(room, [](int left) { return left > 0; }));
        if (growable == 0) break;

        const int share = std::max(spare / growable, 1);
        for (std::size_t tab = 0; tab < room.size(); ++tab) {
            const int part = std::clamp(room[tab], 0, std::min(share, spare));
            taken[tab] += part;
            room[tab] -= part;
            spare -= part;
        }
    }
    return taken;
}
