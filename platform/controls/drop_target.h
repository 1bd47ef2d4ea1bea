// WDragDropTarget, the base that a window class adds in order to take drops, and the mark that shows where
// a drop would land. Points are in the window's client coordinates.
#pragma once

#include <memory>

#include "controls/api.h"
#include "framework/drag_drop.h"

// The target owns the mark. It shows it, and keeps it for as long as the hit test answers an equal one.
class ZRVCTL_API WHilite : NonCopyable {
public:
    virtual ~WHilite() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual BOOL IsEqual(const WHilite& other) const = 0;
};

class ZRVCTL_API WDragDropTarget {
public:
    // `defaultEffect` is what a drop does when the hit test leaves a choice and no key makes it. Registering
    // again changes nothing. The window revokes the target on WM_DESTROY.
    BOOL RegisterDropTarget(CWnd* window, DROPEFFECT defaultEffect = DROPEFFECT_MOVE);
    void RevokeDropTarget();

    // The one effect, out of the possible ones, that the keys ask for.
    static DROPEFFECT ForceGoodDropEffect(DROPEFFECT possible, DWORD keys,
                                          DROPEFFECT defaultEffect = DROPEFFECT_MOVE);

    // The effects that a drop at the point could have, which are copy and move unless overridden. None
    // refuses the drop.
    virtual DROPEFFECT DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite);
    // Asked before each hit test. For data that it does not accept, the window counts as no target at all.
    virtual BOOL IsDataAcceptable(COleDataObject* data);
    // Removes the mark.
    virtual void OnDragLeave();
    // Answers whether the effect took place. As it stands it removes the mark and takes nothing.
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);
    // Scrolls a window that has a vertical scroll bar while the point is near its top or bottom.
    virtual void Scroll(CWnd* window, CPoint point);

protected:
    WDragDropTarget() = default;
    virtual ~WDragDropTarget() = default;

    // The data that DropHitTest is being asked about.
    COleDataObject* GetDragData() const { return m_dragData; }

private:
    class ZRVCTL_API Adapter : public COleDropTarget {
    public:
        explicit Adapter(WDragDropTarget& target) : m_target(target) {}

        DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
        BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
        void OnDragLeave(CWnd* window) override;

    private:
        WDragDropTarget& m_target;
    };

    DROPEFFECT FollowDrag(CWnd* window, COleDataObject* data, DROPEFFECT allowed, DWORD keys, CPoint point);
    void SetHilite(std::unique_ptr<WHilite> hilite);

    Adapter m_adapter{*this};
    std::unique_ptr<WHilite> m_hilite;
    COleDataObject* m_dragData = nullptr;
    DROPEFFECT m_defaultEffect = DROPEFFECT_MOVE;
    DWORD m_lastScrollTime = 0;
    bool m_isDragOver = false;
};
