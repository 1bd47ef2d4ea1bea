// The palette manager: palette IDs, the map from ID to bar, and the palettes' creation and end.
#include "zrvui/palettes/osp_manager.h"

#include "framework/frame_window.h"

namespace {

// A pop-up lifts the bar into a floating frame for a moment. Hiding or destroying that frame ends the pop-up
// and puts the bar back where it came from, in the middle of the deletion, where the object of a docked bar
// would be left to nobody. Closed first, the palette is deleted from where it really is.
void ClosePopup(WIOSPWnd& bar) {
    if (auto* cellBar = dynamic_cast<WZorvaCellBar*>(bar.GetBarWnd())) cellBar->KillPopupPalette();
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaOSPMgr, CObject);

// The palettes live on without their manager, and delete themselves with their windows.
WZorvaOSPMgr::~WZorvaOSPMgr() {
    for (auto& [id, bar] : m_bars) {
        bar->SetOSPMgr(nullptr);
        bar->SetDeleteInPostNcDestroy(TRUE);
    }
}

BOOL WZorvaOSPMgr::Initialize(ZRVUI_OSPMGR_INIT& init) {
    m_frame = init.frame;
    m_owner = init.owner;
    m_saveStatusOnDestroy = init.saveStatusOnDestroy;
    m_sectionName = init.sectionName;
    m_firstId = init.firstId;
    m_lastId = init.lastId;
    m_creationValue = init.creationValue;
    m_defaultGridStyle = (init.showFixedCell ? DWORD{kGridFixedCell} : 0) |
                         (init.rbSpecialBehavior ? DWORD{kGridRBSpecialBehavior} : 0) |
                         (init.alternateLook ? DWORD{kGridAlternateLook} : 0);
    m_defaultLargeSwatches = init.defaultLargeSwatches;
    m_defaultDockedRowsCols = init.defaultDockedRowsCols;
    m_lastIdGiven = m_firstId - 1;
    return 1;
}

// IDs

UINT WZorvaOSPMgr::GetFreeID() {
    if (m_freeIds.empty()) {
        if (m_lastIdGiven + 1 > m_lastId || m_lastIdGiven + 1 < m_firstId) return 0;
        return ++m_lastIdGiven;
    }
    const UINT id = m_freeIds.back();
    m_freeIds.pop_back();
    return id;
}

void WZorvaOSPMgr::FreeID(UINT id) {
    if (m_deletingBars) return;
    if (m_bars.empty()) {
        // Numbering starts again at the first ID.
        m_freeIds.clear();
        m_lastIdGiven = m_firstId - 1;
    } else {
        m_freeIds.push_back(id);
    }
}

WIOSPWnd* WZorvaOSPMgr::Find(UINT id) const {
    const auto found = m_bars.find(id);
    return found == m_bars.end() ? nullptr : found->second;
}

WIOSPWnd* WZorvaOSPMgr::FindOrNotify(const char* operation, UINT id) {
    WIOSPWnd* bar = Find(id);
    if (!bar) NotifyInvalidID(operation, id);
    return bar;
}

// Palettes

UINT WZorvaOSPMgr::CreateBar(const char* title, const char* contentsId, DWORD style,
                             DWORD_PTR creationValue) {
    std::unique_ptr<WIOSPWnd> bar(ConstructBar());
    if (!bar) return 0;
    const CString section = ContentsIDToSectionName(contentsId);
    const UINT id = GetFreeID();
    if (id == 0) return 0;
    if (!bar->CreateBar(this, section, title, contentsId, style, m_frame, id, m_owner, creationValue))
        return 0;
    m_bars[id] = bar.release();
    return id;
}

BOOL WZorvaOSPMgr::CreateNewBar(ZRVUI_OSPDATA& state) {
    for (const auto& [id, bar] : m_bars) {
        CString contents;
        bar->GetContentsID(contents);
        if (contents != state.contentsId) continue;
        if (bar->IsBarVisible()) return FALSE;
        bar->ShowBar(TRUE);
        return TRUE;
    }
    const UINT id = CreateAndLoadBar(state, nullptr, FALSE, TRUE);
    if (id == 0) return FALSE;
    InitialUpdate(id);
    return TRUE;
}

BOOL WZorvaOSPMgr::DeleteBars(UINT id) {
    if (id != 0) {
        WIOSPWnd* bar = FindOrNotify("DeleteBars", id);
        if (!bar) return 0;
        ClosePopup(*bar);
        const BOOL floating = bar->IsFloating();
        if (bar->IsBarVisible()) bar->ShowBar(FALSE);
        const ScopedValue deleting(m_deletingId, id);
        bar->DeleteBar();
        // A floating palette's object has deleted itself.
        if (floating) return 1;
        delete bar;
        if (m_frame) m_frame->RecalcLayout(TRUE);
        return 1;
    }

    m_deletingBars = TRUE;
    bool anyDocked = false;
    const std::map<UINT, WIOSPWnd*> bars = m_bars;
    for (const auto& [barId, bar] : bars) {
        ClosePopup(*bar);
        const BOOL floating = bar->IsFloating();
        bar->DeleteBar();
        m_bars.erase(barId);
        if (!floating) {
            delete bar;
            anyDocked = true;
        }
    }
    m_deletingBars = FALSE;
    FreeID(0);
    if (anyDocked && m_frame) m_frame->RecalcLayout(TRUE);
    return 1;
}

BOOL WZorvaOSPMgr::ShowBar(UINT id, BOOL show) {
    if (id == 0) {
        for (const auto& [barId, bar] : m_bars) bar->ShowBar(show);
        return 1;
    }
    WIOSPWnd* bar = FindOrNotify("ShowBar", id);
    return bar ? bar->ShowBar(show) : 0;
}

BOOL WZorvaOSPMgr::IsBarVisible(UINT id) {
    WIOSPWnd* bar = FindOrNotify("IsBarVisible", id);
    return bar ? bar->IsBarVisible() : 0;
}

BOOL WZorvaOSPMgr::InitialUpdate(UINT id) {
    if (id == 0) {
        for (const auto& [barId, bar] : m_bars) bar->InitialUpdate();
        return 1;
    }
    WIOSPWnd* bar = FindOrNotify("InitialUpdate", id);
    return bar ? bar->InitialUpdate() : 0;
}

UINT WZorvaOSPMgr::GetCellBarStyle(UINT id) {
    WIOSPWnd* bar = FindOrNotify("GetCellBarStyle", id);
    return bar ? bar->GetCellBarStyle() : kUnknownCellBarStyle;
}

int WZorvaOSPMgr::_GetNbDockedRowsCols(UINT id) {
    WIOSPWnd* bar = FindOrNotify("_GetNbDockedRowsCols", id);
    return bar ? bar->_GetNbDockedRowsCols() : 0;
}

DWORD WZorvaOSPMgr::_GetGridStyle(UINT id) {
    WIOSPWnd* bar = FindOrNotify("_GetGridStyle", id);
    return bar ? bar->_GetGridStyle() : 0;
}

CWnd* WZorvaOSPMgr::GetBarWnd(UINT id) {
    WIOSPWnd* bar = FindOrNotify("GetBarWnd", id);
    return bar ? bar->GetBarWnd() : nullptr;
}

UINT WZorvaOSPMgr::GetBarIDFromNotification(const NMHDR* notification) const {
    return notification ? static_cast<UINT>(notification->idFrom) : 0;
}

void WZorvaOSPMgr::_SetLargeSwatch(BOOL large, BOOL relayout) {
    for (const auto& [id, bar] : m_bars) bar->_SetLargeSwatch(large, relayout);
}

void WZorvaOSPMgr::_SetRBSpecialBehavior(BOOL on) {
    for (const auto& [id, bar] : m_bars) bar->_SetRBSpecialBehavior(on);
}

void WZorvaOSPMgr::_ShowFixedCell(BOOL show) {
    for (const auto& [id, bar] : m_bars) bar->_ShowFixedCell(show);
}

void WZorvaOSPMgr::_SetAlternateLook(BOOL on) {
    for (const auto& [id, bar] : m_bars) bar->_SetAlternateLook(on);
}

void WZorvaOSPMgr::_SetNbDockedRowsCols(int count) {
    for (const auto& [id, bar] : m_bars) bar->_SetNbDockedRowsCols(count);
}

void WZorvaOSPMgr::_BarDeleted(UINT id) {
    WIOSPWnd* bar = Find(id);
    if (!bar) return;
    // A palette that went with its frame, rather than through DeleteBars, has no owner left.
    if (!m_deletingBars && id != m_deletingId) bar->SetDeleteInPostNcDestroy(TRUE);
    OnBarRemoved(id);
    m_bars.erase(id);
    FreeID(id);
}
