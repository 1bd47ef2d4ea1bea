/*
 * Keeps one bar for each dock position and passes requests to create, find, show, hide or destroy
 * dockers to the bar concerned. The bars exist from InitializeDockingManager on, and lookups
 * before that find nothing. Searches by ID or class yield a window, from which FromWindow gets the
 * docker. Showing and hiding move a docker between a position and its hidden counterpart through
 * PlaceDockObj. Groups given to Retire wait in a list until a posted message ends them, which does
 * not happen during a drag.
 */
#include "zrvui/docking/docking_manager.h"

#include <ranges>
#include <tuple>
#include <utility>

#include "controls/sounds.h"
#include "docking/dockers/docker_helpers.h"
#include "docking/dockers/docker_sounds.h"
#include "zrvui/docking/float_frame.h"
#include "zrvui/docking/resources.h"

namespace {

constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

void RegisterSounds() {
    constexpr std::pair<const char*, UINT> kEvents[] = {
        {kSoundDockerDock, IDS_ZRVUI_SOUND_DOCKER_DOCK},
        {kSoundDockerUnDock, IDS_ZRVUI_SOUND_DOCKER_UNDOCK},
        {kSoundDockerRollUp, IDS_ZRVUI_SOUND_DOCKER_ROLL_UP},
        {kSoundDockerRollDown, IDS_ZRVUI_SOUND_DOCKER_ROLL_DOWN},
        {kSoundDockerStack, IDS_ZRVUI_SOUND_DOCKER_STACK},
        {kSoundDockerAddGroup, IDS_ZRVUI_SOUND_DOCKER_ADD_GROUP},
    };
    for (const auto& [name, label] : kEvents) CMNUIRegisterSoundEvent(name, LoadResourceString(label));
}

// A frame hands out its room in Z order. Right after the top and bottom toolbars, a bar spans its whole
// width.
void PutAfterToolBars(WZorvaDockBar& bar) {
    const HWND toolBars = GetDlgItem(*bar.GetTopLevelFrame(), AFX_IDW_DOCKBAR_TOP);
    if (const HWND next = toolBars ? GetWindow(toolBars, GW_HWNDNEXT) : nullptr)
        bar.SetWindowPos(next, 0, 0, 0, 0, kInPlace);
}

bool IsHidden(CWnd* window) {
    // A window that was not found counts as not hidden.
    return window && IsHiddenPos(WZorvaDockObj::FromWindow(window)->GetDockPos());
}

}  // namespace

IMPLEMENT_DYNCREATE(WZorvaDockingManager, CObject);

WZorvaDockingManager* WZorvaDockingManager::m_pDockManager = nullptr;

WZorvaDockingManager::~WZorvaDockingManager() {
    // The dockers are closed while the manager can still be reached, since helpers such as
    // DockBarAt go through the static pointer. Both pointers are then cleared only if they still
    // name this manager, as another may have taken over.
    ClearDockBarMap();
    if (m_pDockManager == this) m_pDockManager = nullptr;
    if (WZorvaDockObj::GetDockManager() == this) WZorvaDockObj::SetManager(nullptr);
}

BOOL WZorvaDockingManager::InitializeDockingManager(CFrameWnd* mainFrame, CFrameWnd* ownerFrame) {
    m_pDockManager = this;
    WZorvaDockObj::SetManager(this);
    // A second call starts afresh and drops the earlier bars with their dockers.
    ClearDockBarMap();
    for (int number = 0; number < kDockBarCount; ++number) {
        auto bar = std::make_unique<WZorvaDockBar>();
        if (!bar->Create(mainFrame, ownerFrame, static_cast<DockBarPos>(number), this)) {
            // One failure removes the bars made so far. Other methods test just the top bar and
            // count on finding all or none.
            ClearDockBarMap();
            return FALSE;
        }
        if (bar->IsHorizontal()) PutAfterToolBars(*bar);
        // The index equals the position, which GetDockBar relies on.
        m_bars[number] = std::move(bar);
    }
    RegisterSounds();
    m_pMainFrame = mainFrame;
    m_pOwnerFrame = ownerFrame ? ownerFrame : mainFrame;
    // Even an empty bar needs its place along the frame's edge, to catch drops.
    mainFrame->RecalcLayout();
    return TRUE;
}

// Empties the bars but keeps them and their windows, ready for another layout.
void WZorvaDockingManager::ResetDockBarMap() {
    for (const auto& bar : m_bars) {
        if (!bar) continue;
        bar->ClearDockObjMap();
        bar->m_bMinimized = FALSE;
    }
    // The frame may have lost its window by the time the manager is destroyed.
    if (m_pMainFrame && m_pMainFrame->m_hWnd) m_pMainFrame->RecalcLayout();
}

void WZorvaDockingManager::ClearDockBarMap() {
    ResetDockBarMap();
    // The list is emptied before the first group is closed, so handlers that run meanwhile can
    // retire others without disturbing the loop. The bars go last, after everything that may still
    // refer to them.
    for (auto& group : std::exchange(m_retired, {})) CloseAndDelete(std::move(group));
    for (auto& bar : m_bars) bar.reset();
}

// Null for a number out of range as well as before the bars are made.
WZorvaDockBar* WZorvaDockingManager::GetDockBar(DockBarPos position) const {
    return IsDockBarPos(position) ? m_bars[position].get() : nullptr;
}

// Searches the lists themselves and does not go by the docker's own position. A page in a group is
// not listed, so callers have to ask with its group.
WZorvaDockBar* WZorvaDockingManager::FindBarOf(const WZorvaDockObj& docker) const {
    for (const auto& bar : m_bars) {
        if (bar && WZorvaDockBar::IndexFromObj(bar->GetDockers(), &docker) >= 0) return bar.get();
    }
    return nullptr;
}

// Creating and destroying

WZorvaDockObj* WZorvaDockingManager::ConstructDockingObject(CRuntimeClass* runtimeClass) {
    // The caller gets a bare pointer and owns the docker. Null comes back for a null class.
    return runtimeClass ? runtimeClass->Create<WZorvaDockObj>().release() : nullptr;
}

int WZorvaDockingManager::CreateDockingObject(CRuntimeClass* runtimeClass, DockBarPos position, CPoint point,
                                              int id) {
    std::unique_ptr<WZorvaDockObj> docker(ConstructDockingObject(runtimeClass));
    id = CreateDockingObject(docker.get(), position, point, id);
    // An ID other than 0 means that the layout now owns the docker. On 0 the docker is still ours
    // and is deleted here.
    if (id != 0) std::ignore = docker.release();
    return id;
}

int WZorvaDockingManager::CreateDockingObject(WZorvaDockObj* docker, DockBarPos position, CPoint point,
                                              int id) {
    WZorvaDockBar* bar = GetDockBar(position);
    // On failure the docker stays the caller's. Its window object must exist, because its class is
    // read below.
    if (!bar || !docker || !docker->GetDockWindow()) return 0;

    docker->SetDockPos(position);
    WZorvaDockObj::SetManager(this);
    docker->SetID(id);
    docker->SetRTC(docker->GetDockWindow()->GetRuntimeClass());
    // A negative y stands for no given point, as in FloatAllDockObj. The middle of the bar is
    // taken then, or (0, 0) for a bar without a window, like the floating one.
    if (point.y < 0) point = bar->m_hWnd ? bar->GetWindowRect().CenterPoint() : CPoint();

    // A docker for which only the float frame failed is in the layout, hidden.
    if (!bar->PlaceDockObj(docker, point, FALSE, nullptr) && !FindBarOf(*docker) && !docker->FindGroup())
        return 0;
    bar->UpdateTiling();
    if (docker->GetID() == 0) docker->SetID(MakeUpId(*docker));
    return docker->GetID();
}

// The address may be the ID of a docker that an earlier run has stored.
int WZorvaDockingManager::MakeUpId(const WZorvaDockObj& docker) const {
    // Starts from the docker's address, cut to 32 bits, and counts up to the first number not in
    // use. 0 is skipped because it means failure to callers and no ID to lookups.
    auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(&docker));
    while (id == 0 || DoesWindowExist(static_cast<int>(id))) ++id;
    return static_cast<int>(id);
}

void WZorvaDockingManager::DestroyDockingObject(int id) {
    if (WZorvaDockObj* docker = WZorvaDockObj::FromWindow(GetWindowFromID(id))) Destroy(*docker);
}

// Deletes the docker. A page is taken out of its group first; the group remains if it has other
// pages, and otherwise goes the same way as a single docker.
void WZorvaDockingManager::Destroy(WZorvaDockObj& docker) {
    WZorvaDockObj* group = docker.FindGroup();
    WZorvaDockObj& listed = group ? *group : docker;
    WZorvaDockBar* bar = FindBarOf(listed);
    if (!bar) return;

    if (group) {
        group->RemoveDockItem(&docker);
        // The page leaves the group before it is deleted, so the group does not keep a dead
        // pointer.
        const std::unique_ptr<WZorvaDockObj> page(&docker);
        if (group->GetItemCount() > 0) return bar->Invalidate(FALSE);
    }
    // RemoveDockObj cuts the link to the frame, so it is taken beforehand. The watch covers the
    // case that the frame ends together with the docker.
    const Watch<WDockingFloatFrame> frame = listed.FindFloatFrame();
    bar->RemoveDockObj(&listed, TRUE);
    if (frame) frame->SendMessage(WM_CLOSE);
}

void WZorvaDockingManager::FloatAllDockObj() {
    WZorvaDockingManager* manager = m_pDockManager;
    if (!manager) return;

    // Collected first, because Destroy changes the lists and may delete groups. Dockers of hidden
    // positions are included: just the floating bar is skipped.
    DockObjArray docked;
    for (const auto& bar : manager->m_bars) {
        if (!bar || bar->GetDockPos() == kDockBarFloating) continue;
        for (WZorvaDockObj* docker : std::views::reverse(bar->GetDockers())) {
            const DockObjArray items = docker->IsContainerItem() ? ItemsOf(*docker) : DockObjArray{docker};
            docked.insert(docked.end(), items.rbegin(), items.rend());
        }
    }
    for (WZorvaDockObj* docker : docked) {
        CRuntimeClass* runtimeClass = docker->GetDockWindow()->GetRuntimeClass();
        // Class and ID are read before Destroy deletes the docker. What floats afterwards is a new
        // object of that class under the same ID, so the state of the old window is lost.
        const int id = docker->GetID();
        manager->Destroy(*docker);
        manager->CreateDockingObject(runtimeClass, kDockBarFloating, {-1, -1}, id);
    }
}

// Takes over the group but lets it live until the posted sweep, so that code still running in it
// can return first.
void WZorvaDockingManager::Retire(std::unique_ptr<WZorvaDockObj> group) {
    m_retired.push_back(std::move(group));
    ScheduleSweep();
}

void WZorvaDockingManager::ScheduleSweep() {
    // Posted to the top bar because that one has a window, which the floating bar lacks. The bar's
    // handler calls SweepRetired.
    if (!m_retired.empty()) GetDockBar(kDockBarTop)->PostMessage(WZorvaDockBar::kMsgSweepRetired);
}

// A drag asks for another sweep when it ends.
void WZorvaDockingManager::SweepRetired() {
    // The groups stay in the list meanwhile, so nothing is lost by returning.
    if (IsDockerDragRunning()) return;
    for (auto& group : std::exchange(m_retired, {})) CloseAndDelete(std::move(group));
}

// Finding

CWnd* WZorvaDockingManager::GetWindowFromID(int id) const {
    // IDs and classes are looked up bar by bar, hidden positions included, and the first match
    // wins.
    for (const auto& bar : m_bars) {
        if (CWnd* window = bar ? bar->FindWindowObject(static_cast<UINT>(id)) : nullptr) return window;
    }
    return nullptr;
}

CWnd* WZorvaDockingManager::GetWindowFromRTC(CRuntimeClass* runtimeClass) const {
    for (const auto& bar : m_bars) {
        if (CWnd* window = bar ? bar->FindWindowObject(runtimeClass) : nullptr) return window;
    }
    return nullptr;
}

BOOL WZorvaDockingManager::IsWindowHidden(int id) const {
    return IsHidden(GetWindowFromID(id));
}

BOOL WZorvaDockingManager::IsWindowHidden(CRuntimeClass* runtimeClass) const {
    return IsHidden(GetWindowFromRTC(runtimeClass));
}

BOOL WZorvaDockingManager::IsWindowMinimized(int id) const {
    const WZorvaDockObj* docker = WZorvaDockObj::FromWindow(GetWindowFromID(id));
    return docker && GetDockBar(docker->GetDockPos())->IsBarMinimized();
}

// Showing and hiding

void WZorvaDockingManager::ActivateDockObject(int id) {
    Activate(WZorvaDockObj::FromWindow(GetWindowFromID(id)));
}

void WZorvaDockingManager::ActivateDockObject(CRuntimeClass* runtimeClass) {
    Activate(WZorvaDockObj::FromWindow(GetWindowFromRTC(runtimeClass)));
}

void WZorvaDockingManager::Activate(WZorvaDockObj* docker) {
    if (!docker) return;
    if (WZorvaDockObj* group = docker->FindGroup()) {
        // A group loaded into a hidden position has no window yet, and its page could not be
        // brought forward without one.
        if (!group->GetDockHwnd() && !group->CreateLoadedWindow(FindBarOf(*group))) return;
        group->ActivateDockItem(docker);
    }
    _ShowDockingWindow(docker, TRUE);
    // The position is read after showing, which may have changed it from hidden to visible. A
    // docker in a minimised bar would otherwise stay out of sight.
    if (WZorvaDockBar* bar = GetDockBar(docker->GetDockPos()); bar->IsBarMinimized()) bar->MinimizeBar();
}

BOOL WZorvaDockingManager::_ShowDockingWindow(WZorvaDockObj* docker, BOOL show) {
    if (!docker) return FALSE;
    const DockBarPos position = show ? VisiblePos(docker->GetDockPos()) : HiddenPos(docker->GetDockPos());
    // Already as wanted, which counts as success and leaves the docker in its place.
    if (position == docker->GetDockPos()) return TRUE;
    WZorvaDockBar* bar = GetDockBar(position);
    return bar && bar->PlaceDockObj(docker);
}

BOOL WZorvaDockingManager::Show(WZorvaDockObj* docker, BOOL show) {
    // Activate creates a group's missing window and brings its page to the front. The call below
    // then finds the docker shown already, or tries once more.
    if (docker && show && !docker->GetDockHwnd()) Activate(docker);
    return _ShowDockingWindow(docker, show);
}

BOOL WZorvaDockingManager::ShowDockingWindow(int id, BOOL show) {
    return Show(WZorvaDockObj::FromWindow(GetWindowFromID(id)), show);
}

BOOL WZorvaDockingManager::ShowDockingWindow(CRuntimeClass* runtimeClass, BOOL show) {
    return Show(WZorvaDockObj::FromWindow(GetWindowFromRTC(runtimeClass)), show);
}

BOOL WZorvaDockingManager::ToggleDockingWindow(int id) {
    // An unknown ID counts as not hidden, so this asks to hide nothing and returns FALSE.
    return ShowDockingWindow(id, IsWindowHidden(id));
}

BOOL WZorvaDockingManager::ToggleDockingWindow(CRuntimeClass* runtimeClass) {
    return ShowDockingWindow(runtimeClass, IsWindowHidden(runtimeClass));
}

void WZorvaDockingManager::ShowHideDockingWindows() {
    // Leaves the dockers' positions alone, so the same layout returns on the next call. Float
    // frames are hidden one by one, while docked ones vanish with their bars.
    m_bDockingShown = !m_bDockingShown;
    if (!m_pMainFrame || !GetDockBar(kDockBarFloating)) return;

    GetDockBar(kDockBarFloating)->OleShowFloatingDockedWindows(m_bDockingShown);
    for (const DockBarPos side : kDockBarSides) {
        // The style is removed before it is added, so naming it in both turns it on. ModifyStyle
        // neither lays out nor paints here, hence the layout and the full redraw that follow.
        GetDockBar(side)->ModifyStyle(WS_VISIBLE, m_bDockingShown ? WS_VISIBLE : 0);
    }
    m_pMainFrame->RecalcLayout();
    RedrawWindow(*m_pMainFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void WZorvaDockingManager::SetFloatingTitleStyle(int style) {
    // The shared style is set first, even without a floating bar. The loop then brings the
    // existing frames into line with it.
    WCmnUIRollupDockingFloatFrame::SetFloatingTitleStyle(style);
    const WZorvaDockBar* floating = GetDockBar(kDockBarFloating);
    if (!floating) return;
    for (WZorvaDockObj* docker : floating->GetDockers()) {
        WDockingFloatFrame* frame = docker->FindFloatFrame();
        if (auto* rollup = dynamic_cast<WCmnUIRollupDockingFloatFrame*>(frame)) {
            rollup->ApplyTitleStyle();
        } else if (frame) {
            // Nothing moves; SWP_FRAMECHANGED makes Windows work out the frame's border and
            // caption again.
            frame->SetWindowPos(nullptr, 0, 0, 0, 0, kInPlace | SWP_NOZORDER | SWP_FRAMECHANGED);
        }
    }
}
