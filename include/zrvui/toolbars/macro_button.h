// The buttons that carry their target with them: a dynamic command, or an address.
#pragma once

#include "controls/data_link.h"
#include "zrvui/toolbars/button.h"

class WCategory;

// Runs a named command of a category, whose dynamic ID it holds for as long as it lives. The host's item
// table names this class in the row of kMacroButtonCommand.
class ZRVUI_API WZorvaMacroButton : public WZorvaToolBarButton, public WLinkCtrlDataView {
public:
    ~WZorvaMacroButton() override;

    static WZorvaToolBarItem* ConstructItem();

    // The indices hold unless the category has images of its own.
    void Initialise(const char* category, const char* command, int firstIndex, int secondIndex);
    // Null when there is none of that name.
    WCategory* GetCategory();
    void UpdateBitmapFromCategory();
    BOOL UpdateView(DWORD hint) override;

    // Loading answers FALSE when no dynamic ID is left for the command.
    BOOL Archive(CArchive& archive, UINT version) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;

    UINT GetToolTipID() override { return m_dynamicId; }
    UINT GetUpdateUIID() override { return m_dynamicId; }
    void GetHelpText(CString& text) override;
    void GetToolTipText(CString& text, int /*part*/) override { text = m_command; }
    using WZorvaToolBarButton::GetButtonText;
    void GetButtonText(CString& text) override { text = m_command; }
    HBITMAP GetButtonBitmap(ZTB_BTNBMP_SIZE size) override;

    BOOL IsCopy(WZorvaToolBarItem& other) override;
    // `data` points to a DYNAMIC_COMMAND_INFO, whose names are compared.
    BOOL CompareItemData(DWORD_PTR data) override;

    void OnTBButtonClicked() override { PostCommand(m_dynamicId); }
    // Leaves a flyout bar open.
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;

private:
    // Exchanges the ID that the button holds for that of its names.
    void BindCommand();

    UINT m_dynamicId = 0;
    CString m_categoryName;
    CString m_command;
    HBITMAP m_smallImage = nullptr;  // Both are the category's.
    HBITMAP m_largeImage = nullptr;
    WCategory* m_category = nullptr;
};

// Opens an address. Without one of its own it takes the text that its row's instance data points to.
class ZRVUI_API WCmnUIURLButton : public WZorvaToolBarButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    void SetURLAddress(const char* address) { m_address = address; }

    BOOL Archive(CArchive& archive, UINT version) override;
    void OnTBButtonClicked() override;
    BOOL OnTBLButtonDblClk(UINT flags, CPoint point) override;

    // A host's class opens m_address here.
    virtual void LaunchWebBrowser() {}

protected:
    BOOL m_hasAddress = FALSE;  // Whether the address is stored with the item.
    CString m_address;
};
