#include "framework/doc_template.h"

#include <algorithm>
#include <string>

#include "framework/module.h"
#include "framework/thread.h"
#include "framework/view.h"

namespace {

void LoadMenuAndAccelerators(UINT id, HMENU& menu, HACCEL& accelerators) {
    if (id == 0 || menu) return;
    menu = LoadResourceMenu(id).Release();
    accelerators = LoadResourceAccelerators(id);
}

}  // namespace

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget);

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId),
      m_documentClass(documentClass),
      m_frameClass(frameClass),
      m_viewClass(viewClass) {}

CDocTemplate::~CDocTemplate() {
    for (const HMENU menu : {m_hMenuEmbedding, m_hMenuInPlaceServer, m_hMenuInPlace}) {
        if (menu) DestroyMenu(menu);
    }
}

void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
    LoadMenuAndAccelerators(m_nIDEmbeddingResource, m_hMenuEmbedding, m_hAccelEmbedding);
    LoadMenuAndAccelerators(m_nIDServerResource, m_hMenuInPlaceServer, m_hAccelInPlaceServer);
    LoadMenuAndAccelerators(m_nIDContainerResource, m_hMenuInPlace, m_hAccelInPlace);
}

void CDocTemplate::SetContainerInfo(UINT inPlaceId) {
    m_nIDContainerResource = inPlaceId;
}

void CDocTemplate::SetServerInfo(UINT embeddingId, UINT inPlaceId) {
    m_nIDEmbeddingResource = embeddingId;
    m_nIDServerResource = inPlaceId;
}

CString CDocTemplate::GetDocString(DocStringIndex index) const {
    return m_strDocStrings.Line(index);
}

CString CDocTemplate::GetNewDocumentName() const {
    const CString name = GetDocString(docName);
    return name.IsEmpty() ? CString("Untitled") : name;
}

CDocument* CDocTemplate::CreateNewDocument() {
    auto document = m_documentClass->Create<CDocument>();
    if (!document) return nullptr;
    document->m_template = this;
    return m_documents.emplace_back(std::move(document)).get();
}

bool CDocTemplate::FillDocument(CDocument& document, const char* path, const CString& newTitle) {
    if (!(path ? document.OnOpenDocument(path) : document.OnNewDocument())) return false;
    if (path) {
        document.SetPathName(path);
    } else {
        document.SetTitle(newTitle);
    }
    return true;
}

CDocument* CDocTemplate::OpenInNewFrame(const char* path, const CString& newTitle, BOOL makeVisible) {
    CDocument* document = CreateNewDocument();
    if (!document) return nullptr;
    CFrameWnd* frame = nullptr;
    {
        // A view that comes and goes with a failing frame must not take the document with it.
        const ScopedValue kept(document->m_keepWithoutViews, true);
        if (FillDocument(*document, path, newTitle)) frame = CreateNewFrame(document, nullptr);
    }
    if (!frame) {
        DeleteDocument(document);
        return nullptr;
    }
    if (CWinThread* thread = AfxGetThread(); thread && !thread->m_pMainWnd) thread->m_pMainWnd = frame;
    frame->InitialUpdateFrame(makeVisible);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*) {
    CFrameWnd* frame = m_frameClass->Create<CFrameWnd>().release();
    CCreateContext context = {m_viewClass, document, this};
    return frame && frame->LoadFrame(m_nIDResource, kDefaultFrameStyle, nullptr, &context) ? frame : nullptr;
}

void CDocTemplate::DeleteDocument(const CDocument* document) {
    std::erase_if(m_documents, [document](const auto& owned) { return owned.get() == document; });
}

BOOL CDocTemplate::SaveAllModified() {
    return std::ranges::all_of(m_documents, [](const auto& document) { return document->SaveModified(); });
}

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate);

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, CRuntimeClass* documentClass,
                                       CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass) {}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    if (GetDocuments().empty()) return OpenInNewFrame(path, GetNewDocumentName(), makeVisible);

    CDocument* document = GetDocuments().front().get();
    if (!document->SaveModified()) return nullptr;
    const bool filled = FillDocument(*document, path, GetNewDocumentName());
    // What is left of a failed read must not pass for the document that was there.
    if (!filled) FillDocument(*document, nullptr, GetNewDocumentName());
    for (CView* view : document->GetViews()) view->GetParentFrame()->InitialUpdateFrame(makeVisible);
    return filled ? document : nullptr;
}

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate);

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    if (m_hMenuShared) DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    LoadMenuAndAccelerators(m_nIDResource, m_hMenuShared, m_hAccelTable);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    if (!path) ++m_untitledCount;
    return OpenInNewFrame(path, GetNewDocumentName() + CString(std::to_string(m_untitledCount)), makeVisible);
}
