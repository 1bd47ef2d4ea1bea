// The taking side of drag and drop.
#include "framework/drag_drop.h"

#include "framework/callback.h"
#include "framework/window.h"

class COleDropTarget::Receiver : public ComObject<IDropTarget> {
public:
    explicit Receiver(COleDropTarget* target) : m_target(target) {}

    // OLE may go on calling in the middle of a drag whose target has gone.
    void Disconnect() { m_target = nullptr; }

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
        data->AddRef();
        m_data.Reset();
        m_data.Reset(data);
        *effect = Ask(&COleDropTarget::OnDragEnter, keys, point, *effect);
        return S_OK;
    }

    STDMETHODIMP DragOver(DWORD keys, POINTL point, DWORD* effect) override {
        *effect = Ask(&COleDropTarget::OnDragOver, keys, point, *effect);
        return S_OK;
    }

    STDMETHODIMP DragLeave() override {
        const UniqueInterface<IDropTarget> self = KeepAlive();
        if (CWnd* window = GetWindow()) GuardCallback([&] { m_target->OnDragLeave(window); });
        m_data.Reset();
        return S_OK;
    }

    STDMETHODIMP Drop(IDataObject* dropped, DWORD keys, POINTL point, DWORD* effect) override {
        const UniqueInterface<IDropTarget> self = KeepAlive();
        *effect = Ask(&COleDropTarget::OnDragOver, keys, point, *effect);
        CWnd* window = GetWindow();
        if (*effect == DROPEFFECT_NONE || !window) return DragLeave();

        COleDataObject data(dropped);
        const CPoint client = window->ScreenToClient(CPoint(point.x, point.y));
        if (!GuardCallback(FALSE, [&] { return m_target->OnDrop(window, &data, *effect, client); }))
            *effect = DROPEFFECT_NONE;
        m_data.Reset();
        return S_OK;
    }

private:
    CWnd* GetWindow() const { return m_target ? CWnd::FromHandle(m_target->m_window) : nullptr; }

    // A handler may destroy the window that it serves.
    UniqueInterface<IDropTarget> KeepAlive() {
        AddRef();
        return UniqueInterface<IDropTarget>(this);
    }

    DROPEFFECT Ask(decltype(&COleDropTarget::OnDragOver) handler, DWORD keys, POINTL point,
                   DROPEFFECT allowed) {
        CWnd* window = GetWindow();
        if (!window) return DROPEFFECT_NONE;
        m_target->m_allowed = allowed;
        COleDataObject data(m_data);
        const CPoint client = window->ScreenToClient(CPoint(point.x, point.y));
        return allowed & GuardCallback(DROPEFFECT_NONE,
                                       [&] { return (m_target->*handler)(window, &data, keys, client); });
    }

    COleDropTarget* m_target;
    UniqueInterface<IDataObject> m_data;
};

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget() {
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* window) {
    if (m_window || !window || !AfxOleInit()) return FALSE;
    UniqueInterface<Receiver> receiver(new Receiver(this));
    if (FAILED(RegisterDragDrop(*window, receiver))) return FALSE;
    m_receiver = std::move(receiver);
    m_window = *window;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_window) return;
    m_receiver.Get()->Disconnect();
    RevokeDragDrop(std::exchange(m_window, nullptr));
    m_receiver.Reset();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) {
    return OnDragOver(window, data, keys, point);
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}
