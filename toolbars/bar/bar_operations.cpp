// The host's operations on whole bars: finding, showing, making, renaming and deleting them.
#include "zrvui/toolbars/toolbar.h"

#include "toolbars/upcalls.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/status_bar.h"

namespace {

// IDs and name numbers of new bars stay below this.
constexpr UINT kBarNumberLimit = 1000;

bool Matches(const BarKey& key, const WZorvaToolBar& bar) {
    if (!key.GetName()) return key.IsID(bar.GetID());
    CString name;
    bar.GetBarName(name);
    return name == key.GetName();
}

}  // namespace

WZorvaToolBar* WZorvaToolBar::FindToolbar(BarKey key, CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        if (Matches(key, *bar)) return bar;
    }
    return nullptr;
}

int WZorvaToolBar::GetNumToolBars(CWnd* frame) {
    return static_cast<int>(BarsOf(frame).size());
}

BOOL WZorvaToolBar::GetToolBarNameFromId(UINT barId, CString& name, CWnd* frame) {
    name.Empty();
    const WZorvaToolBar* bar = FindToolbar(barId, frame);
    if (bar) bar->GetBarName(name);
    return bar != nullptr;
}

BOOL WZorvaToolBar::GetToolBarIdFromName(const char* name, UINT& barId, CWnd* frame) {
    const WZorvaToolBar* bar = FindToolbar(name, frame);
    barId = bar ? bar->m_id : UINT_MAX;
    return bar != nullptr;
}

BOOL WZorvaToolBar::GetToolBarNameFromIndex(int index, CString& name, CWnd* frame) {
    if (index < 0 || index >= GetNumToolBars(frame)) return FALSE;
    BarsOf(frame)[index]->GetBarName(name);
    return TRUE;
}

UINT WZorvaToolBar::GetUniqueID(CWnd* frame) {
    for (UINT id = 1; id < kBarNumberLimit; ++id) {
        if (!FindToolbar(id, frame)) return id;
    }
    return 0;
}

void WZorvaToolBar::GetUniqueName(CWnd* frame, CString& name) {
    const CString base = LoadResourceString(IDS_ZRVUI_NEW_BAR_NAME);
    for (UINT number = 1; number < kBarNumberLimit; ++number) {
        name = FormatText("%s%d", base, number);
        if (!FindToolbar(name, frame)) return;
    }
}

BOOL WZorvaToolBar::ShowZorvaToolBar(BarKey key, BOOL show, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar && m_pStatusBar && key.IsID(m_pStatusBar->m_id)) bar = m_pStatusBar;
    if (bar) bar->Show(show, FALSE);
    return bar != nullptr;
}

BOOL WZorvaToolBar::ShowZorvaToolBars(const UINT* show, const UINT* hide, CWnd* frame) {
    for (; show && *show; ++show) {
        if (WZorvaToolBar* bar = FindToolbar(*show, frame)) bar->Show(TRUE, !bar->IsFloating());
    }
    for (; hide && *hide; ++hide) {
        if (WZorvaToolBar* bar = FindToolbar(*hide, frame)) bar->Show(FALSE, TRUE);
    }
    RecalcFrameLayout(frame);
    FlowBars(FrameOrMain(frame));
    return TRUE;
}

BOOL WZorvaToolBar::IsZorvaToolBarVisible(BarKey key, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    return bar && bar->IsVisible();
}

CSize WZorvaToolBar::GetFirstBarCell(CWnd* frame, CSize fallback) {
    int width = 0;
    int height = 0;
    if (const WZorvaToolBarArray& bars = BarsOf(frame); !bars.empty())
        bars.front()->GetItemSizes(width, height);
    return height ? CSize(width, height) : fallback;
}

WZorvaToolBar* WZorvaToolBar::CreateUserBar(CWnd* frame, UINT barId, const char* name, CSize cell,
                                            bool visible) {
    WZorvaToolBar* bar = barId ? CreateDockableBar(frame, barId, name, visible) : nullptr;
    if (!bar) return nullptr;
    bar->SetItemSizes(cell.cx, cell.cy);
    bar->UpdateSystemStyle();
    return bar;
}

void WZorvaToolBar::PlaceUserBar(DockPosition position, CPoint screenPoint) {
    UpdateItemSizes();
    if (position == DockPosition::Floating) {
        ZRVUIFloatControlBar(m_frame, this, screenPoint, CBRS_ALIGN_TOP);
    } else {
        DockToolBarHelper(position, -1, -1);
    }
    m_dock.dockedRect.SetRectEmpty();
    m_dock.previousPosition = DockPosition::Top;
}

BOOL WZorvaToolBar::CreateNewToolBar(const char* name, UINT barId, const CRect& rect, DockPosition position,
                                     CWnd* frame) {
    if (barId == 0) barId = GetUniqueID(frame);
    CString title = name;
    if (title.IsEmpty()) GetUniqueName(frame, title);
    if (FindToolbar(barId, frame) || FindToolbar(title, frame)) return FALSE;

    WZorvaToolBar* bar = CreateUserBar(frame, barId, title, GetFirstBarCell(frame, kSmallButtonSize), true);
    if (bar) bar->PlaceUserBar(position, rect.TopLeft());
    return bar != nullptr;
}

BOOL WZorvaToolBar::NewToolBar(CWnd* frame, const char* name, int cellWidth, int cellHeight,
                               CPoint screenPoint, BOOL visible, WZorvaToolBarItem* item) {
    WZorvaToolBar* bar =
        CreateUserBar(frame, GetUniqueID(frame), name, CSize(cellWidth, cellHeight), visible);
    if (!bar) return FALSE;
    if (WZorvaToolBarItem* copy = bar->AddItem(INT_MAX, item, FALSE)) {
        bar->NotifyItemChange(AppNotification::ItemDropped, *copy);
    }
    bar->PlaceUserBar(DockPosition::Floating, screenPoint);
    return TRUE;
}

BOOL WZorvaToolBar::DeleteToolBar(BarKey key, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    return bar && bar->DeleteBar();
}

BOOL WZorvaToolBar::RenameToolBar(BarKey key, const char* newName, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    const WZorvaToolBar* namesake = FindToolbar(newName, frame);
    if (!bar || bar->IsSystemDefined() || (namesake && namesake != bar)) return FALSE;
    bar->SetCaption(newName);
    return TRUE;
}

BOOL WZorvaToolBar::ResetToolBar(BarKey key, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (bar) return bar->ResetItems();
    if (!m_pStatusBar || !Matches(key, *m_pStatusBar)) return FALSE;
    m_pStatusBar->ResetItems();
    return TRUE;
}
