#include <string>

#include "controls/drag_payload.h"
#include "controls/drag_source.h"
#include "controls/drop_target.h"
#include "framework/window.h"
#include "support/ui_test.h"

namespace {

constexpr CLIPFORMAT kFormat = CF_PRIVATEFIRST;
constexpr CPoint kSource{150, 150};
constexpr CPoint kTaking{320, 150};
constexpr CPoint kRefusing{380, 150};
constexpr CPoint kNowhere{150, 300};

// Takes a number on its left half, and refuses it on its right half.
class Target : public CWnd, public WDragDropTarget {
public:
    BOOL IsDataAcceptable(COleDataObject* data) override {
        return ReadOwnPayload<int>(data, kFormat).has_value();
    }

    DROPEFFECT DropHitTest(CPoint point, std::unique_ptr<WHilite>&) override {
        return point.x < 50 ? DROPEFFECT_COPY | DROPEFFECT_MOVE : DROPEFFECT_NONE;
    }

    BOOL OnDrop(COleDataObject* data, DROPEFFECT, CPoint) override {
        m_received = ReadOwnPayload<int>(data, kFormat).value_or(0);
        return TRUE;
    }

    int m_received = 0;
};

class Source : public CWnd {
public:
    COleDataSource m_data;
    std::string m_outcome;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) m_outcome = RunDrag();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::string RunDrag() {
        WDragSourceManagerMultiLitter source;
        source.SetLittering(DROPEFFECT_MOVE);
        const DROPEFFECT effect = m_data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, source);
        if (source.GetLitterEffect() != DROPEFFECT_NONE) return "littered";
        if (!source.IsDragged()) return "not started";
        if (source.IsCanceled()) return "cancelled";
        if (effect == DROPEFFECT_NONE) return "refused";
        return effect == DROPEFFECT_COPY ? "copied" : "moved";
    }
};

class DragDrop : public UiTest {
protected:
    DragDrop() {
        const DWORD style = WS_POPUP | WS_VISIBLE;
        m_source.CreateEx(WS_EX_TOPMOST, nullptr, "", style, CRect(100, 100, 200, 200), nullptr, 0);
        m_target.CreateEx(WS_EX_TOPMOST, nullptr, "", style, CRect(300, 100, 400, 200), nullptr, 0);
        EXPECT_TRUE(m_target.RegisterDropTarget(&m_target));
        CachePayload(m_source.m_data, kFormat, 42);
    }

    std::string OutcomeOf(const std::function<void()>& steps, MouseButton button = MouseButton::Left) {
        RunScript([&] {
            MouseDown(kSource, button);
            steps();
            MouseUp(button);
        });
        return std::exchange(m_source.m_outcome, {});
    }

    Source m_source;
    Target m_target;
};

TEST_F(DragDrop, TheSourceTellsEveryEndOfADragApart) {
    EXPECT_EQ(OutcomeOf([] {}), "not started");
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kRefusing); }), "refused");
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kTaking), GlideMouse(kNowhere); }), "littered");
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kNowhere), PressKey(VK_ESCAPE); }), "cancelled");
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kTaking), RightClick(kTaking); }), "cancelled");
    EXPECT_EQ(m_target.m_received, 0);

    EXPECT_EQ(OutcomeOf([] { GlideMouse(kTaking); }), "moved");
    EXPECT_EQ(m_target.m_received, 42);
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kTaking), KeyDown(VK_CONTROL); }), "copied");
    KeyUp(VK_CONTROL);
}

TEST_F(DragDrop, ARightDragAsksBeforeItLitters) {
    for (const auto& [key, outcome] :
         {std::pair<int, std::string>{VK_ESCAPE, "cancelled"}, {'D', "littered"}}) {
        RunScript([key = key] {
            Drag(kSource, kNowhere, MouseButton::Right);
            PressKey(key);
        });
        EXPECT_EQ(m_source.m_outcome, outcome);
    }
}

TEST_F(DragDrop, OnlyThePayloadOfTheRunningDragIsBelieved) {
    COleDataSource other;
    CachePayload(other, kFormat, 43);
    const COleDataObject foreign(other.GetDataObject());
    const COleDataObject own(m_source.m_data.GetDataObject());

    OutcomeOf([&] {
        GlideMouse(kNowhere);
        OnUiThread([&] {
            EXPECT_EQ(ReadOwnPayload<int>(&own, kFormat), 42);
            EXPECT_FALSE(ReadOwnPayload<short>(&own, kFormat));
            EXPECT_FALSE(ReadOwnPayload<int>(&foreign, kFormat));
        });
    });
    EXPECT_FALSE(ReadOwnPayload<int>(&own, kFormat));
}

TEST_F(DragDrop, AWindowThatDoesNotKnowTheDataIsNoTarget) {
    CachePayload(m_source.m_data, kFormat, 4.2);
    EXPECT_EQ(OutcomeOf([] { GlideMouse(kTaking); }), "littered");
}

}  // namespace
