// Makes the bars of a frame from their records.
#include "zrvui/toolbars/toolbar.h"

#include "toolbars/dock/bar_organizer.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar_manager.h"

BOOL WZorvaToolBar::LoadZorvaToolBars(CFrameWnd* frame, CFrameWnd* owner) {
    return m_pDefaultManager && LoadZorvaToolBars(*m_pDefaultManager, frame, owner);
}

BOOL WZorvaToolBar::LoadZorvaToolBars(WZorvaToolBarManager& manager, CFrameWnd* frame, CFrameWnd* owner) {
    frame = dynamic_cast<CFrameWnd*>(FrameOrMain(frame));
    if (!frame) return FALSE;
    BarInstanceData& record = m_ToolBarData[frame];
    if (!record.manager) record.manager = &manager;
    record.owner = owner ? owner : frame;

    for (const auto& definition : manager.GetDefaultBarDataArray()) CreateToolBar(frame, *definition);

    const ScopedValue organizing(m_bOrganizing, TRUE);
    WBarOrganizer organizer;
    organizer.Initialize(frame, &record.bars);
    organizer.PlaceSavedBars();
    manager.SetShutdownInProgress(FALSE);
    return TRUE;
}

BOOL WZorvaToolBar::CreateToolBar(CFrameWnd* frame, WBarData& record) {
    WBarData* definition = GetDefaultBarData(frame, record.m_id);
    if (!definition && (record.m_style & kBarSystemDefined)) {
        throw CArchiveException(CArchiveException::badClass, record.m_name);
    }
    WZorvaToolBar* bar = CreateDockableBar(frame, record.m_id, record.m_name, false);
    if (!bar) return FALSE;
    bar->TakeState(record);

    // Records from before the item blocks bring their items ready made.
    if (m_unConfigVersion < kVersion402) {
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
