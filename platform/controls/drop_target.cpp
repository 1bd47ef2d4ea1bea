#include "controls/drop_target.h"

#include <initializer_list>

#include "controls/drag_source.h"
#include "framework/window.h"

namespace {

constexpr DWORD kScrollInterval = 100;

}  // namespace

BOOL WDragDropTarget::RegisterDropTarget(CWnd* window, DROPEFFECT defaultEffect) {
    if (!m_adapter.Register(window)) return FALSE;
    m_defaultEffect = defaultEffect;
    return TRUE;
}

void WDragDropTarget::RevokeDropTarget() {
    m_adapter.Revoke();
    SetHilite(nullptr);
    if (std::exchange(m_isDragOver, false)) WDragSourceManager::NoteTarget(false);
}

DROPEFFECT WDragDropTarget::ForceGoodDropEffect(DROPEFFECT possible, DWORD keys, DROPEFFECT defaultEffect) {
    DROPEFFECT wanted = defaultEffect;
    if (keys & MK_SHIFT) wanted = DROPEFFECT_MOVE;
    if (keys & MK_CONTROL) wanted = DROPEFFECT_COPY;
    const std::initializer_list<DROPEFFECT> choices{wanted, DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_LINK,
                                                    kDropEffectLitter};
    for (const DROPEFFECT choice : choices) {
        if (possible & choice) return choice;
    }
    return DROPEFFECT_NONE;
}

DROPEFFECT WDragDropTarget::DropHitTest(CPoint, std::unique_ptr<WHilite>&) {
    return DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

BOOL WDragDropTarget::IsDataAcceptable(COleDataObject*) {
    return TRUE;
}

void WDragDropTarget::OnDragLeave() {
    SetHilite(nullptr);
}

BOOL WDragDropTarget::OnDrop(COleDataObject*, DROPEFFECT, CPoint) {
    OnDragLeave();
    return FALSE;
}

void WDragDropTarget::Scroll(CWnd* window, CPoint point) {
    const bool up = point.y < DD_DEFSCROLLINSET;
    const bool down = point.y >= window->GetClientRect().bottom - DD_DEFSCROLLINSET;
    if (up == down || !(window->GetStyle() & WS_VSCROLL)) return;
    if (GetTickCount() - m_lastScrollTime < kScrollInterval) return;

    m_lastScrollTime = GetTickCount();
    SetHilite(nullptr);
    window->SendMessage(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN);
    window->UpdateWindow();
}

DROPEFFECT WDragDropTarget::FollowDrag(CWnd* window, COleDataObject* data, DROPEFFECT allowed, DWORD keys,
                                       CPoint point) {
    m_isDragOver = IsDataAcceptable(data);
    WDragSourceManager::NoteTarget(m_isDragOver);

    std::unique_ptr<WHilite> hilite;
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (m_isDragOver) {
        const ScopedValue dragData(m_dragData, data);
        Scroll(window, point);
        effect = ForceGoodDropEffect(DropHitTest(point, hilite) & allowed, keys, m_defaultEffect);
    }
    SetHilite(effect == DROPEFFECT_NONE ? nullptr : std::move(hilite));
    return effect;
}

void WDragDropTarget::SetHilite(std::unique_ptr<WHilite> hilite) {
    if (m_hilite && hilite && m_hilite->IsEqual(*hilite)) return;
    if (m_hilite) m_hilite->Hide();
    m_hilite = std::move(hilite);
    if (m_hilite) m_hilite->Show();
}

DROPEFFECT WDragDropTarget::Adapter::OnDragOver(CWnd* window, COleDataObject* data, DWORD keys,
                                                CPoint point) {
    return m_target.FollowDrag(window, data, GetAllowedEffects(), keys, point);
}

BOOL WDragDropTarget::Adapter::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    m_target.m_isDragOver = false;
    m_target.SetHilite(nullptr);
    return m_target.OnDrop(data, effect, point);
}

void WDragDropTarget::Adapter::OnDragLeave(CWnd*) {
    m_target.m_isDragOver = false;
    WDragSourceManager::NoteTarget(false);
    m_target.OnDragLeave();
}
