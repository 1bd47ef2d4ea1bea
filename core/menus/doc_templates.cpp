#include "zrvui/core/doc_templates.h"

#include "core/menus/menu_file.h"
#include "framework/module.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

IMPLEMENT_DYNAMIC(WZorvaMultiDocTemplate, CMultiDocTemplate);
IMPLEMENT_DYNAMIC(WZorvaSingleDocTemplate, CSingleDocTemplate);

namespace {

void LoadMenuAndKeys(UINT id, HMENU (WCustomizeMgr::*load)(UINT), HMENU& menu, HACCEL& accelerators) {
    if (id == 0 || menu) return;
    menu = (GetZrvUiData()->GetCustomizeMgr()->*load)(id);
    accelerators = LoadResourceAccelerators(id);
}

}  // namespace

// The base is given another ID, so that nothing it loads while it is constructed is the host's menu.
WZorvaMultiDocTemplate::WZorvaMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass,
                                               CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : CMultiDocTemplate(IDR_ZRVUI_TEMPLATE_BASE, documentClass, frameClass, viewClass) {
    m_nIDResource = resourceId;
    GetZrvUiData()->SetDocTemplate(this);
}

WZorvaMultiDocTemplate::~WZorvaMultiDocTemplate() {
    // The base would destroy them, but they are the customise manager's.
    m_hMenuShared = m_hMenuEmbedding = m_hMenuInPlaceServer = m_hMenuInPlace = nullptr;
    WZrvUiData::Unregister(this);
}

void WZorvaMultiDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
    LoadMenuAndKeys(m_nIDResource, &WCustomizeMgr::LoadMainMenu, m_hMenuShared, m_hAccelTable);
    LoadMenuAndKeys(m_nIDEmbeddingResource, &WCustomizeMgr::LoadEmbeddingMenu, m_hMenuEmbedding,
                    m_hAccelEmbedding);
    LoadMenuAndKeys(m_nIDServerResource, &WCustomizeMgr::LoadIPServerMenu, m_hMenuInPlaceServer,
                    m_hAccelInPlaceServer);
    LoadMenuAndKeys(m_nIDContainerResource, &WCustomizeMgr::LoadIPMenu, m_hMenuInPlace, m_hAccelInPlace);
}

WZorvaSingleDocTemplate::WZorvaSingleDocTemplate(UINT resourceId, CRuntimeClass* documentClass,
                                                 CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : CSingleDocTemplate(resourceId, documentClass, frameClass, viewClass) {
    GetZrvUiData()->SetDocTemplate(this);
}

WZorvaSingleDocTemplate::~WZorvaSingleDocTemplate() {
    WZrvUiData::Unregister(this);
}

CFrameWnd* WZorvaSingleDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other) {
    CFrameWnd* frame = CSingleDocTemplate::CreateNewFrame(document, other);
    if (!frame) return nullptr;

    WCustomizeMgr& manager = *GetZrvUiData()->GetCustomizeMgr();
    manager.SetMainMenu(frame->m_hMenuDefault);
    manager.SetEmbeddingMenu(m_hMenuEmbedding);
    manager.SetIPServerMenu(m_hMenuInPlaceServer);
    manager.SetIPMenu(m_hMenuInPlace);
    if (manager.GetMenusRegistered()) {
        LoadZorvaMenusImpl(kShortNoDocumentMenu, TRUE);
        DrawMenuBar(frame->m_hWnd);
    }
    return frame;
}
