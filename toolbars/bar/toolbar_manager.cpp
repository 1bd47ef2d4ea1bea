#include "zrvui/toolbars/toolbar_manager.h"

#include <algorithm>

#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/bar_data.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// A table that the host gave as a pointer and a count.
template <class Row>
std::span<const Row> TableOf(const Row* rows, int count) {
    return {rows, rows && count > 0 ? static_cast<size_t>(count) : 0};
}

UINT DockBarOfStyle(UINT style) {
    switch (style & kBarSideMask) {
        case kBarSideBottom: return AFX_IDW_DOCKBAR_BOTTOM;
        case kBarSideLeft: return AFX_IDW_DOCKBAR_LEFT;
        case kBarSideRight: return AFX_IDW_DOCKBAR_RIGHT;
        case kBarSideFloating: return AFX_IDW_DOCKBAR_FLOAT;
        default: return AFX_IDW_DOCKBAR_TOP;
    }
}

BarPlace DefaultPlace(UINT style, const POINT* position) {
    BarPlace place{.dockBarId = DockBarOfStyle(style), .floatPosition = kDefaultFloatPosition};
    if (place.dockBarId == AFX_IDW_DOCKBAR_FLOAT) {
        place.previousPosition = DockPosition::Top;
        if (position) place.floatPosition = *position;
    } else {
        place.dockedRect = CRect(position ? *position : POINT{0, kNoDockedPlace}, POINT{});
    }
    return place;
}

}  // namespace

WZorvaToolBarManager::WZorvaToolBarManager() : m_borderSize(WZorvaToolBar::GetDefaultBorder()) {}

WZorvaToolBarManager::~WZorvaToolBarManager() = default;

void WZorvaToolBarManager::Initialize(const ItemData* items, int itemCount, const FlyoutData* flyouts,
                                      int flyoutCount, UINT largeFirst, UINT smallFirst, UINT largeSecond,
                                      UINT smallSecond, UINT caption, BOOL notCustomizable) {
    Initialize(items, itemCount, flyouts, flyoutCount, largeFirst, nullptr, 0, smallFirst, nullptr, 0,
               largeSecond, nullptr, 0, smallSecond, nullptr, 0, caption, nullptr, 0, notCustomizable);
}

void WZorvaToolBarManager::Initialize(const ItemData* items, int itemCount, const FlyoutData* flyouts,
                                      int flyoutCount, UINT largeFirst, const COLORMAP* largeFirstMap,
                                      int largeFirstMapSize, UINT smallFirst, const COLORMAP* smallFirstMap,
                                      int smallFirstMapSize, UINT largeSecond, const COLORMAP* largeSecondMap,
                                      int largeSecondMapSize, UINT smallSecond,
                                      const COLORMAP* smallSecondMap, int smallSecondMapSize, UINT caption,
                                      const COLORMAP* captionMap, int captionMapSize, BOOL notCustomizable) {
    m_customizable = !notCustomizable;
    m_items = TableOf(items, itemCount);
    m_flyouts = TableOf(flyouts, flyoutCount);
    m_bitmaps.SetButtonSizes(kLargeImageSide, kLargeImageSide, kSmallImageSide, kSmallImageSide);
    m_bitmaps.Initialize(largeFirst, largeFirstMap, largeFirstMapSize, smallFirst, smallFirstMap,
                         smallFirstMapSize, largeSecond, largeSecondMap, largeSecondMapSize, smallSecond,
                         smallSecondMap, smallSecondMapSize, caption, captionMap, captionMapSize);
    WZorvaToolBar::Initialize();
}

void WZorvaToolBarManager::AddDefaultToolBar(const char* name, UINT barId, const UINT* itemIds,
                                             int itemIdCount, UINT flags, const POINT* position,
                                             int floatWidth) {
    const std::span ids = TableOf(itemIds, itemIdCount);
    auto bar = std::make_unique<WBarData>();
    bar->m_id = barId;
    bar->m_name = name;
    bar->m_style = flags | kBarSystemDefined;
    bar->m_visible = (flags & kBarVisible) != 0;
    bar->m_floatWidth = floatWidth;
    bar->m_place = DefaultPlace(flags, position);
    bar->m_defaultIds.assign(ids.begin(), ids.end());
    bar->SetManager(this);
    m_defaultBars.push_back(std::move(bar));
}

WBarData* WZorvaToolBarManager::GetDefaultBarData(UINT barId) const {
    return FindBarData(m_defaultBars, barId);
}

const ItemData* WZorvaToolBarManager::FindItemData(UINT commandId) const {
    const auto row = std::ranges::find(m_items, commandId, &ItemData::commandId);
    return row == m_items.end() ? nullptr : &*row;
}

void WZorvaToolBarManager::RegisterPropertyBarModes(const UINT* modes, int count) {
    m_modes = modes;
    m_modeCount = std::max(count, 0);
}

int WZorvaToolBarManager::GetModeIndex(UINT modeId) const {
    const std::span modes = TableOf(m_modes, m_modeCount);
    const auto mode = std::ranges::find(modes, modeId);
    return mode == modes.end() ? -1 : static_cast<int>(mode - modes.begin());
}

UINT WZorvaToolBarManager::GetCurrentPropertyBarMode(CFrameWnd* frame) {
    WCustomizeMgr* customizeMgr = GetZrvUiData() ? GetZrvUiData()->GetCustomizeMgr() : nullptr;
    return customizeMgr ? customizeMgr->GetCurrentApplicationMode(frame) : 0;
}
