#include "support/input.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr int kGlideSteps = 4;

struct ButtonCodes {
    int key;
    DWORD down;
    DWORD up;
};

// In the order of MouseButton.
constexpr ButtonCodes kButtons[] = {{VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                    {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                    {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

// The keys that share their scan codes with the numeric keypad or a left-hand modifier.
constexpr int kExtendedKeys[] = {VK_INSERT, VK_DELETE, VK_HOME, VK_END,    VK_PRIOR,    VK_NEXT,  VK_LEFT,
                                 VK_RIGHT,  VK_UP,     VK_DOWN, VK_DIVIDE, VK_RCONTROL, VK_RMENU, VK_APPS};

constexpr int kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

struct Press {
    CPoint point;
    DWORD time = 0;
} g_lastPress;

const ButtonCodes& CodesOf(MouseButton button) {
    return kButtons[static_cast<int>(button)];
}

CPoint PointerPosition() {
    CPoint point;
    GetCursorPos(&point);
    return point;
}

void InjectButton(DWORD flags, DWORD time = 0) {
    INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = flags, .time = time}};
    SendInput(1, &input, sizeof input);
}

void InjectKey(int key, DWORD flags) {
    if (std::ranges::count(kExtendedKeys, key)) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(key, MapVirtualKey(key, MAPVK_VK_TO_VSC), flags, 0);
}

LRESULT CALLBACK DropUnlessInjected(int code, WPARAM message, LPARAM details) {
    if (!(reinterpret_cast<const MSLLHOOKSTRUCT*>(details)->flags & LLMHF_INJECTED)) return TRUE;
    return CallNextHookEx(nullptr, code, message, details);
}

// When Wine moves the pointer, the X server reports the old and the new place as if the user had moved it,
// at some later time. From the first call on, a hook on a thread of its own drops such reports.
void IgnoreTheRealMouse() {
    static std::atomic<bool> isHooked = false;
    if (isHooked) return;
    std::thread([] {
        SetWindowsHookEx(WH_MOUSE_LL, DropUnlessInjected, GetModuleHandle(nullptr), 0);
        isHooked = true;
        for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;) continue;
    }).detach();
    while (!isHooked) Sleep(1);
}

void Step(const std::function<void()>& inject) {
    IgnoreTheRealMouse();
    RunScript([&] {
        inject();
        WaitForUiThread();
    });
}

bool WouldDoubleClick(CPoint point) {
    const CSize distance = point - g_lastPress.point;
    return GetTickCount() - g_lastPress.time <= GetDoubleClickTime() &&
           std::abs(distance.cx) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           std::abs(distance.cy) <= GetSystemMetrics(SM_CYDOUBLECLK);
}

// A modifier is read, not handled: a drag takes Ctrl or Shift from the key state that the system gives it
// with the button's release. That is the state of the UI thread, which follows a press only once the thread
// has read it from its queue, or has looked at the keyboard since; a thread that rests in a drag's loop may
// have done neither. So the step ends when the UI thread sees the key as the script left it. Keys for
// another process's window never reach this one's queue, and what that process sees cannot be asked.
void AwaitModifierState(int key, bool down) {
    if (!std::ranges::count(kModifierKeys, key)) return;
    DWORD foreground = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &foreground);
    if (foreground != GetCurrentProcessId()) return;
    if (!WaitUntil([&] { return (GetKeyState(key) < 0) == down; }))
        ADD_FAILURE() << "The UI thread does not see key " << key << (down ? " down." : " up.");
}

}  // namespace

void MoveMouse(CPoint point) {
    Step([&] { SetCursorPos(point.x, point.y); });
}

void GlideMouse(CPoint point) {
    RunScript([&] {
        const CPoint start = PointerPosition();
        const CSize way = point - start;
        for (int step = 1; step <= kGlideSteps; ++step)
            MoveMouse(start + CSize(way.cx * step / kGlideSteps, way.cy * step / kGlideSteps));
    });
}

void MouseDown(CPoint point, MouseButton button) {
    Step([&] {
        MoveMouse(point);
        while (WouldDoubleClick(point)) WaitForUiThread();
        g_lastPress = {point, GetTickCount()};
        InjectButton(CodesOf(button).down, g_lastPress.time);
    });
}

void MouseUp(MouseButton button) {
    Step([&] { InjectButton(CodesOf(button).up); });
}

void Click(CPoint point, MouseButton button) {
    RunScript([&] {
        MouseDown(point, button);
        MouseUp(button);
    });
}

void RightClick(CPoint point) {
    Click(point, MouseButton::Right);
}

void DoubleClick(CPoint point) {
    RunScript([&] {
        Click(point);
        // With the time of the first press it is in time, however slow the machine is.
        Step([] { InjectButton(MOUSEEVENTF_LEFTDOWN, g_lastPress.time); });
        MouseUp();
    });
}

void Drag(CPoint from, CPoint to, MouseButton button) {
    RunScript([&] {
        MouseDown(from, button);
        GlideMouse(to);
        MouseUp(button);
    });
}

void KeyDown(int key) {
    Step([key] { InjectKey(key, 0); });
    AwaitModifierState(key, true);
}

void KeyUp(int key) {
    Step([key] { InjectKey(key, KEYEVENTF_KEYUP); });
    AwaitModifierState(key, false);
}

void PressKey(int key) {
    PressKeys({key});
}

void PressKeys(std::initializer_list<int> keys) {
    RunScript([&] {
        std::for_each(keys.begin(), keys.end(), KeyDown);
        std::for_each(std::rbegin(keys), std::rend(keys), KeyUp);
    });
}

void TypeText(std::string_view text) {
    constexpr BYTE kNeedsShift = 1;
    RunScript([&] {
        for (const char character : text) {
            const SHORT stroke = VkKeyScan(character);
            if (HIBYTE(stroke) & kNeedsShift)
                PressKeys({VK_SHIFT, LOBYTE(stroke)});
            else
                PressKey(LOBYTE(stroke));
        }
    });
}

void WithKeyHeld(int key, const std::function<void()>& steps) {
    RunScript([&] {
        KeyDown(key);
        steps();
        KeyUp(key);
    });
}

void ResetInput() {
    IgnoreTheRealMouse();
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    for (const ButtonCodes& button : kButtons) {
        if (GetAsyncKeyState(button.key) < 0) InjectButton(button.up);
    }
    for (int key = VK_BACK; key <= VK_OEM_CLEAR; ++key) {
        if (GetAsyncKeyState(key) < 0) InjectKey(key, KEYEVENTF_KEYUP);
    }
}

CPoint CenterOf(HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    return rect.CenterPoint();
}

CPoint ScreenPoint(HWND window, CPoint clientPoint) {
    ClientToScreen(window, &clientPoint);
    return clientPoint;
}
