// The status bar's panes, and two long commands that show how far they have come on it: Tidy Up with a
// progress meter, Check Page with an animation.
#include "bars/status_bar.h"

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

#include "app/sketch_app.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "editor/toolbox.h"
#include "framework/module.h"
#include "res/bars/status.h"
#include "res/resource.h"
#include "zrvui/palettes.h"

namespace {

// Supplies the status bar's items and runs two slow commands that borrow a region of the bar while
// they work. The text panes pull their words from the active document or the toolbox each time
// they are updated. Both commands take a region, handle the shapes one by one with a call to
// LetTimePass for each, and release the region before they finish. They share a busy flag, which
// keeps either from starting while the other runs. The animation is built in memory and written to
// a temporary file on first use.
constexpr UINT kNext = kNextGroupMarker;
constexpr UINT kGap = kSpacerCommand;

// The first line has the clock on the right and the drawing's pane taking what is left; the second, which the
// user may ask for, tells the tool in use.
constexpr std::array<UINT, 14> kDefaultItems = {
    ID_STATUS_TIME,      ID_STATUS_DATE, kGap,         ID_STATUS_SCROLL_LOCK, ID_STATUS_NUM_LOCK,
    ID_STATUS_CAPS_LOCK, kGap,           ID_VIEW_SNAP, ID_VIEW_GRID,          kNext,
    ID_STATUS_DRAWING,   kNext,          kNext,        ID_STATUS_TOOL,
};

// A status text that takes the free length of its line, and follows the application.
template <CString (*kDescribe)()>
class LivePane : public WTBIStatusText {
public:
    // The flag makes the pane take up the free length of its line.
    LivePane() { m_flags |= kStretchy; }

    // The describing function is a template argument, so each pane is a class of its own and needs
    // no stored pointer.
    void UpdateItem() override { SetItemText(kDescribe()); }
};

CString DescribeDrawing() {
    const SketchDocument* document = ActiveDocument();
    if (!document) return LoadResourceString(IDS_STATUS_NO_DRAWING);
    return FormatResourceString(IDS_STATUS_DRAWING, document->GetTitle(),
                                document->GetDrawing().shapes.size());
}

CString DescribeTool() {
    const int index = TheToolbox().tool ? static_cast<int>(*TheToolbox().tool) + 1 : 0;
    return FormatResourceString(IDS_STATUS_TOOL, LoadResourceString(IDS_STATUS_TOOLS).Line(index));
}

// Lets the windows paint, and the animation run, while a command keeps the user waiting. Input waits
// until the command has ended, so nothing can close the drawing under it.
void LetTimePass(std::chrono::milliseconds time) {
    // The steady clock keeps the pause right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        // One message is handled per round and the time is checked again after it, so a stream of
        // paints cannot hold the loop for long. A paint message stays pending until its window has
        // validated the area, which is why it must be dispatched and not just removed.
        if (PeekMessage(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE) ||
            PeekMessage(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            DispatchMessage(&message);
        } else {
            // Sleeps until a paint or a timer is due, 10 ms at the longest, so the loop does not
            // spin and overruns its end only slightly.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_PAINT | QS_TIMER);
        }
    }
}

// A dot that goes round, as an uncompressed video: the animation control plays nothing else.
std::vector<char> MakeBusyAnimation() {
    // A row takes 16 * 3 = 48 bytes, a multiple of 4, so the bitmap rows need no padding. A side
    // of 18 would give 54 bytes, and each row would then need two more.
    constexpr int kSide = 16;
    constexpr int kFrames = 8;
    constexpr int kFrameBytes = kSide * kSide * 3;
    std::vector<char> bytes;
    // Writes the lowest bytes first, as RIFF wants: put(24, 2) adds 24 and then 0.
    const auto put = [&](std::uint32_t value, int size = 4) {
        for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(value >> (8 * byte)));
    };
    // Copies exactly four characters, so shorter names carry a trailing space.
    const auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    // Chunks are written with a length of 0, which is filled in when they end.
    std::vector<std::size_t> open;
    // Remembers where the length field stands. The name comes after that field and so counts
    // towards the length.
    const auto begin = [&](const char* kind, const char* name = nullptr) {
        tag(kind);
        open.push_back(bytes.size());
        put(0);
        if (name) tag(name);
    };
    // Closes the chunk opened last, so calls must nest like brackets. The length leaves out its
    // own four bytes: a frame adds 4 + 768 bytes after its start and gets the length 768.
    const auto end = [&] {
        const std::size_t start = open.back();
        open.pop_back();
        const auto length = static_cast<std::uint32_t>(bytes.size() - start - 4);
        for (int byte = 0; byte < 4; ++byte) bytes[start + byte] = static_cast<char>(length >> (8 * byte));
    };

    begin("RIFF", "AVI ");
    begin("LIST", "hdrl");
    begin("avih");
    // The main header: 100000 microseconds a frame, the frame count, one stream, the buffer size
    // and the picture's sides. The time must agree with the stream header below, which gives a
    // rate of 10 over a scale of 1, also ten frames a second. Eight frames make one round in 0.8
    // seconds.
    for (const std::uint32_t value : {100000u, 0u, 0u, 0u, std::uint32_t{kFrames}, 0u, 1u,
                                      std::uint32_t{kFrameBytes}, std::uint32_t{kSide}, std::uint32_t{kSide}})
        put(value);
    for (int reserved = 0; reserved < 4; ++reserved) put(0);
    end();
    begin("LIST", "strl");
    begin("strh");
    tag("vids");
    tag("DIB ");
    for (const std::uint32_t value :
         {0u, 0u, 0u, 1u, 10u, 0u, std::uint32_t{kFrames}, std::uint32_t{kFrameBytes}, 0xFFFFFFFFu, 0u})
        put(value);
    for (const int edge : {0, 0, kSide, kSide}) put(edge, 2);
    end();
    begin("strf");
    // The height is positive, which means that the rows are stored from the bottom up; the pixel
    // loop below has to match.
    put(sizeof(BITMAPINFOHEADER));
    put(kSide);
    put(kSide);
    put(1, 2);
    put(24, 2);
    for (const std::uint32_t value : {std::uint32_t{BI_RGB}, std::uint32_t{kFrameBytes}, 0u, 0u, 0u, 0u})
        put(value);
    end();  // strf
    end();  // strl
    end();  // hdrl

    // The background is the button colour at the moment of making, so that the picture blends into
    // the bar.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    begin("LIST", "movi");
    for (int frame = 0; frame < kFrames; ++frame) {
        // Each frame moves the dot on by 45 degrees around the middle of the pixels 0 to 15. Frame
        // 0 has it at (12.5, 7.5) and frame 2 at (7.5, 12.5), so it goes clockwise. A radius of 5
        // plus the dot's 2.5 just stays within the picture.
        const double angle = 2 * std::numbers::pi * frame / kFrames;
        const double dotX = 7.5 + 5 * std::cos(angle);
        const double dotY = 7.5 + 5 * std::sin(angle);
        begin("00db");
        for (int y = kSide - 1; y >= 0; --y) {
            for (int x = 0; x < kSide; ++x) {
                const bool dot = std::hypot(x - dotX, y - dotY) < 2.5;
                const COLORREF color = dot ? RGB(0, 0, 128) : face;
                // A 24-bit bitmap stores blue first, the reverse of a COLORREF's order.
                for (const BYTE part : {GetBValue(color), GetGValue(color), GetRValue(color)})
                    bytes.push_back(static_cast<char>(part));
            }
        }
        end();
    }
    end();  // movi
    end();  // RIFF
    return bytes;
}

// Written once a run, where the animation control can open it.
CString BusyAnimationFile() {
    // The initializer of the static runs on the first call only; later calls return the same path
    // without writing again.
    static const CString path = [] {
        char folder[MAX_PATH];
        GetTempPath(MAX_PATH, folder);
        const CString file = CString(folder) + "zorva_sketch_busy.avi";
        const std::vector<char> bytes = MakeBusyAnimation();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(file.Str(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

class StatusCommands : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnTidyUp();
    void OnCheckPage();
    void OnUpdateNeedsDrawing(CCmdUI* ui) { ui->Enable(!m_busy && ActiveDocument() != nullptr); }
    void OnUpdatePane(CCmdUI* ui) { ui->Enable(TRUE); }

    // True while either command runs. LetTimePass dispatches messages in the middle of a command,
    // so the handlers test this flag to refuse a second start, and the update handler disables
    // both commands by it.
    bool m_busy = false;
};

// The ranges rely on the order of the IDs: the two commands must be adjacent, and the panes must
// lie between ID_STATUS_DRAWING and ID_STATUS_DATE.
BEGIN_MESSAGE_MAP(StatusCommands, CCmdTarget)
    ON_COMMAND(ID_TOOLS_TIDY_UP, OnTidyUp)
    ON_COMMAND(ID_TOOLS_CHECK_PAGE, OnCheckPage)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOLS_TIDY_UP, ID_TOOLS_CHECK_PAGE, OnUpdateNeedsDrawing)
    ON_UPDATE_COMMAND_UI_RANGE(ID_STATUS_DRAWING, ID_STATUS_DATE, OnUpdatePane)
END_MESSAGE_MAP()

// Each shape in turn, slowly enough to be watched.
void StatusCommands::OnTidyUp() {
    SketchDocument* document = ActiveDocument();
    WZorvaStatusBar* bar = WZorvaToolBar::GetStatusBar();
    if (!document || !bar || m_busy) return;
    const ScopedValue busy(m_busy, true);

    ProgressInitData init{.labelId = IDS_TIDY_UP_LABEL};
    // The region gets its settings through the address of a local, passed as an integer. If no
    // progress region comes back, the pointer is null and the tidying goes on without a meter.
    auto* progress = dynamic_cast<WSBProgressRegion*>(
        bar->GetRegion(RUNTIME_CLASS(WSBProgressRegion), reinterpret_cast<DWORD_PTR>(&init)));
    // Works on a copy, so the windows painted meanwhile still show the old drawing and the
    // document changes in one single edit at the end.
    Drawing tidy = document->GetDrawing();
    // One step for each shape: 20 shapes give a range of 0 to 20 and, at 150 ms each, take about
    // three seconds.
    if (progress) progress->SetProgressRange(0, static_cast<int>(tidy.shapes.size()));
    for (Shape& shape : tidy.shapes) {
        shape.from = SnapToGrid(shape.from);
        shape.to = SnapToGrid(shape.to);
        if (progress) progress->ProgressOffsetPos(1);
        LetTimePass(std::chrono::milliseconds(150));
    }
    if (progress) bar->ReleaseRegion(progress);
    document->Edit([&](Drawing& drawing) { drawing = tidy; });
}

void StatusCommands::OnCheckPage() {
    const SketchDocument* document = ActiveDocument();
    WZorvaStatusBar* bar = WZorvaToolBar::GetStatusBar();
    if (!document || !bar || m_busy) return;
    const ScopedValue busy(m_busy, true);

    AnimateInitData init{.width = 24, .style = ACS_CENTER, .exStyle = WS_EX_STATICEDGE};
    auto* animation = dynamic_cast<WSBAnimateRegion*>(
        bar->GetRegion(RUNTIME_CLASS(WSBAnimateRegion), reinterpret_cast<DWORD_PTR>(&init)));
    // Plays from the first frame to the last and repeats until stopped. If the file cannot be
    // opened, the check still runs, just without a moving picture.
    if (animation && animation->Open(BusyAnimationFile())) animation->Play(0, UINT_MAX, UINT_MAX);

    const CRect page(CPoint(0, 0), kPageSize);
    // A reference and not a copy, so the shapes must not change while the count below lets time
    // pass.
    const auto& shapes = document->GetDrawing().shapes;
    const auto outside = std::ranges::count_if(shapes, [&](const Shape& shape) {
        LetTimePass(std::chrono::milliseconds(100));
        // The part of the shape on the page equals its bounds only if nothing sticks out. On a
        // page 100 wide, bounds from 90 to 110 are cut to 90 to 100, so the shape counts as
        // outside.
        return (shape.Bounds() & page) != shape.Bounds();
    });
    // The region goes back before the message box opens, since the box stays up until the user
    // answers.
    if (animation) {
        animation->Stop();
        bar->ReleaseRegion(animation);
    }
    const auto count = static_cast<int>(shapes.size());
    // An empty drawing has nothing outside and so gets the second text, with a count of 0.
    AfxMessageBox(outside ? FormatResourceString(IDS_CHECK_OFF_PAGE, static_cast<int>(outside), count)
                          : FormatResourceString(IDS_CHECK_ALL_ON_PAGE, count),
                  MB_ICONINFORMATION);
}

// The snap and grid items of the default list are not added here, because the standard bars
// already register them as toggles.
const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddItem({ID_STATUS_DRAWING, 0, NewToolBarItem<LivePane<DescribeDrawing>>});
    catalog.AddItem({ID_STATUS_TOOL, 0, NewToolBarItem<LivePane<DescribeTool>>});
    catalog.AddItem({ID_STATUS_CAPS_LOCK, 0, WTBICapsLockStatus::ConstructItem});
    catalog.AddItem({ID_STATUS_NUM_LOCK, 0, WTBINumLockStatus::ConstructItem});
    catalog.AddItem({ID_STATUS_SCROLL_LOCK, 0, WTBIScrollLockStatus::ConstructItem});
    catalog.AddItem({ID_STATUS_TIME, 0, WTBITime::ConstructItem});
    catalog.AddItem({ID_STATUS_DATE, 0, WTBIDate::ConstructItem});
    catalog.AddCommandTarget(std::make_unique<StatusCommands>());
});

}  // namespace

// The span points into a constant array that lasts for the whole run, so callers may keep it. Two
// markers in a row leave an empty group between the drawing's pane and the tool's.
std::span<const UINT> DefaultStatusItems() {
    return kDefaultItems;
}
