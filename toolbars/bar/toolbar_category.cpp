#include "zrvui/toolbars/toolbar_category.h"

#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// A position is the index of a bar, except for the first: 0 is the end.
constexpr INT_PTR kFirstPosition = -1;

}  // namespace

IMPLEMENT_DYNCREATE(WZorvaToolBarCategory, WCategory);

WZorvaToolBarCategory::WZorvaToolBarCategory() : m_name(LoadResourceString(IDS_ZRVUI_ALL_TOOLBARS)) {}

int WZorvaToolBarCategory::GetCmdCount() {
    return WZorvaToolBar::GetNumToolBars(GetToolBarParentFrame());
}

POSITION WZorvaToolBarCategory::GetFirstCmd() {
    return reinterpret_cast<POSITION>(kFirstPosition);
}

const char* WZorvaToolBarCategory::GetNextCmd(POSITION& position) {
    const auto place = reinterpret_cast<INT_PTR>(std::exchange(position, nullptr));
    const INT_PTR index = place == kFirstPosition ? 0 : place;
    const int count = GetCmdCount();
    if (place == 0 || index < 0 || index >= count) return nullptr;

    if (index + 1 < count) position = reinterpret_cast<POSITION>(index + 1);
    WZorvaToolBar::GetToolBarNameFromIndex(static_cast<int>(index), m_lastText, GetToolBarParentFrame());
    return m_lastText;
}

void WZorvaToolBarCategory::Invoke(const char* command) {
    CWnd* frame = GetToolBarParentFrame();
    WZorvaToolBar::ShowZorvaToolBar(command, !WZorvaToolBar::IsZorvaToolBarVisible(command, frame), frame);
}

const char* WZorvaToolBarCategory::GetHelpText(const char* command) {
    m_lastText = FormatResourceString(IDS_ZRVUI_SHOW_TOOLBAR_HELP, command);
    return m_lastText;
}

void WZorvaToolBarCategory::OnUpdateUI(CCmdUI* ui, const char* command) {
    ui->Enable(TRUE);
    ui->SetCheck(WZorvaToolBar::IsZorvaToolBarVisible(command, GetToolBarParentFrame()));
}
