/*
 * Sets up a host for toolbar tests: a frame that records what reaches it, and a fixture that
 * starts the library, makes frames and looks up bars and items. The constructor starts the
 * library, and the first default bar or frame registers the item tables. Default bars are added
 * before Start, which makes a frame, loads the bars into it and shows it. The destructor undoes
 * this, with the bars going before the frames.
 */
#include "support/toolbar_fixture.h"

#include <stdexcept>

#include "controls/sounds.h"
#include "zrvui/core/ui_data.h"

namespace {

// The fixture keeps the result as a member, because InitToolBars passes on a pointer into it.
std::vector<ItemData> MakeItemTable() {
    std::vector<ItemData> table = {
        {kSpacerCommand, 0, WZorvaToolBarSpacer::ConstructItem},
        {kMacroButtonCommand, 0, WZorvaMacroButton::ConstructItem},
        {kTestToggle, 0, WZorvaToolBarAutoCheck::ConstructItem},
        {kTestRadio, 0, WZorvaToolBarRadio::ConstructItem},
        {kTestStacked, 0, WTBStackedButton::ConstructItem},
        {kTestProbe, 0, ProbeItem::ConstructItem},
        {kSecondTestProbe, 0, ProbeItem::ConstructItem},
        {kTestPair, kTestCompanion, ProbeItem::ConstructItem},
        {kTestCompanion, 0, ProbeItem::ConstructItem},
        {kUnhandledButton, 0, WZorvaToolBarButton::ConstructItem},
    };
    // The preset icons are the only images that every test program has.
    constexpr int kPresetRow = 22;
    // The last decimal digit picks the column: command 1203 would get column 3, and commands ten
    // apart share an icon.
    constexpr int kImagesInRow = 10;
    for (UINT command = kFirstTestButton; command <= kLastTestButton; ++command) {
        table.push_back({command, 0, WZorvaToolBarButton::ConstructItem, kPresetRow,
                         static_cast<int>(command % kImagesInRow)});
    }
    return table;
}

}  // namespace

BEGIN_MESSAGE_MAP(RecordingFrame, WZorvaSDIFrameWnd)
    ON_COMMAND_RANGE(kFirstTestButton, kLastHandledCommand, OnTestCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstTestButton, kLastHandledCommand, OnUpdateTestCommand)
END_MESSAGE_MAP()

LRESULT RecordingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded ahead of intercept and the base class, so a message that a test swallows is listed
    // too. The whole wParam is kept, with any notification code in its high word.
    if (message == WM_COMMAND) commands.push_back(wParam);
    if (message == WM_ZRVUI_NOTIFY_APP) RecordNotification(static_cast<AppNotification>(wParam), lParam);
    // A value from intercept is the final answer. Without a function, or with nullopt, the message
    // takes its normal way.
    if (const auto answer = intercept ? intercept(message, wParam, lParam) : std::nullopt) return *answer;
    return WZorvaSDIFrameWnd::WindowProc(message, wParam, lParam);
}

// The code decides what the record points to, so a new code needs its own branch before the record
// is read. The lists keep copies instead of the pointer.
void RecordingFrame::RecordNotification(AppNotification code, LPARAM record) {
    notifications.push_back(code);
    if (code == AppNotification::BarShown) {
        const auto& info = *reinterpret_cast<const BarShownInfo*>(record);
        shownBars.emplace_back(info.barId, info.shown);
    } else if (code == AppNotification::ItemDropped || code == AppNotification::ItemDraggedOff) {
        itemChanges.push_back(*reinterpret_cast<const BarItemInfo*>(record));
    } else if (code == AppNotification::FlyoutTornOff) {
        tornOffBars.push_back(*reinterpret_cast<const UINT*>(record));
    }
}

void RecordingFrame::OnUpdateTestCommand(CCmdUI* ui) {
    const auto state = states.find(ui->m_nID);
    // A command without an entry in states is enabled, and its check mark is left alone.
    ui->Enable(state == states.end() || state->second.enabled);
    if (state != states.end()) ui->SetCheck(state->second.check);
}

ToolBarTest::ToolBarTest() : m_itemTable(MakeItemTable()) {
    ZRVUIInit({.applicationId = "Test", .versionText = "1.0"});
    m_customizeMgr.Initialize(0);
    m_customizeMgr.RegisterApplicationModes(kModeA, kModeC);
    // The observer captures this fixture, so the destructor has to take it away again.
    CMNUISetSoundObserver([this](const char* name) { m_sounds.emplace_back(name); });
}

ToolBarTest::~ToolBarTest() {
    WZorvaToolBar::DestroyZorvaToolBars();
    DestroyFrames();
    CMNUISetSoundObserver(nullptr);
    // Makes sense only after the bars and frames are gone, since until then they may hold probes.
    EXPECT_EQ(ProbeItem::alive, 0);
}

void ToolBarTest::DestroyFrames() {
    // The list is emptied before the first window goes, so nothing that runs during the
    // destruction finds a dying frame in it. Entries can be null.
    for (RecordingFrame* frame : std::exchange(m_frames, {})) {
        if (frame) frame->DestroyWindow();
    }
}

void ToolBarTest::InitToolBars() {
    // Only the first call gets past this line. Items or flyouts that a test adds to the tables
    // have to be there before its first bar or frame.
    if (std::exchange(m_toolBarsInitialized, true)) return;
    WZorvaToolBar::InitZorvaToolBars(m_itemTable.data(), static_cast<int>(m_itemTable.size()),
                                     m_flyoutTable.data(), static_cast<int>(m_flyoutTable.size()),
                                     IDB_ZRVUI_LARGE_BUTTONS, IDB_ZRVUI_SMALL_BUTTONS, 0, 0, 0, FALSE);
}

void ToolBarTest::AddDefaultBar(UINT id, const char* name, const std::vector<UINT>& commands, UINT style,
                                const POINT* position) {
    InitToolBars();
    WZorvaToolBar::AddDefaultZorvaToolBar(name, id, commands.data(), static_cast<int>(commands.size()), style,
                                          position, kUnlimitedWidth);
}

RecordingFrame& ToolBarTest::MakeFrame(const CRect& rect) {
    InitToolBars();
    auto* frame = new RecordingFrame;
    if (!frame->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW, rect)) throw std::runtime_error("No frame");
    // The first frame becomes the application's main window; further ones leave that as it is.
    if (m_frames.empty()) m_app.m_pMainWnd = frame;
    m_frames.emplace_back(frame);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    return *frame;
}

void ToolBarTest::Start() {
    // Bars are loaded while the frame is still hidden.
    WZorvaToolBar::LoadZorvaToolBars(&MakeFrame());
    ShowFrame();
}

void ToolBarTest::ShowFrame() {
    Frame().ShowWindow(SW_SHOW);
    SetForegroundWindow(Frame());
    // The system may bring the window to the front late or refuse to. A refusal fails the test
    // after kPatience, but does not stop it here.
    EXPECT_TRUE(PumpUntil([this] { return GetForegroundWindow() == Frame().m_hWnd; }));
    PumpMessages();
}

// Throws instead of returning null, so a wrong key ends the test at once.
WZorvaToolBar& ToolBarTest::Bar(BarKey key) {
    WZorvaToolBar* bar = WZorvaToolBar::FindToolbar(key);
    if (!bar) throw std::runtime_error("No such bar");
    return *bar;
}

// Searches the bars in the order of the array and returns the first match, so of two items with
// the same command the later one is never found.
WZorvaToolBarItem& ToolBarTest::Item(UINT command) {
    for (WZorvaToolBar* bar : *WZorvaToolBar::GetToolBarArray()) {
        const WTBIArray* list = bar->GetItemArray();
        for (int index = 0; list && index < list->GetSize(); ++index) {
            // Looks at the members of the pair and not just at the listed item. CommandsOf, in
            // contrast, names listed items only.
            for (WZorvaToolBarItem* member : ItemPair(*list->GetAt(index))) {
                if (member->GetID() == command) return *member;
            }
        }
    }
    throw std::runtime_error("No item for command " + std::to_string(command));
}

// A bar without a list for the mode gives the same empty result as one with an empty list.
std::vector<UINT> ToolBarTest::CommandsOf(WZorvaToolBar& bar, UINT mode) {
    std::vector<UINT> commands;
    if (const WTBIArray* list = bar.GetItemArray(mode)) {
        for (const WZorvaToolBarItem* item : *list) commands.push_back(item->GetID());
    }
    return commands;
}

CPoint ToolBarTest::CenterOfItem(UINT command) {
    WZorvaToolBarItem& item = Item(command);
    // The item's rectangle is relative to its bar, while simulated mouse input needs a place on
    // the screen.
    return item.GetParentBar()->ClientToScreen(item.GetRect(DockPosition::Current).CenterPoint());
}

CPoint ToolBarTest::FreePointOf(const WZorvaToolBar& bar) {
    // Stays close to the bar's leading edge, halfway across: a client area of 200 x 30 gives (4,
    // 15) when horizontal, and one of 30 x 200 gives (15, 4) when vertical.
    constexpr int kInMargin = 4;
    const CPoint middle = bar.GetClientRect().CenterPoint();
    return bar.ClientToScreen(bar.IsHorizontal() ? CPoint(kInMargin, middle.y) : CPoint(middle.x, kInMargin));
}

void ToolBarTest::SwitchMode(UINT mode) {
    m_customizeMgr.mode = mode;
    // Lets the messages and idle work that follow the change run before the test looks at the
    // bars.
    PumpMessages();
}
