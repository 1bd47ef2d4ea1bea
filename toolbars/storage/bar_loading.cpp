// Makes the bars of a frame from their records.
#include "zrvui/toolbars/toolbar.h"

#include "toolbars/dock/bar_organizer.h"
#include "toolbars/storage/bar_files.h"
#include "toolbars/storage/bar_records.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar_manager.h"

BOOL WZorvaToolBar::LoadZorvaToolBars(CFrameWnd* frame, CFrameWnd* owner, BOOL useFile, CFile* file) {
    return m_pDefaultManager && LoadZorvaToolBars(*m_pDefaultManager, frame, owner, useFile, file);
}

BOOL WZorvaToolBar::LoadZorvaToolBars(WZorvaToolBarManager& manager, CFrameWnd* frame, CFrameWnd* owner,
                                      BOOL useFile, CFile* file) {
    frame = dynamic_cast<CFrameWnd*>(FrameOrMain(frame));
    if (!frame) return FALSE;
    const auto enrollFrame = [&] {
        BarInstanceData& record = m_ToolBarData[frame];
        if (!record.manager) record.manager = &manager;
        record.owner = owner ? owner : frame;
    };
    const auto createFrom = [&](const ConfigArchive& source) {
        if (!HasReadableVersion(source)) return false;
        enrollFrame();
        return CreateStoredBars(frame, *source, source.GetVersionIndex());
    };

    const bool useResources = manager.UseCfgResources();
    const UserBarFile user =
        useFile ? OpenUserBarFile(kToolBarFile, manager, file, useResources) : UserBarFile();
    if (!createFrom(user.toRead) &&
        !(useResources && createFrom(OpenFactoryConfigArchive(kToolBarFile, kCurrentVersion)))) {
        enrollFrame();
        for (const auto& definition : manager.GetDefaultBarDataArray()) CreateToolBar(frame, *definition);
    }
    if (user.toMerge) MergeToolBars(frame, *user.toMerge, user.toMerge.GetVersionIndex());

    const ScopedValue organizing(m_bOrganizing, TRUE);
    WBarOrganizer organizer;
    organizer.Initialize(frame, GetToolBarArray(frame));
    organizer.PlaceSavedBars();
    manager.SetShutdownInProgress(FALSE);
    return TRUE;
}

bool WZorvaToolBar::CreateStoredBars(CFrameWnd* frame, CArchive& archive, int versionIndex) {
    WZorvaToolBarManager& manager = *GetToolBarManager(frame);
    const int border = manager.GetBorderSize();
    const BOOL captions = manager.AreCaptionsOn();
    const UINT systemStyle = m_unSysStyle;

    const auto create = [frame](std::unique_ptr<WBarData> record) { CreateToolBar(frame, *record); };
    if (ReadBarRecords(archive, versionIndex, frame, GlobalProperties::Apply, create)) return true;

    // Nothing of a damaged file may show in the bars that take its place.
    DeleteZorvaToolBars(frame);
    manager.SetBorderSize(border);
    manager.SetCaptionsOn(captions);
    m_unSysStyle = systemStyle;
    return false;
}

BOOL WZorvaToolBar::CreateToolBar(CFrameWnd* frame, WBarData& record) {
    WBarData* definition = GetDefaultBarData(frame, record.m_id);
    // A bar that the host defines, but of which this host has no definition: the stored toolbar is damaged.
    if (!definition && (record.m_style & kBarSystemDefined)) {
        throw CArchiveException(CArchiveException::badClass, "Bad Toolbar Definition");
    }
    WZorvaToolBar* bar =
        CreateDockableBar(frame, record.m_id, record.m_name, false, record.m_place.dockBarId);
    if (!bar) return FALSE;
    bar->TakeState(record);

    // Records of older files bring their items ready made. While a file from before the item blocks is read,
    // no bar builds its own.
    if (!record.m_itemLists.empty() || m_unConfigVersion < kVersion402) {
        bar->SetItems(bar->IsReadOnly() && definition ? *definition : record);
        bar->UpdateItemSizes();
    }

    // A floating bar would show on its own, so it waits for its frame.
    const bool floating = record.m_place.dockBarId == AFX_IDW_DOCKBAR_FLOAT;
    if (record.m_visible && (!floating || bar->m_frame->IsWindowVisible())) bar->ShowWindow(SW_SHOWNA);
    return TRUE;
}

void WZorvaToolBar::TakeState(WBarData& record) {
    m_notedVisible = record.m_visible;
    m_savedPlace = record.m_place;
    m_dock.previousPosition = record.m_place.previousPosition;
    m_dock.floatPosition = record.m_place.floatPosition;
    m_dock.floatWidth = record.m_floatWidth;
    // Before the style, because a stored cell already has the room for text.
    SetItemSizes(record.m_itemSize.cx, record.m_itemSize.cy);
    m_style = record.m_style;
    m_storedItems = std::exchange(record.m_itemBlock, {});
    UpdateSystemStyle();
}
