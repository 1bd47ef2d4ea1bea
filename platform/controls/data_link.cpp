#include "controls/data_link.h"

#include <algorithm>

WLinkCtrlDataSrc::~WLinkCtrlDataSrc() {
    while (WLinkCtrlDataView* view = GetFirstView()) view->SetDataSource(nullptr);
}

void WLinkCtrlDataSrc::AddView(WLinkCtrlDataView& view) {
    view.SetDataSource(this);
}

void WLinkCtrlDataSrc::RemoveView(WLinkCtrlDataView& view) {
    if (view.GetDataSource() == this) view.SetDataSource(nullptr);
}

WLinkCtrlDataView* WLinkCtrlDataSrc::GetFirstView() const {
    return m_views->empty() ? nullptr : m_views->front();
}

void WLinkCtrlDataSrc::UpdateAllViews(DWORD hint, const WLinkCtrlDataView* sender) {
    const std::shared_ptr<const Views> linked = m_views;
    for (WLinkCtrlDataView* view : Views(*linked)) {
        if (view != sender && std::ranges::find(*linked, view) != linked->end()) view->UpdateView(hint);
    }
}

WLinkCtrlDataView::WLinkCtrlDataView(WLinkCtrlDataSrc* source) {
    SetDataSource(source);
}

WLinkCtrlDataView::~WLinkCtrlDataView() {
    SetDataSource(nullptr);
}

void WLinkCtrlDataView::SetDataSource(WLinkCtrlDataSrc* source) {
    if (source == m_source) return;
    if (source) source->m_views->push_back(this);
    if (m_source) std::erase(*m_source->m_views, this);
    m_source = source;
}

BOOL WLinkCtrlDataView::UpdateDataSrc(DWORD hint) {
    if (!m_source) return FALSE;
    const std::shared_ptr<bool> flag = m_updating;
    const ScopedValue updating(*flag, true);
    m_source->UpdateAllViews(hint, this);
    return TRUE;
}
