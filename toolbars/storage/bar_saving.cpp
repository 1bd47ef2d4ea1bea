// Writes the bars of a frame to the toolbar file.
#include "zrvui/toolbars/toolbar.h"

#include <map>

#include "toolbars/storage/bar_files.h"
#include "toolbars/storage/stored_items.h"
#include "utilities/screens.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// The owners of the archives that StartBarStorage has lent out.
std::map<const CArchive*, ConfigArchive> g_openStorages;

}  // namespace

int WZorvaToolBar::GetBarVgrUIVersion(int number) {
    return WCustomizeMgr::GetVgrUIVersion(number, kBarFileKind);
}

int WZorvaToolBar::GetBarModuleVersion(int index) {
    return WCustomizeMgr::GetModuleVersion(index, kBarFileKind);
}

BOOL WZorvaToolBar::IsBarMajorVersion(int number) {
    return WCustomizeMgr::IsMajorVersion(number, kBarFileKind);
}

CArchive* WZorvaToolBar::StartBarStorage(BOOL load, CWnd* frame, CFile* file) {
    const WZorvaToolBarManager* manager = ManagerOrDefault(frame);
    if (!manager) return nullptr;
    const ConfigMode mode = load ? ConfigMode::Load : ConfigMode::Store;
    ConfigArchive storage = RequireReadableVersion(OpenBarFile(mode, kToolBarFile, *manager, file));
    if (!storage) return nullptr;

    m_unConfigVersion = storage.GetVersionIndex();
    CArchive* archive = &*storage;
    g_openStorages.emplace(archive, std::move(storage));
    return archive;
}

BOOL WZorvaToolBar::EndBarStorage(CArchive* archive) {
    m_unConfigVersion = kCurrentVersion;
    auto storage = g_openStorages.extract(archive);
    return storage && CloseConfigArchive(std::move(storage.mapped()));
}

BOOL WZorvaToolBar::SaveZorvaToolBars(CWnd* frame, CFile* file) {
    WZorvaToolBarManager* manager = GetToolBarManager(frame);
    if (!manager || !manager->AreToolbarsDirty()) return TRUE;

    const bool saved =
        WriteConfigBody(OpenBarFile(ConfigMode::Store, kToolBarFile, *manager, file), [&](CArchive& archive) {
            archive << manager->GetBorderSize() << manager->AreCaptionsOn() << GetVirtualScreenRect().Size();
            archive.WriteCount<int>(BarsOf(frame).size());
            for (WZorvaToolBar* bar : BarsOf(frame)) {
                bar->StoreState(archive);
                if (!bar->IsReadOnly()) bar->StoreItems(archive);
            }
        });
    if (saved) manager->SetToolbarDirtyFlag(FALSE);
    return saved;
}

void WZorvaToolBar::StoreState(CArchive& archive) {
    CString name;
    GetBarName(name);
    // Until the frame's first show, a floating bar waits hidden for the state noted for that show.
    const bool waiting =
        !m_frame->IsWindowVisible() && !NotifyApp(*m_frame, AppNotification::CanRecalcLayout);
    const BOOL visible = waiting ? m_notedVisible : IsVisible();
    archive << m_id << visible << m_dock.floatWidth << m_cell << name;
    archive << static_cast<int>(m_dock.previousPosition) << static_cast<int>(m_dock.position);
    if (const CFrameWnd* floating = GetFloatingFrame()) {
        archive << m_dock.dockedRect << floating->GetWindowRect().TopLeft();
    } else {
        archive << _GetBarRect(FALSE) << m_dock.floatPosition;
    }
    archive << m_style;
}

void WZorvaToolBar::StoreItems(CArchive& archive) {
    std::vector<BYTE> block = m_storedItems;
    if (block.empty()) {
        GetItemArray();
        block = MakeItemBlock(m_itemLists, m_style);
    }
    archive.WriteCount<int>(block.size());
    archive.Write(block.data(), static_cast<UINT>(block.size()));
}
