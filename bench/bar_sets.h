// A window full of bars, once with the library's and once with the system's toolbar control. Both have the
// same flat buttons, each with a command of its own, of which some are disabled and some checked.
#pragma once

#include <vector>

#include "framework/scoped.h"
#include "framework/thread.h"
#include "zrvui/docking.h"
#include "zrvui/toolbars.h"

constexpr int kBars = 20;
constexpr int kButtonsPerBar = 25;
constexpr int kMaxButtons = 10 * kBars * kButtonsPerBar;

class BarSet : NonCopyable {
public:
    // Puts the window on top, where nothing spares it any painting.
    void Raise() const;
    void Repaint() const;

protected:
    HWND m_window = nullptr;
    std::vector<HWND> m_bars;
};

class LibraryBars : public BarSet {
public:
    explicit LibraryBars(int bars = kBars, int buttonsPerBar = kButtonsPerBar);
    ~LibraryBars();

    CFrameWnd* Frame() const { return m_frame; }
    // Writes the toolbar file into the configuration folder. From then on, Load reads it.
    void Save(const char* prefix);
    // Creates the bars in the empty frame and paints them.
    void Load();
    void Clear();

    // The application's whole idle pass, in which every command is put to a handler.
    void Update() const { AfxGetThread()->OnIdle(0); }

    // Of all sets together.
    static inline int buttonsDrawn = 0;
    static inline int handlersCalled = 0;

private:
    std::vector<ItemData> m_items;
    WZorvaToolBarManager m_manager;
    WZorvaSDIFrameWnd* m_frame;
};

class SystemBars : public BarSet {
public:
    SystemBars();
    ~SystemBars();

    // Creates the bars in the empty window and paints them.
    void Load();
    void Clear();

    // Enables and checks each button.
    void Update() const;

private:
    HIMAGELIST m_images;
};
