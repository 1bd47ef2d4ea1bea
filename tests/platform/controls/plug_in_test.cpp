#include "controls/plug_in.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr UINT kPing = WM_APP;

// Each step that a ping reaches adds its letter to the trace, and may do something more.
struct Script {
    void Step(char letter) {
        trace += letter;
        if (letter == actAt) action();
    }

    std::string trace;
    char consumeAt = 0;
    char actAt = 0;
    std::function<void()> action;
};

// Its letter is upper case in the first phase and lower case in the second.
class Tracer : public WWndPlugIn {
public:
    Tracer(Script& script, char letter) : m_script(script), m_letter(letter) {}

    const PlugInMessageMap* PLGINGetMsgMap() const override {
        static constexpr PlugInMapEntry kBefore[] = {{kPing, PlugInPhase::Before}};
        static constexpr PlugInMapEntry kAfter[] = {{kPing, PlugInPhase::After}};
        static constexpr PlugInMessageMap kBase{kBefore};
        static constexpr PlugInMessageMap kMap{kAfter, &kBase};
        return &kMap;
    }

    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override {
        m_script.Step(m_letter);
        message.result = m_letter;
        return m_script.consumeAt == m_letter;
    }

    void PLGINHandlePostTrapMessage(PlugInMessage&) override { m_script.Step(m_letter - 'A' + 'a'); }

private:
    Script& m_script;
    char m_letter;
};

class Window : public WPlugInWindow<CWnd> {
public:
    explicit Window(Script& script) : m_script(script) {}

protected:
    void _AddPlugIns() override {
        AddPlugIn(std::make_unique<Tracer>(m_script, 'B'));
        AddPlugIn(std::make_unique<Tracer>(m_script, 'A'), TRUE);
    }

    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM, LPARAM) override {
        if (message != kPing) return std::nullopt;
        m_script.Step('W');
        return 'W';
    }

private:
    Script& m_script;
};

class PlugIns : public testing::Test {
protected:
    // The trace of one ping to a new window.
    std::string Ping() {
        m_window = std::make_unique<Window>(m_script);
        m_window->CreateEx(0, nullptr, "", WS_POPUP, CRect(), nullptr, 0);
        m_answer = m_window->SendMessage(kPing);
        return std::exchange(m_script.trace, {});
    }

    std::string PingActingAt(char step) {
        m_script.actAt = step;
        return Ping();
    }

    Script m_script;
    std::unique_ptr<Window> m_window;
    LRESULT m_answer = 0;
};

TEST_F(PlugIns, SurroundTheWindowsOwnHandlingOrReplaceIt) {
    EXPECT_EQ(Ping(), "ABWab");
    EXPECT_EQ(m_answer, 'W');

    m_script.consumeAt = 'A';
    EXPECT_EQ(Ping(), "Aab");
    EXPECT_EQ(m_answer, 'A');
}

TEST_F(PlugIns, StopWhereTheWindowOrItsObjectDies) {
    const std::function<void()> deaths[] = {[&] { m_window->DestroyWindow(); }, [&] { m_window.reset(); }};
    for (const auto& death : deaths) {
        m_script.action = death;
        EXPECT_EQ(PingActingAt('A'), "A");
        EXPECT_EQ(PingActingAt('B'), "AB");
        EXPECT_EQ(PingActingAt('W'), "ABW");
        EXPECT_EQ(PingActingAt('a'), "ABWa");
    }
}

TEST_F(PlugIns, MayBeRemovedWhileAMessageIsUnderWay) {
    const auto removeFirst = [&] { EXPECT_TRUE(m_window->RemovePlugIn(m_window->GetPlugIn<Tracer>())); };
    m_script.action = removeFirst;
    EXPECT_EQ(PingActingAt('A'), "ABWb");

    m_script.action = [&] {
        removeFirst();
        removeFirst();
    };
    EXPECT_EQ(PingActingAt('A'), "AW");
    EXPECT_EQ(m_window->GetPlugIn<Tracer>(), nullptr);
}

}  // namespace
