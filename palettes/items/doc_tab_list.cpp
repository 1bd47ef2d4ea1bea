// The list of document tabs, and the tab control that shows it.
#include <mbstring.h>

#include "zrvui/palettes/doc_tabs.h"

WDocTabCtrlDataSrc::WDocTabCtrlDataSrc() = default;
WDocTabCtrlDataSrc::~WDocTabCtrlDataSrc() = default;

BOOL WDocTabCtrlDataSrc::GetTabData(int index, WDocTabData& tab) const {
    if (!IsIndex(index)) return FALSE;
    tab = *m_tabs[index];
    return TRUE;
}

BOOL WDocTabCtrlDataSrc::SetTabData(int index, const WDocTabData& tab) {
    if (!IsIndex(index)) return FALSE;
    *m_tabs[index] = tab;
    m_latestIndex = index;
    UpdateAllViews(kTabChanged);
    return TRUE;
}

int WDocTabCtrlDataSrc::Add(const WDocTabData& tab) {
    return InsertAt(GetSize(), tab);
}

int WDocTabCtrlDataSrc::InsertAt(int index, const WDocTabData& tab) {
    if (index < 0 || index > GetSize()) return -1;
    m_tabs.insert(m_tabs.begin() + index, std::make_unique<WDocTabData>(tab));
    m_latestIndex = index;
    UpdateAllViews(kTabInserted);
    return index;
}

BOOL WDocTabCtrlDataSrc::RemoveAt(int index) {
    if (!IsIndex(index)) return FALSE;
    m_latestIndex = index;
    m_tabs.erase(m_tabs.begin() + index);
    UpdateAllViews(kTabRemoved);
    return TRUE;
}

void WDocTabCtrlDataSrc::Remove(const WDocTabData& tab, UINT flags) {
    int index = -1;
    if (flags & kByName) {
        index = GetIndexFromName(tab);
    } else if (flags & kByData) {
        index = GetIndexFromDWORD(tab);
    }
    if (index >= 0) RemoveAt(index);
}

int WDocTabCtrlDataSrc::FindItem(const WDocTabData& tab, UINT flags) const {
    if (flags & kByData) return GetIndexFromDWORD(tab);
    return flags & kByName ? GetIndexFromName(tab) : -1;
}

BOOL WDocTabCtrlDataSrc::OnActivateItem(int index) {
    if (index < 0) return FALSE;
    SetCurSel(index);
    return TRUE;
}

BOOL WDocTabCtrlDataSrc::OnActivateItem(const WDocTabData& tab, UINT flags) {
    int index = -1;
    if (flags & kByData) index = GetIndexFromDWORD(tab);
    if (flags & kByName) index = GetIndexFromName(tab);
    return OnActivateItem(index);
}

int WDocTabCtrlDataSrc::GetIndexFromName(const WDocTabData& tab) const {
    for (int index = 0; index < GetSize(); ++index) {
        if (_mbscmp(reinterpret_cast<const unsigned char*>(m_tabs[index]->m_strName.GetString()),
                    reinterpret_cast<const unsigned char*>(tab.m_strName.GetString())) == 0)
            return index;
    }
    return -1;
}

int WDocTabCtrlDataSrc::GetIndexFromDWORD(const WDocTabData& tab) const {
    for (int index = 0; index < GetSize(); ++index) {
        if (m_tabs[index]->m_dwData == tab.m_dwData) return index;
    }
    return -1;
}

void WDocTabCtrlDataSrc::SetCurSel(int index) {
    // -1 clears the selection; an index past the last tab would make the host look for a document that
    // is not there.
    if (index < -1 || index >= GetSize() || index == m_curSel) return;
    m_curSel = index;
    UpdateAllViews(kSelectionChanged);
    if (index != -1) NotifyHost();
}

void WDocTabCtrlDataSrc::NotifyHost() {
    auto* control = dynamic_cast<WLinkedTabCtrl*>(GetFirstView());
    if (!control || !control->m_hWnd || !IsIndex(m_curSel)) return;
    CWnd* parent = control->GetParent();
    if (!parent) return;
    const UINT id = control->GetDlgCtrlID();
    DocTabSelection record{{control->m_hWnd, id, kDocTabSelected}, *m_tabs[m_curSel]};
    parent->SendMessage(WM_NOTIFY, MAKEWPARAM(id, kDocTabSelected), reinterpret_cast<LPARAM>(&record));
}

IMPLEMENT_DYNAMIC(WLinkedTabCtrl, CTabCtrl);

BEGIN_MESSAGE_MAP(WLinkedTabCtrl, CTabCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(TCM_SETCURSEL, OnSetCurSel)
END_MESSAGE_MAP()

int WLinkedTabCtrl::OnCreate(CREATESTRUCT* create) {
    if (CTabCtrl::OnCreate(create) == -1) return -1;
    if (const WDocTabCtrlDataSrc* list = GetTabList()) {
        WDocTabData tab;
        for (int index = 0; list->GetTabData(index, tab); ++index) InsertItem(index, tab.m_strName);
        SendMessage(TCM_SETCURSEL, list->GetCurSel());
    }
    return 0;
}

void WLinkedTabCtrl::OnDestroy() {
    SetDataSource(nullptr);
    CTabCtrl::OnDestroy();
}

LRESULT WLinkedTabCtrl::OnSetCurSel(WPARAM, LPARAM) {
    const LRESULT result = Default();
    UpdateDataSrc(WDocTabCtrlDataSrc::kSelectionChanged);
    return result;
}

BOOL WLinkedTabCtrl::UpdateView(DWORD hint) {
    WDocTabCtrlDataSrc* list = GetTabList();
    if (IsUpdateInProgress() || !list || !m_hWnd) return FALSE;
    BOOL done = TRUE;
    const int latest = list->GetLatestIndex();
    WDocTabData tab;
    switch (hint) {
        case WDocTabCtrlDataSrc::kSelectionChanged:
            if (GetCurSel() != list->GetCurSel()) done = SendMessage(TCM_SETCURSEL, list->GetCurSel()) != -1;
            break;
        case WDocTabCtrlDataSrc::kTabChanged:
            if (list->GetTabData(latest, tab)) {
                const TCITEM item{.mask = TCIF_TEXT, .pszText = const_cast<char*>(tab.m_strName.GetString())};
                done = SendMessage(TCM_SETITEM, latest, reinterpret_cast<LPARAM>(&item)) != 0;
            }
            break;
        case WDocTabCtrlDataSrc::kTabInserted:
            done = list->GetTabData(latest, tab) && InsertItem(latest, tab.m_strName) != -1;
            break;
        case WDocTabCtrlDataSrc::kTabRemoved: done = DeleteItem(latest); break;
        default: break;
    }
    Invalidate(TRUE);
    return done;
}

BOOL WLinkedTabCtrl::UpdateDataSrc(DWORD hint) {
    WDocTabCtrlDataSrc* list = GetTabList();
    if (!list) return FALSE;
    if (hint == WDocTabCtrlDataSrc::kSelectionChanged && m_hWnd) {
        list->SetCurSel(GetCurSel());
    }
    return WLinkCtrlDataView::UpdateDataSrc(hint);
}

BOOL WLinkedTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(TCN_SELCHANGE)) {
        UpdateDataSrc(WDocTabCtrlDataSrc::kSelectionChanged);
        if (result) *result = 0;
        return TRUE;
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}
