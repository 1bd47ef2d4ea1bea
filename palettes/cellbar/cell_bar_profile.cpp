// A cell bar's placement in the workspace profile, in the section of its name.
#include <algorithm>
#include <cstdint>

#include "core/config/profile.h"
#include "palettes/cellbar/float_position.h"
#include "utilities/screens.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/cell_bar.h"

namespace {

constexpr int kMostFloatLines = 100;
// Farther than any screen reaches, and short of the sizes that would overflow.
constexpr std::int64_t kFarthestFloatPosition = 0x100000;

// The name of the profile file is taken once, at construction, so one load or one save reads or
// writes a single file throughout.
class BarSection {
public:
    explicit BarSection(const CString& name) : m_name(name), m_file(GetZrvUiData()->GetUiIniFile()) {}

    int Read(const char* key, int defaultValue) const {
        return GetUIProfileInt(m_name, key, defaultValue, m_file);
    }
    void Write(const char* key, int value) const { WriteUIProfileInt(m_name, key, value, m_file); }

private:
    CString m_name;
    CString m_file;
};

}  // namespace

// The stored numbers may be anything, so the sums are taken wide and the result kept within reach.
CPoint ScaleFloatPosition(CPoint position, const ScreenGeometry& stored, const ScreenGeometry& current) {
    // Works on one axis at a time: first the stretch, then the shift of the corner. An x of 300
    // stored on a screen 1000 wide that starts at 0 becomes 600 on one 2000 wide, and 500 if that
    // screen starts at -100.
    const auto scale = [](std::int64_t at, int storedLength, int currentLength, int storedStart,
                          int currentStart) {
        // A stored length of 0 would divide by zero, so it leaves the position unscaled. The
        // product is 64 bits wide because the position is, and it is taken before the division so
        // that the fraction is not lost early.
        if (storedLength != currentLength && storedLength != 0) at = currentLength * at / storedLength;
        // One start is widened before the subtraction, since the difference of two arbitrary ints
        // may not fit an int.
        at += std::int64_t{currentStart} - storedStart;
        return static_cast<int>(
            std::clamp<std::int64_t>(at, -kFarthestFloatPosition, kFarthestFloatPosition));
    };
    return {scale(position.x, stored.width, current.width, stored.left, current.left),
            scale(position.y, stored.height, current.height, stored.top, current.top)};
}

// The corner is kept along with the size because it can be negative, when a monitor stands to the
// left of the primary one or above it.
ScreenGeometry CurrentScreenGeometry() {
    const CRect screen = GetVirtualScreenRect();
    return {screen.Width(), screen.Height(), screen.left, screen.top};
}

// Most reads offer the bar's present value as the default, so a key that is absent from the
// profile leaves that setting alone. The result is TRUE whatever was found.
BOOL WZorvaCellBar::LoadZorvaCellBar() {
    const BarSection section(m_name);
    // Fewer than one line would leave nothing to lay out, and a negative count overflows the sizes.
    if (const int docked = section.Read("RowsColsDocked", m_dockedLines); docked > 0) m_dockedLines = docked;
    // A count of 0 is let through on purpose: GetFloatingClientRect takes 0 columns as the sign to
    // work out both counts itself.
    m_floatRows = std::clamp(section.Read("FloatRows", m_floatRows), 0, kMostFloatLines);
    m_floatColumns = std::clamp(section.Read("FloatCols", m_floatColumns), 0, kMostFloatLines);
    m_floatScrollBar = section.Read("FloatScrollBar", m_floatScrollBar);
    CPoint position(section.Read("XFloatPos", m_floatPosition.x),
                    section.Read("YFloatPos", m_floatPosition.y));

    // The current size is also the default for the stored one, so a profile without a size gives
    // equal lengths and the position is not scaled.
    const ScreenGeometry current = CurrentScreenGeometry();
    const ScreenGeometry stored{section.Read("ScreenWidth", current.width),
                                section.Read("ScreenHeight", current.height),
                                section.Read("ScreenX", current.left), section.Read("ScreenY", 0)};
    m_floatPosition = ScaleFloatPosition(position, stored, current);

    SetLargeSwatch(section.Read("Large Swatches", 0), FALSE);
    // A position that no bar can take would hide the bar for good.
    const int storedPos = section.Read("DockPosition", m_dockPos);
    SetDockPos(storedPos >= kCellBarFloating && storedPos <= kCellBarRight ? static_cast<DockPos>(storedPos)
                                                                           : m_dockPos);
    const int previous = section.Read("PreviousDockPos", m_previousDockPos);
    if (previous >= kCellBarFloating && previous <= kCellBarRight)
        m_previousDockPos = static_cast<DockPos>(previous);

    // The first cell shown also becomes the selected one, as the profile holds no selection of its
    // own.
    const int start = section.Read("OSPCelStartIndex", m_grid->GetStartIndex());
    m_grid->SetStartIndex(start);
    m_grid->SetSelectedCell(start, TRUE);

    // Of the stored style bits only these three are applied, each through its own setter.
    const auto gridStyle =
        static_cast<DWORD>(section.Read("GridPickerStyle", static_cast<int>(GetGridStyle())));
    SetAlternateLook((gridStyle & kGridAlternateLook) != 0);
    SetRBSpecialBehavior((gridStyle & kGridRBSpecialBehavior) != 0);
    ShowFixedCell((gridStyle & kGridFixedCell) != 0);

    SetScrollButtonStyle(static_cast<UINT>(section.Read("CellBarStyle", static_cast<int>(m_cellBarStyle))) &
                         kCellBarScrollButtons);

    // A bar with no stored answer is shown. This comes last, when its place, line counts and
    // styles are already set.
    m_showOnScreen = section.Read("ShowOnScreenPalette", 1);
    ShowCellBar(m_showOnScreen);
    return TRUE;
}

// The keys must stay the same as those LoadZorvaCellBar reads. The floating position is written
// unscaled, together with the screen it belongs to, and the next load does the scaling.
BOOL WZorvaCellBar::SaveZorvaCellBar() {
    const BarSection section(m_name);
    const ScreenGeometry screen = CurrentScreenGeometry();
    section.Write("ScreenWidth", screen.width);
    section.Write("ScreenHeight", screen.height);
    section.Write("ScreenX", screen.left);
    section.Write("ScreenY", screen.top);
    section.Write("FloatRows", m_floatRows);
    section.Write("FloatCols", m_floatColumns);
    section.Write("FloatScrollBar", m_floatScrollBar);
    section.Write("XFloatPos", m_floatPosition.x);
    section.Write("YFloatPos", m_floatPosition.y);
    section.Write("RowsColsDocked", m_dockedLines);
    // What is saved is whether the bar is visible now, not the m_showOnScreen that was loaded.
    section.Write("ShowOnScreenPalette", IsVisible());
    section.Write("DockPosition", m_dockPos);
    section.Write("PreviousDockPos", m_previousDockPos);
    section.Write("OSPCelStartIndex", m_grid->GetStartIndex());
    section.Write("GridPickerStyle", static_cast<int>(GetGridStyle()));
    section.Write("CellBarStyle", static_cast<int>(m_cellBarStyle));
    section.Write("Large Swatches", m_largeSwatches ? 1 : 0);
    return TRUE;
}
