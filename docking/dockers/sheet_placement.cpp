// The position and the sizes of a group, which it shares with its pages, and its part of the docking file.
#include <algorithm>
#include <memory>

#include "docking/dockers/docker_helpers.h"
#include "framework/archive.h"
#include "zrvui/docking/dock_sheet.h"
#include "zrvui/docking/docking_manager.h"

void WZorvaDockPSheet::SetDockPos(DockBarPos position) {
    for (WZorvaDockPPage* page : GetDockPages()) page->SetDockPos(position);
    if (position == m_nDockPos) return;

    WZorvaDockObj::SetDockPos(position);
    if (!m_bCreated || IsHiddenPos(position)) return;
    m_wndTab.SetTabSide(WZorvaDockTab::SideFor(position));
    LayoutPages(GetClientRect());
    m_wndTab.RecalcLayout();
}

void WZorvaDockPSheet::SetDockLine(int line) {
    WZorvaDockObj::SetDockLine(line);
    for (WZorvaDockPPage* page : GetDockPages()) page->SetDockLine(line);
}

BOOL WZorvaDockPSheet::CanDockHere(DockBarPos position) {
    return std::ranges::all_of(GetDockPages(),
                               [&](WZorvaDockObj* page) { return page->CanDockHere(position); });
}

void WZorvaDockPSheet::SetNewMinimizedState(BOOL minimized) {
    WZorvaDockObj::SetNewMinimizedState(minimized);
    m_wndTab.ShowPageBorder(!minimized);
    m_wndTab.Invalidate();
    if (CWnd* page = GetActivePage()) page->ShowWindow(minimized ? SW_HIDE : SW_SHOWNA);
}

BOOL WZorvaDockPSheet::DrawMinimizedButton(CDC* /*dc*/, DockBarPos /*position*/, const CRect& /*rect*/) {
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

// Sizes

CRect WZorvaDockPSheet::Adjusted(CRect rect, BOOL larger, TabSide side) const {
    if (m_wndTab.m_hWnd) m_wndTab.TCAdjustRect(larger, &rect, side);
    return rect;
}

void WZorvaDockPSheet::GetAdjustedRect(CRect& result, const CRect& source, BOOL larger) {
    const bool onTop = IsHorizontalPos(m_nDockPos) || m_nDockPos == kDockBarFloating;
    result = Adjusted(source, larger, onTop ? kTabsTop : kTabsLeft);
}

void WZorvaDockPSheet::SetDefaultRects() {
    const WZorvaDockPPage* page = GetActiveDockPage();
    if (!page || !page->m_hWnd) return;
    const CRect rect = page->MeasureTemplate();
    m_rectDefaultVert = Adjusted(rect, TRUE, kTabsRight);
    m_rectDefaultHorz = m_rectDefaultFloat = Adjusted(rect, TRUE, kTabsBottom);
}

CRect WZorvaDockPSheet::GetMinRect() {
    WZorvaDockPPage* page = GetActiveDockPage();
    return page ? Adjusted(page->GetMinRect(), TRUE, kTabsCurrent) : WZorvaDockObj::GetMinRect();
}

void WZorvaDockPSheet::GetLastRect(DockBarPos position, CRect& rect) {
    WZorvaDockObj::GetLastRect(position, rect);
    CRect inner;
    if (WZorvaDockPPage* page = GetActiveDockPage()) page->GetLastRect(position, inner);
    if (!inner.IsRectEmpty())
        rect = CRect(rect.TopLeft(), Adjusted(inner, TRUE, WZorvaDockTab::SideFor(position)).Size());
}

void WZorvaDockPSheet::SetLastRect(DockBarPos position, const CRect& rect) {
    WZorvaDockObj::SetLastRect(position, rect);
    WZorvaDockPPage* page = GetActiveDockPage();
    // On a minimised bar, what was stored is the rectangle to return to and not the one given.
    if (page && !IsHiddenPos(position))
        page->SetLastRect(position,
                          Adjusted(m_lastRects.at(position), FALSE, WZorvaDockTab::SideFor(position)));
}

// The file: the number of pages, the index of the active one, and each page as any other docker

BOOL WZorvaDockPSheet::Archive(CArchive& archive, int version) {
    if (archive.IsLoading()) return LoadPages(archive, version);
    StorePages(archive, version);
    return TRUE;
}

void WZorvaDockPSheet::StorePages(CArchive& archive, int version) {
    archive << GetPageCount() << GetActiveIndex();
    for (WZorvaDockPPage* page : GetDockPages()) StoreDocker(archive, *page, version);
}

bool WZorvaDockPSheet::LoadPages(CArchive& archive, int version) {
    const int count = archive.ReadCount<int>(kMinRecordSize);
    const int storedActive = archive.ReadValue<int>();
    int active = 0;
    for (int stored = 0; stored < count; ++stored) {
        WZorvaDockObj record;
        record.ArchiveObject(archive, version);
        if (!record.GetRTC()) continue;
        if (stored <= storedActive) active = GetPageCount();
        if (!LoadPage(archive, version, record)) return false;
    }
    SetActiveDockPage(active);
    return true;
}

bool WZorvaDockPSheet::LoadPage(CArchive& archive, int version, const WZorvaDockObj& record) {
    CRuntimeClass* pageClass = record.GetRTC();
    if (!pageClass->IsDerivedFrom(RUNTIME_CLASS(WZorvaDockPPage))) return false;
    if (GetDockManager() && GetDockManager()->DoesWindowExist(pageClass))
        throw CArchiveException(CArchiveException::badClass, "Duplicate Dockers in Config file");

    std::unique_ptr<WZorvaDockPPage> created = pageClass->Create<WZorvaDockPPage>();
    if (!created || !created->Archive(archive, version)) return false;
    WZorvaDockPPage* page = created.release();
    InsertDockItem(page);
    // Only now, because joining a group gives a page that group's ID and position.
    page->CopyObj(&record);
    m_nStaticGrpID = std::max(m_nStaticGrpID, page->GetGroupID());
    m_nGroupID = std::max(m_nGroupID, page->GetGroupID());
    return true;
}
