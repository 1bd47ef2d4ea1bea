#include "customize/tree_icons.h"

#include "framework/handle.h"
#include "framework/module.h"

namespace {

constexpr int kIconSize = 16;
constexpr COLORREF kTransparent = RGB(0, 255, 0);

// The caller owns the list; null when the host has no such bitmap.
HIMAGELIST LoadTreeIcons(UINT bitmapId) {
    const char* name = MAKEINTRESOURCE(bitmapId);
    const UniqueBitmap strip(static_cast<HBITMAP>(
        LoadImage(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    BITMAP size{};
    if (!strip || !GetObject(strip, sizeof size, &size)) return nullptr;
    // A list of the screen's depth draws the strip's colours as they are, whatever depth the strip has.
    HIMAGELIST icons =
        ImageList_Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, size.bmWidth / kIconSize, 0);
    if (icons && ImageList_AddMasked(icons, strip, kTransparent) < 0) {
        ImageList_Destroy(icons);
        return nullptr;
    }
    return icons;
}

}  // namespace

void ShowTreeIcons(CTreeCtrl& tree, UniqueHandle<HIMAGELIST, CloseWith<ImageList_Destroy>>& icons,
                   UINT bitmapId) {
    if (icons) return;
    icons.Reset(LoadTreeIcons(bitmapId));
    if (icons) tree.SetImageList(icons);
}
