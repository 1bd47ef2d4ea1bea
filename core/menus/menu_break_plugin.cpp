#include "zrvui/core/menu_break_plugin.h"

#include <ranges>
#include <span>
#include <vector>

#include "core/menus/menu_window.h"
#include "framework/dc.h"
#include "framework/menu.h"

namespace {

constexpr int kSeparatorHeight = 9;

// The item data that tells the plug-in's breaks from the host's own items.
constexpr ULONG_PTR kOwnBreakMark = 0x5A42524B;

struct ItemExtent {
    int height;
    bool startsColumn;
};

// The positions of the items that must start a further column, if none is to be taller than `room`.
std::vector<int> FindOverflows(std::span<const ItemExtent> items, int room) {
    std::vector<int> positions;
    int used = 0;
    for (int position = 0; const ItemExtent& item : items) {
        const bool overflows = !item.startsColumn && used > 0 && used + item.height > room;
        if (overflows) positions.push_back(position);
        if (overflows || item.startsColumn) used = 0;
        used += item.height;
        ++position;
    }
    return positions;
}

MENUITEMINFO ItemInfo(HMENU menu, int position) {
    MENUITEMINFO info{sizeof info, MIIM_FTYPE | MIIM_DATA};
    GetMenuItemInfo(menu, position, TRUE, &info);
    return info;
}

UniqueFont CreateMenuFont() {
    NONCLIENTMETRICS metrics{sizeof metrics};
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return UniqueFont(CreateFontIndirect(&metrics.lfMenuFont));
}

std::vector<ItemExtent> MeasureItems(HMENU menu) {
    const UniqueFont font = CreateMenuFont();
    const CClientDC screen(nullptr);
    const ScopedSelect selected(screen, font);

    std::vector<ItemExtent> items;
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        const UINT type = ItemInfo(menu, position).fType;
        const int height = (type & MFT_SEPARATOR)
                               ? kSeparatorHeight
                               : screen.GetTextExtent(GetMenuItemText(menu, position).Str()).cy;
        items.push_back({height, (type & (MFT_MENUBARBREAK | MFT_MENUBREAK)) != 0});
    }
    return items;
}

void RemoveOwnBreaks(HMENU menu) {
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        if (ItemInfo(menu, position).dwItemData == kOwnBreakMark) RemoveMenu(menu, position, MF_BYPOSITION);
    }
}

void InsertOwnBreak(HMENU menu, int position) {
    MENUITEMINFO info{sizeof info, MIIM_FTYPE | MIIM_DATA, MFT_SEPARATOR | MFT_OWNERDRAW | MFT_MENUBARBREAK};
    info.dwItemData = kOwnBreakMark;
    InsertMenuItem(menu, position, TRUE, &info);
}

}  // namespace

const PlugInMessageMap* WMenuBreakPlugin::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_INITMENUPOPUP, PlugInPhase::After},
                                                  {WM_MEASUREITEM, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WMenuBreakPlugin::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    if (message.message != WM_MEASUREITEM || message.wParam != 0) return FALSE;
    auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam);
    if (item.itemData != kOwnBreakMark) return FALSE;

    item.itemWidth = 0;
    item.itemHeight = 0;
    message.result = TRUE;
    return TRUE;
}

void WMenuBreakPlugin::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    if (message.message != WM_INITMENUPOPUP) return;
    OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(message.wParam)), LOWORD(message.lParam),
                    HIWORD(message.lParam));
}

void WMenuBreakPlugin::OnInitMenuPopup(CMenu* popup, UINT /*index*/, BOOL /*systemMenu*/) {
    const CWnd* menuWindow = CWnd::FromHandle(FindWindow(kMenuWindowClass, nullptr));
    if (!popup || !menuWindow) return;

    RemoveOwnBreaks(*popup);
    const int room = GetSystemMetrics(SM_CYSCREEN) - menuWindow->GetWindowRect().top;
    const std::vector<int> overflows = FindOverflows(MeasureItems(*popup), room);
    for (const int position : overflows | std::views::reverse) InsertOwnBreak(*popup, position);
}
