// Message maps: the tables that lead messages and commands to the member functions of a class.
//
//     class Ruler : public CWnd {
//         DECLARE_MESSAGE_MAP();
//         void OnPaint();
//     };
//
//     BEGIN_MESSAGE_MAP(Ruler, CWnd)
//         ON_WM_PAINT()
//         ON_COMMAND(ID_RULER_RESET, OnReset)
//     END_MESSAGE_MAP()
//
// Each entry is compiled as an ordinary call, so a handler of the wrong signature is a compile error. The
// entries for window messages are in window_messages.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "framework/win32.h"

class CCmdTarget;
class CCmdUI;

enum class MessageKind : std::uint8_t {
    Window,            // a window message; the code is its number
    Command,           // a command (code 0) or a control's WM_COMMAND notification
    Update,            // the question how a command should look
    Notify,            // a control's WM_NOTIFY
    ReflectedWindow,   // the three kinds again, handed back to the control that they are about
    ReflectedCommand,  //
    ReflectedNotify,   //
};

// A message on its way to a handler.
struct RoutedMessage {
    MessageKind kind = MessageKind::Window;
    UINT code = 0;
    UINT id = 0;  // of the command or control; 0 for window and reflected messages
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* ui = nullptr;  // of an update
    bool probe = false;    // only find out whether there is a handler
    LRESULT result = 0;

    static RoutedMessage Command(UINT id, UINT code = 0) { return {MessageKind::Command, code, id}; }
};

class ZRVFW_API MessageMap {
public:
    // Answers false to let the message travel on to the next target.
    using Handler = bool (*)(CCmdTarget&, RoutedMessage&);

    struct Entry {
        MessageKind kind;
        UINT code;
        UINT firstId;
        UINT lastId;
        Handler handler;
    };

    MessageMap() = default;
    MessageMap(const MessageMap& base, std::initializer_list<Entry> entries);

    // The first entry of the most derived class that takes the message, or null.
    Handler Find(const RoutedMessage& message) const;

private:
    // The entries of the class, then those of its bases: a lower index wins.
    std::vector<Entry> m_entries;
    std::unordered_map<std::uint64_t, std::size_t> m_singles;
    std::vector<std::size_t> m_ranges;
};

// Leaves the class in its protected section.
#define DECLARE_MESSAGE_MAP()                   \
protected:                                      \
    static const MessageMap& ClassMessageMap(); \
    const MessageMap& GetMessageMap() const override

// A map is never destroyed, because windows still get messages while static objects are torn down.
// clang-format off
#define BEGIN_MESSAGE_MAP(Class, Base)                                               \
    const MessageMap& Class::GetMessageMap() const { return ClassMessageMap(); }     \
    const MessageMap& Class::ClassMessageMap() {                                     \
        using ThisClass [[maybe_unused]] = Class;                                    \
        static const MessageMap& classMap = *new MessageMap(Base::ClassMessageMap(), {

#define END_MESSAGE_MAP() \
        });               \
        return classMap;  \
    }

// `...` is an expression over the object `self` and the message `msg` that says whether it was handled.
#define ZRVFW_ENTRY(kind, code, firstId, lastId, ...)                                                    \
    {MessageKind::kind, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
     [](CCmdTarget& target, [[maybe_unused]] RoutedMessage& msg) -> bool {                               \
         auto& self = static_cast<ThisClass&>(target);                                                   \
         return (__VA_ARGS__);                                                                           \
     }},
// clang-format on

// void Handler()
#define ON_COMMAND(id, Handler) ON_CONTROL(0, id, Handler)
#define ON_BN_CLICKED(id, Handler) ON_CONTROL(BN_CLICKED, id, Handler)
#define ON_CONTROL(code, id, Handler) ZRVFW_ENTRY(Command, code, id, id, self.Handler(), true)
#define ON_CONTROL_REFLECT(code, Handler) ZRVFW_ENTRY(ReflectedCommand, code, 0, 0, self.Handler(), true)

// BOOL Handler(), which answers FALSE to let the parent see the notification too
#define ON_CONTROL_REFLECT_EX(code, Handler) ZRVFW_ENTRY(ReflectedCommand, code, 0, 0, self.Handler())

// void Handler(UINT id)
#define ON_COMMAND_RANGE(first, last, Handler) ON_CONTROL_RANGE(0, first, last, Handler)
#define ON_CONTROL_RANGE(code, first, last, Handler) \
    ZRVFW_ENTRY(Command, code, first, last, self.Handler(msg.id), true)

// void Handler(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, Handler) ON_UPDATE_COMMAND_UI_RANGE(id, id, Handler)
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, Handler) \
    ZRVFW_ENTRY(Update, 0, first, last, self.Handler(msg.ui), true)

// void Handler(NMHDR*, LRESULT* result)
#define ON_NOTIFY(code, id, Handler) ON_NOTIFY_RANGE(code, id, id, Handler)
#define ON_NOTIFY_RANGE(code, first, last, Handler)                                                         \
    ZRVFW_ENTRY(Notify, code, first, last, self.Handler(reinterpret_cast<NMHDR*>(msg.lParam), &msg.result), \
                true)
#define ON_NOTIFY_REFLECT(code, Handler)     \
    ZRVFW_ENTRY(ReflectedNotify, code, 0, 0, \
                self.Handler(reinterpret_cast<NMHDR*>(msg.lParam), &msg.result), true)

// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, Handler) \
    ZRVFW_ENTRY(Window, message, 0, 0, msg.result = self.Handler(msg.wParam, msg.lParam), true)
#define ON_MESSAGE_REFLECT(message, Handler) \
    ZRVFW_ENTRY(ReflectedWindow, message, 0, 0, msg.result = self.Handler(msg.wParam, msg.lParam), true)
