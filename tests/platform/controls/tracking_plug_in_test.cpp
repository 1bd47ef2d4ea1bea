#include "controls/tracking_plug_in.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "controls/messages.h"

namespace {

class MemoryStore : public WTrackingStore {
public:
    BOOL ReadTrackingValue(const char* section, const char* key, char* buffer, int size) override {
        const auto found = values.find(std::string(section) + '\\' + key);
        if (found == values.end()) return FALSE;
        lstrcpyn(buffer, found->second.c_str(), size);
        return TRUE;
    }

    BOOL WriteTrackingValue(const char* section, const char* key, const char* value) override {
        values[std::string(section) + '\\' + key] = value;
        return TRUE;
    }

    std::map<std::string, std::string> values;
};

// A window of a kind that answers the name it is given, or nothing.
class Window : public WPlugInWindow<CWnd> {
public:
    explicit Window(std::optional<std::string> name) : m_name(std::move(name)) {
        CreateEx(0, nullptr, "", WS_POPUP | WS_CAPTION, CRect(150, 120, 350, 300), nullptr, 0);
        SendMessage(WM_INITDIALOG);
    }

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<TrackDlgPlugIn>()); }

    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM wParam, LPARAM) override {
        if (message != kMsgGetTrackingName || wParam != 0) return std::nullopt;
        return m_name ? reinterpret_cast<LRESULT>(m_name->c_str()) : 0;
    }

private:
    std::optional<std::string> m_name;
};

class TrackingPlugIn : public testing::Test {
protected:
    TrackingPlugIn() : m_previous(GetTrackingStore()) { SetTrackingStore(&m_store); }
    ~TrackingPlugIn() override { SetTrackingStore(m_previous); }

    // Opens a window of the kind, moves it and closes it; answers where it opened.
    static CPoint OpenMoveAndClose(const std::optional<std::string>& name, CPoint to = CPoint(260, 170)) {
        Window window(name);
        const CPoint opened = window.GetWindowRect().TopLeft();
        window.SetWindowPos(nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        window.DestroyWindow();
        return opened;
    }

    MemoryStore m_store;
    WTrackingStore* m_previous;
};

TEST_F(TrackingPlugIn, KeepsOnePlaceForEachNameThatCanBeAKey) {
    const std::string longest(64, 'W');
    for (const auto& [name, kept] : {std::pair{std::optional<std::string>("WMine"), true},
                                     {longest, true},
                                     {longest + 'W', false},
                                     {"Dialog\\Other", false},
                                     {"Key=Value", false},
                                     {"[Section]", false},
                                     {"", false},
                                     {std::nullopt, false}}) {
        m_store.values.clear();
        OpenMoveAndClose(name);
        EXPECT_EQ(m_store.values.size(), kept ? 1u : 0u) << name.value_or("(none)");
        if (!kept) continue;
        EXPECT_EQ(m_store.values["DialogStates\\" + *name], "260 170");
        EXPECT_EQ(OpenMoveAndClose(name, CPoint(300, 200)), CPoint(260, 170));
        EXPECT_EQ(m_store.values["DialogStates\\" + *name], "300 200");
    }
}

TEST_F(TrackingPlugIn, WithoutAStoreTheWindowKeepsItsOwnPlace) {
    OpenMoveAndClose("WMine");
    SetTrackingStore(nullptr);
    EXPECT_EQ(OpenMoveAndClose("WMine", CPoint(400, 300)), CPoint(150, 120));
    SetTrackingStore(&m_store);
    EXPECT_EQ(OpenMoveAndClose("WMine"), CPoint(260, 170));
}

TEST(KeepOnScreen, MovesAWindowWhollyIntoTheNearestWorkArea) {
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const CRect area(monitor.rcWork);
    const CSize size(200, 150);
    for (const auto& [corner, expected] :
         {std::pair{area.TopLeft() + CSize(10, 20), area.TopLeft() + CSize(10, 20)},
          {CPoint(area.right - 50, area.bottom - 10), CPoint(area.right - size.cx, area.bottom - size.cy)},
          {CPoint(area.left - 5000, area.top - 300), area.TopLeft()},
          {CPoint(area.right + 9000, area.top + 40), CPoint(area.right - size.cx, area.top + 40)}}) {
        EXPECT_EQ(KeepOnScreen(CRect(corner, size)), expected) << corner.x << ',' << corner.y;
    }
    // A window larger than the screen shows its caption.
    EXPECT_EQ(KeepOnScreen(CRect(area.left + 30, area.top + 30, area.right + 400, area.bottom + 400)),
              area.TopLeft());
}

}  // namespace
