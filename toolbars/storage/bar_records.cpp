#include "toolbars/storage/bar_records.h"

#include "core/config/profile.h"
#include "toolbars/storage/stored_items.h"
#include "utilities/screens.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// The host notes here where the virtual screen began when it saved its workspace.
constexpr char kScreenSection[] = "ARCHIVED_SCREEN_SIZE";
constexpr char kScreenLeftKey[] = "ARCHIVED_SCREEN_X";
constexpr char kScreenTopKey[] = "ARCHIVED_SCREEN_Y";

CSize ButtonSizeOfCode(int code) {
    constexpr SIZE kSizes[] = {kSmallButtonSize, kLargeButtonSize, kHugeButtonSize};
    return code >= 0 && code < std::ssize(kSizes) ? kSizes[code] : kSmallButtonSize;
}

// The earliest files have a switch for each bit of the style word.
UINT ReadStyleSwitches(CArchive& archive) {
    constexpr UINT kUnusedValues = 4;
    UINT style = 0;
    for (const UINT bit :
         {kBarSystemDefined, kBarReadOnly, kBarPianoEffect, kBarNoUserShow, kBarPropertyBar}) {
        if (archive.ReadValue<BOOL>()) style |= bit;
    }
    archive.ReadBytes(kUnusedValues * sizeof(int));
    return style;
}

CPoint AdaptToScreen(CPoint position, CSize savedScreen) {
    const CRect screen = GetVirtualScreenRect();
    if (savedScreen.cx <= 0 || savedScreen.cy <= 0 || screen.IsRectEmpty()) return position;
    const auto adapt = [](LONGLONG value, int length, int savedLength, int origin, const char* originKey) {
        return static_cast<int>(value * length / savedLength + origin -
                                GetUIProfileInt(kScreenSection, originKey, origin));
    };
    return {adapt(position.x, screen.Width(), savedScreen.cx, screen.left, kScreenLeftKey),
            adapt(position.y, screen.Height(), savedScreen.cy, screen.top, kScreenTopKey)};
}

// A width below that of the items gives the narrowest layout; only one so far below zero that the layout's
// sums would overflow is damage.
int ReadFloatWidth(CArchive& archive) {
    const int width = archive.ReadValue<int>();
    if (width < -kLargestStoredLength) ThrowDamaged(archive);
    return width;
}

BarPlace ReadPlace(CArchive& archive) {
    BarPlace place;
    place.previousPosition = static_cast<DockPosition>(archive.ReadValue<int>());
    place.dockBarId = WZorvaToolBar::DockPosToDockLoc(static_cast<DockPosition>(archive.ReadValue<int>()));
    // The frame docks and measures the bar with this rectangle, unless its top says that it has no place.
    archive >> place.dockedRect;
    if (place.dockedRect.top != kNoDockedPlace) CheckStoredRect(archive, place.dockedRect);
    place.floatPosition = AdaptToScreen(archive.ReadValue<CPoint>(), WZorvaToolBar::m_csArchScreen);
    return place;
}

}  // namespace

void WZorvaToolBar::LoadGlobalProperties(CArchive& archive, BOOL skip, CWnd* frame) {
    if (m_unConfigVersion < kEarlyVersion1) return;
    const int border = ReadStoredLength(archive);
    const BOOL captions = archive.ReadValue<BOOL>();
    if (WZorvaToolBarManager* manager = skip ? nullptr : GetToolBarManager(frame)) {
        manager->SetBorderSize(border);
        manager->SetCaptionsOn(captions);
    }
    if (m_unConfigVersion >= kVersion402) archive >> m_csArchScreen;
}

void WZorvaToolBar::LoadBar(CArchive& archive, WBarData& record) {
    record.Reset();
    LoadBarState(archive, record);
    const bool readOnly = record.m_style & kBarReadOnly;
    // The earliest files store the items of read-only bars too, though the host's definition decides them.
    if (!readOnly || m_unConfigVersion <= kEarlyVersion2) LoadBarItems(archive, record);
    if (readOnly) record.ClearItemArrays();
}

void WZorvaToolBar::LoadBarState(CArchive& archive, WBarData& record) {
    const bool early = m_unConfigVersion <= kEarlyVersion2;
    if (early) {
        archive >> record.m_visible >> record.m_id;
    } else {
        archive >> record.m_id >> record.m_visible;
    }
    record.m_floatWidth = ReadFloatWidth(archive);
    record.m_itemSize = m_unConfigVersion == kEarlyVersion0 ? ButtonSizeOfCode(archive.ReadValue<int>())
                                                            : ReadStoredSize(archive);
    archive >> record.m_name;
    record.m_place = ReadPlace(archive);
    record.m_style = early ? ReadStyleSwitches(archive) : archive.ReadValue<UINT>();
}

void WZorvaToolBar::LoadBarItems(CArchive& archive, WBarData& record) {
    if (m_unConfigVersion < kVersion402) {
        LoadItemLists(archive, record.GetManager(), record.m_style, record.m_itemLists);
        return;
    }
    std::vector<BYTE> block = archive.ReadBytes(archive.ReadCount<int>());
    if (m_unConfigVersion == kCurrentVersion) {
        record.m_itemBlock = std::move(block);
    } else {
        // A kept block would later pass for one of the current version, and its commands never be upgraded.
        record.m_itemLists = ParseItemBlock(std::move(block), record.GetManager(), record.m_style);
    }
}

bool ReadBarRecords(CArchive& archive, int versionIndex, CWnd* frame, GlobalProperties properties,
                    const std::function<void(std::unique_ptr<WBarData>)>& take) {
    const ScopedValue version(WZorvaToolBar::m_unConfigVersion, static_cast<UINT>(versionIndex));
    try {
        WZorvaToolBar::LoadGlobalProperties(archive, properties == GlobalProperties::Skip, frame);
        for (int left = archive.ReadCount<int>(); left > 0; --left) {
            auto record = std::make_unique<WBarData>();
            record->SetManager(WZorvaToolBar::GetToolBarManager(frame));
            WZorvaToolBar::LoadBar(archive, *record);
            take(std::move(record));
        }
        return true;
    } catch (const CException&) {
        return false;
    }
}
