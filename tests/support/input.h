// Real input, injected where the system takes the user's. Points are in screen coordinates.
//
// Each function returns when the UI thread has handled the input. It may be a step of a script, or be called
// by the test itself if it leaves no modal loop open: Drag can stand alone, a MouseDown that starts a drag
// cannot.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "framework/geometry.h"
#include "support/script.h"

enum class MouseButton { Left, Right, Middle };

void MoveMouse(CPoint point);
// Moves there in a few steps, as a hand does.
void GlideMouse(CPoint point);

// Two presses never count as a double click by accident: a second one nearby waits until it is too late.
void MouseDown(CPoint point, MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Click(CPoint point, MouseButton button = MouseButton::Left);
void RightClick(CPoint point);
void DoubleClick(CPoint point);
void Drag(CPoint from, CPoint to, MouseButton button = MouseButton::Left);

// Keys are virtual-key codes: VK_ESCAPE, 'A'.
void KeyDown(int key);
void KeyUp(int key);
void PressKey(int key);
// Presses the keys in order and releases them in reverse: PressKeys({VK_CONTROL, 'S'}).
void PressKeys(std::initializer_list<int> keys);
void TypeText(std::string_view text);
// Plays the steps with a key held down.
void WithKeyHeld(int key, const std::function<void()>& steps);

// Releases every key and button, and parks the pointer in the bottom right corner of the screen.
void ResetInput();

// The middle of a window, and a point of its client area, on the screen.
CPoint CenterOf(HWND window);
CPoint ScreenPoint(HWND window, CPoint clientPoint);
