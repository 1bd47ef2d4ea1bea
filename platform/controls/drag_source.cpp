#include "controls/drag_source.h"

#include "controls/drop_target.h"
#include "framework/window.h"

namespace {

WDragSourceManager* g_runningSource = nullptr;

}  // namespace

BOOL WDragSourceManager::ms_bDragCancelOnChord = TRUE;

WDragSourceManager::~WDragSourceManager() {
    if (g_runningSource == this) g_runningSource = nullptr;
}

DROPEFFECT WDragSourceManager::GetLitterEffect() const {
    if (!m_dragged || m_canceled || m_overTarget || m_effectOffered) return DROPEFFECT_NONE;
    return WDragDropTarget::ForceGoodDropEffect(m_litterEffects, m_keys);
}

BOOL WDragSourceManager::OnBeginDrag(CWnd* window) {
    if (!COleDropSource::OnBeginDrag(window)) return FALSE;
    m_dragged = true;
    g_runningSource = this;
    LoadCursors();
    return TRUE;
}

HRESULT WDragSourceManager::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
    m_keys = ms_bDragCancelOnChord ? keys : keys & ~m_dwButtonCancel;
    const HRESULT answer = COleDropSource::QueryContinueDrag(escapePressed, m_keys);
    m_released = answer == DRAGDROP_S_DROP;
    return answer;
}

HRESULT WDragSourceManager::GiveFeedback(DROPEFFECT effect) {
    m_effectOffered = effect != DROPEFFECT_NONE;
    const HCURSOR cursor = CursorFor(effect);
    if (!cursor) return DRAGDROP_S_USEDEFAULTCURSORS;
    SetCursor(cursor);
    return S_OK;
}

void WDragSourceManager::OnEndDrag(CWnd* window, bool dropped) {
    g_runningSource = nullptr;
    m_canceled = !dropped;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    COleDropSource::OnEndDrag(window, dropped);

    if (m_dwButtonDrop != MK_RBUTTON || GetLitterEffect() == DROPEFFECT_NONE) return;
    CPoint pointer;
    GetCursorPos(&pointer);
    m_canceled = !LitterMouseMenu(window, pointer);
    // Callers take the pointer for the place of the drop, and choosing from the menu has moved it.
    if (!m_canceled) SetCursorPos(pointer.x, pointer.y);
}

void WDragSourceManager::LoadCursors() {
    m_cursors.litter = LoadCursor(nullptr, IDC_ARROW);
}

BOOL WDragSourceManager::LitterMouseMenu(CWnd* window, CPoint screenPoint) {
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenu(menu, MF_STRING, IDOK, "&Drop Here");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, IDCANCEL, "Cancel");
    return TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y,
                          0, *window, nullptr) == IDOK;
}

void WDragSourceManager::NoteTarget(bool isOverTarget) {
    // OLE also leaves a target when the button is released over one that refuses the drop.
    if (g_runningSource && (isOverTarget || !g_runningSource->m_released))
        g_runningSource->m_overTarget = isOverTarget;
}

HCURSOR WDragSourceManager::CursorFor(DROPEFFECT effect) const {
    if (GetLitterEffect() != DROPEFFECT_NONE) return m_litterCursor ? m_litterCursor : m_cursors.litter;
    if (effect & DROPEFFECT_MOVE) return m_cursors.move;
    if (effect & DROPEFFECT_COPY) return m_cursors.copy;
    return effect & DROPEFFECT_LINK ? m_cursors.link : m_cursors.none;
}
