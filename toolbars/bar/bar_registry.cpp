// The record that each frame with toolbars has, and the host's tables that are reached through it.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "toolbars/upcalls.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// Looks for the first flyout row whose `key` field has the value. `result` gets its `field`, or 0.
BOOL LookUpFlyout(CWnd* frame, UINT FlyoutData::*key, UINT value, UINT FlyoutData::*field, UINT& result) {
    const std::span rows(WZorvaToolBar::GetFlyoutDataList(frame), WZorvaToolBar::GetFlyoutDataCount(frame));
    const auto row = std::ranges::find(rows, value, key);
    result = row == rows.end() ? 0 : (*row).*field;
    return row != rows.end();
}

}  // namespace

CWnd* WZorvaToolBar::FrameOrMain(CWnd* frame) {
    return frame ? frame : ZRVUIGetMainFrame();
}

void WZorvaToolBar::RecalcFrameLayout(CWnd* frame) {
    if (auto* window = dynamic_cast<CFrameWnd*>(FrameOrMain(frame))) window->RecalcLayout();
}

BarInstanceData* WZorvaToolBar::FindInstanceData(CWnd* frame) {
    const auto found = m_ToolBarData.find(FrameOrMain(frame));
    return found == m_ToolBarData.end() ? nullptr : &found->second;
}

const WZorvaToolBarArray& WZorvaToolBar::BarsOf(CWnd* frame) {
    static const WZorvaToolBarArray none;
    const WZorvaToolBarArray* bars = GetToolBarArray(frame);
    return bars ? *bars : none;
}

void WZorvaToolBar::AddToolBarInstanceData(CWnd* frame, BarInstanceData record) {
    if (CWnd* key = FrameOrMain(frame)) m_ToolBarData.insert_or_assign(key, std::move(record));
}

BOOL WZorvaToolBar::IsZorvaToolBarsLoaded(CWnd* frame) {
    return FindInstanceData(frame) != nullptr;
}

WZorvaToolBarArray* WZorvaToolBar::GetToolBarArray(CWnd* frame) {
    BarInstanceData* record = FindInstanceData(frame);
    return record ? &record->bars : nullptr;
}

CFrameWnd* WZorvaToolBar::GetToolBarOwner(CWnd* frame) {
    const BarInstanceData* record = FindInstanceData(frame);
    return record ? record->owner : nullptr;
}

WZorvaToolBarManager* WZorvaToolBar::GetToolBarManager(CWnd* frame) {
    const BarInstanceData* record = FindInstanceData(frame);
    return record ? record->manager : nullptr;
}

void WZorvaToolBar::RegisterBar(WZorvaToolBar* bar) {
    if (WZorvaToolBarArray* bars = GetToolBarArray(bar->m_frame)) bars->push_back(bar);
}

BOOL WZorvaToolBar::RemoveBar(WZorvaToolBar* bar) {
    WZorvaToolBarArray* bars = bar->m_frame ? GetToolBarArray(bar->m_frame) : nullptr;
    return bars && std::erase(*bars, bar) > 0;
}

void WZorvaToolBar::SetVisibleStates(BOOL remember, CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        if (remember) {
            bar->m_notedVisible = bar->IsVisible();
        } else {
            bar->m_frame->ShowControlBar(bar, bar->m_notedVisible, FALSE);
        }
    }
    FlowBars(FrameOrMain(frame));
}

BOOL WZorvaToolBar::IsCustomizeable(CWnd* frame) {
    const WZorvaToolBarManager* manager = GetToolBarManager(frame);
    return manager && manager->IsCustomizeable();
}

const ItemData* WZorvaToolBar::FindItemData(CWnd* frame, UINT commandId) {
    const WZorvaToolBarManager* manager = GetToolBarManager(frame);
    return manager ? manager->FindItemData(commandId) : nullptr;
}

WZorvaToolBarManager* WZorvaToolBar::ManagerOrDefault(CWnd* frame) {
    WZorvaToolBarManager* manager = GetToolBarManager(frame);
    return manager ? manager : m_pDefaultManager.get();
}

const ItemData* WZorvaToolBar::GetItemDataList(CWnd* frame) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetItemDataList() : nullptr;
}

int WZorvaToolBar::GetItemDataCount(CWnd* frame) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetItemDataCount() : 0;
}

WBarData* WZorvaToolBar::GetDefaultBarData(CWnd* frame, UINT barId) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetDefaultBarData(barId) : nullptr;
}

WTBBitmapManager* WZorvaToolBar::GetBitmapManager(CWnd* frame) {
    WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetBitmapManager() : nullptr;
}

BOOL WZorvaToolBar::UseCfgFiles(CWnd* frame) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager && manager->UseCfgFiles();
}

const FlyoutData* WZorvaToolBar::GetFlyoutDataList(CWnd* frame) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetFlyoutDataList() : nullptr;
}

int WZorvaToolBar::GetFlyoutDataCount(CWnd* frame) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    return manager ? manager->GetFlyoutDataCount() : 0;
}

BOOL WZorvaToolBar::GetFlyoutToolBarID(CWnd* frame, UINT buttonId, UINT& barId) {
    return LookUpFlyout(frame, &FlyoutData::buttonId, buttonId, &FlyoutData::toolBarId, barId);
}

BOOL WZorvaToolBar::GetFlyoutButtonIDFromToolBarID(CWnd* frame, UINT barId, UINT& buttonId) {
    return LookUpFlyout(frame, &FlyoutData::toolBarId, barId, &FlyoutData::buttonId, buttonId);
}

BOOL WZorvaToolBar::FindFlyoutDefaultID(CWnd* frame, UINT buttonId, UINT& defaultId) {
    return LookUpFlyout(frame, &FlyoutData::buttonId, buttonId, &FlyoutData::defaultButtonId, defaultId);
}

int WZorvaToolBar::FindNumFlyoutRows(CWnd* frame, UINT buttonId) {
    UINT rows = 0;
    LookUpFlyout(frame, &FlyoutData::buttonId, buttonId, &FlyoutData::rows, rows);
    return static_cast<int>(rows);
}
