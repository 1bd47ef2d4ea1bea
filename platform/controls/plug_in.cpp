#include "controls/plug_in.h"

#include <algorithm>
#include <utility>

#include "controls/hover.h"
#include "framework/watch.h"

namespace {

using PlugIns = std::vector<std::shared_ptr<WWndPlugIn>>;

// A list of the message's own, which nothing that its handlers do can change.
PlugIns Listeners(const WPLGINData& data, UINT message, PlugInPhase phase) {
    PlugIns listeners;
    for (const auto& plugIn : data.plugIns) {
        if (plugIn->PLGINCanHandleMessage(message, phase)) listeners.push_back(plugIn);
    }
    return listeners;
}

bool RunFirstPhase(const WPLGINData& data, PlugInMessage& message) {
    for (const auto& plugIn : Listeners(data, message.message, PlugInPhase::Before)) {
        if (plugIn->GetClientWindow() && plugIn->PLGINHandlePreTrapMessage(message)) return true;
    }
    return false;
}

void RunSecondPhase(const WPLGINData& data, PlugInMessage& message) {
    for (const auto& plugIn : Listeners(data, message.message, PlugInPhase::After)) {
        if (plugIn->GetClientWindow()) plugIn->PLGINHandlePostTrapMessage(message);
    }
}

}  // namespace

BOOL WWndPlugIn::PLGINCanHandleMessage(UINT message, PlugInPhase phase) const {
    for (const PlugInMessageMap* map = PLGINGetMsgMap(); map; map = map->base) {
        for (const PlugInMapEntry& entry : map->entries) {
            if (entry.message == message && entry.phase == phase) return TRUE;
        }
    }
    return FALSE;
}

HWND WWndPlugIn::GetClientWindow() const {
    return m_client ? m_client->m_plugInWindow.m_hWnd : nullptr;
}

WWndPlugInClient::~WWndPlugInClient() {
    while (!m_plugInData.plugIns.empty()) RemovePlugIn(m_plugInData.plugIns.back().get());
}

void WWndPlugInClient::AddPlugIns() {
    if (std::exchange(m_plugInData.classPlugInsAdded, true)) return;
    CMNUIStartHoverTracking();
    _AddPlugIns();
}

BOOL WWndPlugInClient::AddPlugIn(std::unique_ptr<WWndPlugIn> plugIn, BOOL first) {
    if (!plugIn) return FALSE;
    plugIn->m_client = this;
    if (!plugIn->PrePlug()) return FALSE;

    PlugIns& plugIns = m_plugInData.plugIns;
    plugIns.insert(first ? plugIns.begin() : plugIns.end(), std::move(plugIn));
    return TRUE;
}

BOOL WWndPlugInClient::RemovePlugIn(WWndPlugIn* plugIn) {
    PlugIns& plugIns = m_plugInData.plugIns;
    const auto found = std::ranges::find(plugIns, plugIn, &std::shared_ptr<WWndPlugIn>::get);
    if (found == plugIns.end()) return FALSE;

    const std::shared_ptr<WWndPlugIn> removed = std::move(*found);
    plugIns.erase(found);
    removed->PreUnPlug();
    removed->m_client = nullptr;
    return TRUE;
}

LRESULT WWndPlugInClient::PLGINWndProcHelper(UINT message, WPARAM wParam, LPARAM lParam) {
    AddPlugIns();

    const Watch<CWnd> object = &m_plugInWindow;
    const HWND window = m_plugInWindow.m_hWnd;
    const auto stillExists = [&] { return object && object->m_hWnd == window; };

    PlugInMessage current{message, wParam, lParam};
    if (!RunFirstPhase(m_plugInData, current) && stillExists()) {
        current.result = _PLGINBaseClassWindowProc(current.message, current.wParam, current.lParam);
    }
    if (stillExists()) RunSecondPhase(m_plugInData, current);
    return current.result;
}
