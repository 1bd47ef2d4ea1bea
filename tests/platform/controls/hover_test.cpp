#include "controls/hover.h"

#include <string>
#include <utility>
#include <vector>

#include "controls/plug_in.h"
#include "support/ui_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Events = std::vector<std::string>;

// Notes the hover messages, and the first move after each entry.
class Recorder : public WPlugInWindow<CWnd> {
public:
    explicit Recorder(Events& events) : m_events(events) {}

protected:
    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM wParam, LPARAM) override {
        if (message == kMsgMouseEnter) {
            m_awaitingMove = true;
            Note("enter");
        } else if (message == kMsgMouseLeave) {
            const CWnd* child = FromHandle(reinterpret_cast<HWND>(wParam));
            Note(child ? "leave for " + child->GetWindowText() : "leave");
        } else if (message == WM_MOUSEMOVE && std::exchange(m_awaitingMove, false)) {
            Note("move");
        }
        return std::nullopt;
    }

private:
    void Note(const CString& event) { m_events.emplace_back(GetWindowText() + ": " + event); }

    Events& m_events;
    bool m_awaitingMove = false;
};

class Hover : public UiTest {
protected:
    Hover() {
        ResetInput();
        m_bar.CreateEx(WS_EX_TOPMOST, nullptr, "bar", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200),
                       nullptr, 0);
        m_item.Create(nullptr, "item", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 100), &m_bar, 1);
        CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 50, 0, 50, 100, m_item, nullptr, nullptr, nullptr);
    }

    Events EventsOfMoveTo(CPoint point) {
        MoveMouse(point);
        return std::exchange(m_events, {});
    }

    static constexpr CPoint kOnBar{150, 150};
    static constexpr CPoint kOnItem{220, 150};
    static constexpr CPoint kOnItemsEdit{280, 150};
    static constexpr CPoint kOutside{500, 500};

    Events m_events;
    Recorder m_bar{m_events};
    Recorder m_item{m_events};
};

TEST_F(Hover, FollowsThePointerThroughWindowsAndOutOfTheProgram) {
    EXPECT_THAT(EventsOfMoveTo(kOnBar), ElementsAre("bar: enter", "bar: move"));
    EXPECT_THAT(EventsOfMoveTo(kOnItemsEdit), ElementsAre("bar: leave for item", "item: enter"));
    EXPECT_THAT(EventsOfMoveTo(kOnItem), ElementsAre("item: move"));
    EXPECT_THAT(EventsOfMoveTo(kOnBar), ElementsAre("item: leave", "bar: enter", "bar: move"));

    MoveMouse(kOutside);
    EXPECT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    EXPECT_THAT(m_events, ElementsAre("bar: leave"));
}

TEST_F(Hover, WaitsUntilTheCaptureEnds) {
    EventsOfMoveTo(kOnBar);
    {
        const ScopedCapture capture(m_bar);
        EXPECT_THAT(EventsOfMoveTo(kOnItem), IsEmpty());
    }
    EXPECT_TRUE(PumpUntil([&] { return m_events.size() >= 2; }));
    EXPECT_THAT(m_events, Contains("item: enter"));
}

}  // namespace
