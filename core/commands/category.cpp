/*
 * Provides the default behaviour of a command category, and a variant whose commands only report
 * that they are unavailable. Views register with a data source, through which a change of bitmaps
 * reaches them. Removing a command looks up its ID, asks the user if wanted and leaves the rest to
 * the customise manager.
 */
#include "zrvui/core/category.h"

#include "framework/app.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

IMPLEMENT_DYNCREATE(WCategory, CObject);
IMPLEMENT_DYNCREATE(WDeadCategory, WCategory);

void WCategoryDataSrc::UpdateBitmap() {
    UpdateAllViews(kBitmapChangedHint);
}

void WCategory::OnUpdateUI(CCmdUI* ui, const char* /*command*/) {
    ui->Enable(TRUE);
}

// Returns FALSE either way. The outputs are reset only for a category with the bitmap style;
// otherwise they keep the caller's values.
BOOL WCategory::GetButtonBitmap(const char* /*command*/, int& imageA, int& imageB, HBITMAP& bitmapA,
                                HBITMAP& bitmapB) {
    if (GetStyles() & kCategoryHasBitmaps) {
        imageA = imageB = -1;
        bitmapA = bitmapB = nullptr;
    }
    return FALSE;
}

BOOL WCategory::RegisterDataView(WLinkCtrlDataView& view) {
    // Made for the first view, so without views UpdateBitmapsOnUI has nothing to do.
    if (!m_dataSource) m_dataSource = std::make_unique<WCategoryDataSrc>(this);
    m_dataSource->AddView(view);
    return TRUE;
}

void WCategory::UpdateBitmapsOnUI() {
    if (m_dataSource) m_dataSource->UpdateBitmap();
}

void WCategory::RemoveCommandFromUI(const char* command, int ask) {
    WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    if (!manager) return;
    DYNAMIC_COMMAND_INFO info{.command = command, .category = GetName()};
    if (const WIDManager* ids = GetZrvUiData()->GetIDManager())
        info.id = ids->GetAllocatedID(info.category, info.command);

    const CString question = FormatResourceString(IDS_ZRVUI_ASK_REMOVE_COMMAND, info.category, info.command);
    if (ask && AfxMessageBox(question, MB_YESNO) != IDYES) return;
    manager->RemoveDynamicCommandFromUI(info);
}

void WDeadCategory::Invoke(const char* command) {
    AfxMessageBox(FormatResourceString(IDS_ZRVUI_COMMAND_UNAVAILABLE, m_name, command), MB_OK);
}

const char* WDeadCategory::GetHelpText(const char* command) {
    // Kept in a member because the caller gets a bare pointer into it. The next call replaces the
    // text.
    m_helpText = FormatResourceString(IDS_ZRVUI_COMMAND_UNAVAILABLE_HELP, m_name, command);
    return m_helpText;
}
