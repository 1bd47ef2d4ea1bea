#include "zrvui/customize/sheet.h"

#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "controls/tracking_plug_in.h"
#include "framework/app.h"
#include "framework/window_messages.h"

namespace {

constexpr char kClassName[] = "WCustomizeSheet";

}  // namespace

IMPLEMENT_DYNAMIC(WCustomizeSheet, CPropertySheet);

BEGIN_MESSAGE_MAP(WCustomizeSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(kMsgGetTrackingName, OnQueryClassName)
END_MESSAGE_MAP()

WCustomizeSheet::WCustomizeSheet(UINT captionId, CWnd* parent, UINT firstPage)
    : WPlugInWindow<CPropertySheet>(captionId, parent, firstPage), m_helpId(captionId) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

WCustomizeSheet::WCustomizeSheet(const char* caption, CWnd* parent, UINT firstPage)
    : WPlugInWindow<CPropertySheet>(caption, parent, firstPage), m_helpId(0) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

WCustomizeSheet::~WCustomizeSheet() = default;

void WCustomizeSheet::_AddPlugIns() {
    WPlugInWindow<CPropertySheet>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInSheetHelp>(m_helpId));
    AddPlugIn(std::make_unique<TrackPSheetPlugIn>());
}

// The bars and the states of the commands are brought up to date before the sheet shows.
int WCustomizeSheet::OnCreate(CREATESTRUCT* create) {
    const int result = CPropertySheet::OnCreate(create);
    if (result != -1) {
        if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
    }
    return result;
}

// What's This for the control under the pointer, which may be one of a page's.
void WCustomizeSheet::OnContextMenu(CWnd* window, CPoint screenPoint) {
    WPlugInSheetHelp* help = GetPlugIn<WPlugInSheetHelp>();
    if (!help || !help->ShowSheetWhatsThis(this, screenPoint))
        DefWindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window ? window->m_hWnd : m_hWnd),
                      MAKELPARAM(screenPoint.x, screenPoint.y));
}

LRESULT WCustomizeSheet::OnQueryClassName(WPARAM wParam, LPARAM) {
    if (wParam) *reinterpret_cast<int*>(wParam) = 0;
    return reinterpret_cast<LRESULT>(kClassName);
}
