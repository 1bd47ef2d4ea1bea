// A bar with a tab for each window of a drawing. A click on a tab brings its window forward.
#include "res/bars/document_tabs.h"

#include <vector>

#include "bars/bar_catalog.h"
#include "framework/app.h"
#include "framework/document.h"
#include "framework/mdi.h"
#include "res/resource.h"
#include "zrvui/palettes.h"

namespace {

// A tab stands for its window, whose handle is its value.
WDocTabCtrlDataSrc& TabList() {
    // One list serves each strip that MakeTabStrip makes, and DocumentTabs alone fills it.
    static WDocTabCtrlDataSrc list;
    return list;
}

// Room for a few drawings side by side; the user may make it longer or shorter.
class DrawingTabs : public WTBITabCtrl {
public:
    // The width is only a start, but a single tab never asks for more than kMaxTabWidth.
    DrawingTabs() {
        SetDefaultDimensions(kStripWidth, kTabHeight, -1, -1);
        SetMaxTabSize(kMaxTabWidth);
    }

private:
    static constexpr int kStripWidth = 480;
    static constexpr int kMaxTabWidth = 160;
};

WZorvaToolBarItem* MakeTabStrip() {
    auto* strip = new (std::nothrow) DrawingTabs;
    // Allocation without exceptions can yield null, which is returned to the caller as it is.
    if (strip) strip->SetDataSource(&TabList());
    return strip;
}

// OnTabSelected turns the value back into a handle, so the two conversions must match.
DWORD ValueOf(HWND window) {
    // Window handles have 32 significant bits in both builds.
    return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window));
}

std::vector<WDocTabData> OpenWindows(CMDIFrameWnd& frame) {
    std::vector<WDocTabData> tabs;
    // Siblings come in their stacking order, topmost first, so this order changes as windows are
    // activated.
    for (HWND child = GetWindow(frame.m_hWndMDIClient, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        auto* window = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(child));
        // The client window also holds the title windows of minimised children. Those have an
        // owner and are no drawings.
        if (!window || GetWindow(child, GW_OWNER)) continue;
        WDocTabData tab;
        tab.m_strName = window->GetWindowText();
        const CDocument* document = window->GetActiveDocument();
        // A drawing that was never saved has no path, so its tab shows the window's title as its
        // tip.
        tab.m_strToolTip =
            document && !document->GetPathName().IsEmpty() ? document->GetPathName() : tab.m_strName;
        tab.m_dwData = ValueOf(child);
        tabs.push_back(tab);
    }
    return tabs;
}

// Compares the texts as well as the handle, to find a tab whose window was renamed or saved
// elsewhere.
bool SameTab(const WDocTabData& a, const WDocTabData& b) {
    return a.m_dwData == b.m_dwData && a.m_strName == b.m_strName && a.m_strToolTip == b.m_strToolTip;
}

// Feeds the tab list from the open windows and activates the window of a chosen tab.
class DocumentTabs : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    // The idle pass keeps the tabs in step with the windows.
    void OnUpdateTabs(CCmdUI* ui) {
        // Merges instead of rebuilding, so tabs keep their places whatever the stacking order. If
        // the list holds A and B while C and A are open, B is removed, A stays and C is added
        // after it.
        ui->Enable(TRUE);
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        // Without a multi-document main frame there are no windows to list.
        if (!frame) return;
        WDocTabCtrlDataSrc& list = TabList();
        const std::vector<WDocTabData> windows = OpenWindows(*frame);
        WDocTabData tab;
        // Runs backwards, because removing an entry shifts those after it, which have been visited
        // already.
        for (int index = list.GetSize() - 1; index >= 0; --index) {
            list.GetTabData(index, tab);
            if (std::ranges::none_of(windows,
                                     [&](const auto& open) { return open.m_dwData == tab.m_dwData; }))
                list.RemoveAt(index);
        }
        for (const WDocTabData& open : windows) {
            // The handle identifies a tab, so a window with a new title updates its tab and does
            // not gain a second one.
            const int index = list.FindItem(open, WDocTabCtrlDataSrc::kByData);
            if (index < 0) {
                list.Add(open);
            } else if (list.GetTabData(index, tab) && !SameTab(tab, open)) {
                list.SetTabData(index, open);
            }
        }
        const CMDIChildWnd* active = frame->MDIGetActive();
        WDocTabData wanted;
        wanted.m_dwData = active ? ValueOf(active->m_hWnd) : 0;
        // The search is by handle alone, so the texts of wanted can stay empty. With no active
        // window the selection becomes -1.
        const int selected = active ? list.FindItem(wanted, WDocTabCtrlDataSrc::kByData) : -1;
        // Compared first, so that an idle pass without changes leaves the selection alone.
        if (selected != list.GetCurSel()) list.SetCurSel(selected);
    }

    void OnTabSelected(NMHDR* header, LRESULT* result) {
        // The cast relies on the notification being a DocTabSelection, which kDocTabSelected
        // stands for in the message map below.
        const auto& selection = *reinterpret_cast<const DocTabSelection*>(header);
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        CWnd* child =
            CWnd::FromHandlePermanent(reinterpret_cast<HWND>(static_cast<UINT_PTR>(selection.tab.m_dwData)));
        // The lookup gives null for a handle that no longer belongs to a known window, and a
        // window that is already active is left as it is.
        if (frame && child && child != frame->MDIGetActive()) frame->MDIActivate(child);
        *result = 0;
    }
};

BEGIN_MESSAGE_MAP(DocumentTabs, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_DOCUMENT_TABS, OnUpdateTabs)
    ON_NOTIFY(kDocTabSelected, ID_DOCUMENT_TABS, OnTabSelected)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddItem({ID_DOCUMENT_TABS, 0, MakeTabStrip});
    catalog.AddCommandTarget(std::make_unique<DocumentTabs>());
    // Row 2, counted from 0, at offset 0 gives the position x 0, y 64.
    catalog.AddBar({IDW_DOCUMENT_TABS_BAR, kBarVisible, {ID_DOCUMENT_TABS}, DockedAt(2, 0)});
});

}  // namespace
