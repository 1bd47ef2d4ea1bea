// Document templates whose menus the customise manager holds, so that the user can edit them. The first
// template made tells the library which kind of host it serves. Initialise the customise manager before them.
#pragma once

#include "framework/doc_template.h"
#include "zrvui/api.h"

// All of a host's multi-document templates share one menu of each kind, which the customise manager owns.
class ZRVUI_API WZorvaMultiDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(WZorvaMultiDocTemplate);

public:
    WZorvaMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass);
    ~WZorvaMultiDocTemplate() override;

    void LoadTemplate() override;
};

// Loads the menu configuration whenever it makes its frame, provided that the host has registered its menus.
class ZRVUI_API WZorvaSingleDocTemplate : public CSingleDocTemplate {
    DECLARE_DYNAMIC(WZorvaSingleDocTemplate);

public:
    WZorvaSingleDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                            CRuntimeClass* viewClass);
    ~WZorvaSingleDocTemplate() override;

    CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other) override;
};
