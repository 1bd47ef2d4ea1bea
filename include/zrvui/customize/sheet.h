// The customise sheet: the modal property sheet that a host opens for the customise command. The host adds
// the library's pages and its own, runs it with DoModal and deletes it afterwards; each page applies or
// takes back its own changes on OK and Cancel.
#pragma once

#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "zrvui/api.h"

class ZRVUI_API WCustomizeSheet : public WPlugInWindow<CPropertySheet> {
    DECLARE_DYNAMIC(WCustomizeSheet);

public:
    // Neither form shows an Apply button. A null parent is the main window.
    explicit WCustomizeSheet(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);
    explicit WCustomizeSheet(const char* caption, CWnd* parent = nullptr, UINT firstPage = 0);
    ~WCustomizeSheet() override;

protected:
    void _AddPlugIns() override;
    int OnCreate(CREATESTRUCT* create);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    LRESULT OnQueryClassName(WPARAM wParam, LPARAM);
    DECLARE_MESSAGE_MAP();

private:
    UINT m_helpId;  // Of the sheet's own controls: the caption's string ID, or 0.
};
