/*
 * Builds two windows full of toolbars, one through the library and one through the system's
 * control, from the same command numbers, so that both show equal buttons in equal states. The
 * command number alone decides a button's image and whether it is enabled or checked. Each Load
 * creates the bars, appends their window handles to the list that Repaint walks, runs one update
 * and drains the message queue. Clear has to come before another Load, or the list would keep the
 * old handles too. The library's set counts draws and handler calls in static counters, which run
 * on until a caller resets them.
 */
#include "bar_sets.h"

#include <utility>

#include "measure.h"
#include "res/buttons.h"

namespace {

constexpr UINT kFirstCommand = 1000;
constexpr UINT kFirstBar = 100;
constexpr int kImages = 80;
constexpr int kRowHeight = 32;
constexpr RECT kWindowPlace = {0, 0, 800, 720};

// Every fifth command is disabled: 1000 and 1005 are, 1001 to 1004 are not. A bar of 25
// consecutive commands thus has 5 disabled buttons.
bool IsEnabled(UINT command) {
    return command % 5 != 0;
}

// Seven and five share no factor, so checked buttons occur in both states: 1001 is checked and
// enabled, 1015 checked and disabled.
bool IsChecked(UINT command) {
    return command % 7 == 0;
}

// Wraps around, so any number of commands gets by with kImages images: 1000 gives image 40, 1039
// gives 79 and 1040 starts again at 0.
int ImageOf(UINT command) {
    return static_cast<int>(command % kImages);
}

class CountedButton : public WZorvaToolBarButton {
public:
    void Draw(CDC* dc) override {
        ++LibraryBars::buttonsDrawn;
        WZorvaToolBarButton::Draw(dc);
    }
};

// Works from the ID in the message alone, so one function can serve every entry of the map.
bool UpdateCommand(CCmdTarget&, RoutedMessage& message) {
    ++LibraryBars::handlersCalled;
    message.ui->Enable(IsEnabled(message.id));
    message.ui->SetCheck(IsChecked(message.id));
    return true;
}

// Its message map has an entry for each command, as a host's would.
class HandlerFrame : public WZorvaSDIFrameWnd {
    // Expands to one entry per index, each with a range that holds a single ID.
    template <UINT... kIndex>
    static MessageMap MapOf(std::integer_sequence<UINT, kIndex...>) {
        return {ClassMessageMap(),
                {{MessageKind::Update, 0, kFirstCommand + kIndex, kFirstCommand + kIndex, UpdateCommand}...}};
    }

    const MessageMap& GetMessageMap() const override {
        // Built at the first call and then shared by all frames. It covers kMaxButtons commands,
        // 1000 to 5999, which is just enough for the largest set in use, 200 bars of 25 buttons.
        static const MessageMap map = MapOf(std::make_integer_sequence<UINT, kMaxButtons>());
        return map;
    }
};

HWND CreateSystemBar(HWND parent, HIMAGELIST images, int index) {
    // The two CCS styles keep the control from sizing and placing itself along the parent's edge,
    // so the bars stay in rows: bar 3 starts at y = 96, and 20 rows end at 640.
    const HWND bar = CreateWindow(TOOLBARCLASSNAME, "",
                                  WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN, 0,
                                  index * kRowHeight, kButtonsPerBar * (kSmallButtonSize.cx + 1), kRowHeight,
                                  parent, nullptr, nullptr, nullptr);
    // Has to precede TB_ADDBUTTONS, as the control learns from it which layout of TBBUTTON it is
    // given.
    SendMessage(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    std::vector<TBBUTTON> buttons(kButtonsPerBar);
    // Bars take consecutive blocks of commands: bar 2 starts at 1000 + 2 * 25 = 1050.
    for (UINT command = kFirstCommand + index * kButtonsPerBar; TBBUTTON & button : buttons) {
        // The state is left at zero, which is disabled, until Update enables the button.
        button = {.iBitmap = ImageOf(command), .idCommand = static_cast<int>(command), .iString = -1};
        ++command;
    }
    SendMessage(bar, TB_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    return bar;
}

}  // namespace

void BarSet::Raise() const {
    // Raising can invalidate parts of the window. Draining the queue gets that painting done here,
    // so that it does not fall into a sample that follows.
    BringWindowToTop(m_window);
    DrainMessages();
}

void BarSet::Repaint() const {
    for (const HWND bar : m_bars)
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

LibraryBars::LibraryBars(int bars, int buttonsPerBar) : m_frame(new HandlerFrame) {
    std::vector<UINT> commands;
    for (UINT command = kFirstCommand; command < kFirstCommand + bars * buttonsPerBar; ++command) {
        commands.push_back(command);
        m_items.push_back({command, 0, [] { return NewToolBarItem<CountedButton>(); }, 0, ImageOf(command)});
    }
    m_manager.Initialize(m_items.data(), static_cast<int>(m_items.size()), nullptr, 0, IDB_LARGE_BUTTONS,
                         IDB_SMALL_BUTTONS, 0, 0, 0, FALSE);
    // Only describes the bars; Load creates them once the frame has its window. Bar 2 of 25
    // buttons points at commands[50], which is command 1050.
    for (int bar = 0; bar < bars; ++bar) {
        m_manager.AddDefaultToolBar(FormatText("Bar %d", bar), kFirstBar + bar,
                                    &commands[static_cast<std::size_t>(bar) * buttonsPerBar], buttonsPerBar,
                                    kBarVisible, nullptr, kUnlimitedWidth);
    }

    Require(m_frame->Create(nullptr, "Library", WS_OVERLAPPEDWINDOW, kWindowPlace), "the frame exists");
    m_window = m_frame->m_hWnd;
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    m_frame->ShowWindow(SW_SHOW);
    Load();
}

LibraryBars::~LibraryBars() {
    Clear();
    m_frame->DestroyWindow();
}

void LibraryBars::Save(const char* prefix) {
    m_manager.SetOutputFile(prefix);
    m_manager.SetToolbarDirtyFlag(TRUE);
    Require(WZorvaToolBar::SaveZorvaToolBars(m_frame), "the bars are saved");
}

void LibraryBars::Load() {
    WZorvaToolBar::LoadZorvaToolBars(m_manager, m_frame);
    for (const WZorvaToolBar* bar : *WZorvaToolBar::GetToolBarArray(m_frame)) m_bars.push_back(bar->m_hWnd);
    // The update comes before the queue is drained, so the buttons already have their final states
    // when they are painted.
    Update();
    DrainMessages();
}

void LibraryBars::Clear() {
    WZorvaToolBar::DeleteZorvaToolBars(m_frame);
    // The windows behind these handles are gone, and Load appends to the list.
    m_bars.clear();
    m_frame->RecalcLayout();
}

SystemBars::SystemBars()
    : m_images(ImageList_LoadImage(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_SMALL_BUTTONS),
                                   kSmallImageSide, 0, CLR_DEFAULT, IMAGE_BITMAP, LR_CREATEDIBSECTION)) {
    Require(ImageList_GetImageCount(m_images) >= kImages, "the system's bars have their images");
    m_window = CreateWindow("Static", "System", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                            kWindowPlace.right, kWindowPlace.bottom, nullptr, nullptr, nullptr, nullptr);
    Load();
}

SystemBars::~SystemBars() {
    // Takes the bars along, as they are child windows. The image list goes after them, because a
    // toolbar control uses its list without owning it.
    DestroyWindow(m_window);
    ImageList_Destroy(m_images);
}

void SystemBars::Load() {
    for (int bar = 0; bar < kBars; ++bar) m_bars.push_back(CreateSystemBar(m_window, m_images, bar));
    Update();
    DrainMessages();
}

void SystemBars::Clear() {
    // The member is emptied before the first window goes; the loop runs over the old list.
    for (const HWND bar : std::exchange(m_bars, {})) DestroyWindow(bar);
}

void SystemBars::Update() const {
    // The command number runs on from bar to bar, so m_bars must stay in the order of creation.
    for (UINT command = kFirstCommand; const HWND bar : m_bars) {
        for (int left = kButtonsPerBar; left > 0; --left, ++command) {
            SendMessage(bar, TB_ENABLEBUTTON, command, IsEnabled(command));
            SendMessage(bar, TB_CHECKBUTTON, command, IsChecked(command));
        }
    }
}
