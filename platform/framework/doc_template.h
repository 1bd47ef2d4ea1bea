// Document templates. A template ties a document class to a frame class, a view class and the resources
// that share one ID. The application owns its templates, and a template owns its open documents.
#pragma once

#include <memory>
#include <vector>

#include "framework/document.h"
#include "framework/frame_window.h"

class ZRVFW_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate);

public:
    // The lines of the template's string resource.
    enum DocStringIndex {
        windowTitle,  // Title of a single-document frame.
        docName,      // Stem of the titles of new documents: "Drawing".
        fileNewName,  // Name of the kind of document.
        filterName,   // For the file dialog: "Drawings (*.drw)".
        filterExt,    // ".drw"
    };

    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;
    ~CDocTemplate() override;

    // Loads whatever resources are not loaded yet. The application calls it when the template is added.
    virtual void LoadTemplate();
    // The resources for a container with an object active in place, and for a server.
    void SetContainerInfo(UINT inPlaceId);
    void SetServerInfo(UINT embeddingId, UINT inPlaceId = 0);
    CString GetDocString(DocStringIndex index) const;

    const std::vector<std::unique_ptr<CDocument>>& GetDocuments() const { return m_documents; }
    // Opens a file in a frame, or a new document for a null path. Null if that fails.
    virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;
    // Makes a hidden frame with a view on the document; InitialUpdateFrame shows it.
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    BOOL SaveAllModified();

    UINT m_nIDResource;
    UINT m_nIDEmbeddingResource = 0;
    UINT m_nIDServerResource = 0;
    UINT m_nIDContainerResource = 0;
    CString m_strDocStrings;

    // The template destroys the menus that it still holds when it dies.
    HMENU m_hMenuEmbedding = nullptr;
    HACCEL m_hAccelEmbedding = nullptr;
    HMENU m_hMenuInPlaceServer = nullptr;
    HACCEL m_hAccelInPlaceServer = nullptr;
    HMENU m_hMenuInPlace = nullptr;
    HACCEL m_hAccelInPlace = nullptr;

protected:
    CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                 CRuntimeClass* viewClass);

    // The first frame of an application without a main window becomes that window.
    CDocument* OpenInNewFrame(const char* path, const CString& newTitle, BOOL makeVisible);
    // Reads the file into the document or, for a null path, starts it afresh under the given title.
    static bool FillDocument(CDocument& document, const char* path, const CString& newTitle);
    CString GetNewDocumentName() const;

private:
    friend class CDocument;

    CDocument* CreateNewDocument();
    void DeleteDocument(const CDocument* document);

    CRuntimeClass* m_documentClass;
    CRuntimeClass* m_frameClass;
    CRuntimeClass* m_viewClass;
    std::vector<std::unique_ptr<CDocument>> m_documents;
};

// One document at a time, in the application's main frame. The document object and the frame are reused.
class ZRVFW_API CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate);

public:
    CSingleDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                       CRuntimeClass* viewClass);

    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
};

// Any number of documents, each in child frames of the main window, which share one menu.
class ZRVFW_API CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate);

public:
    CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                      CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;

    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

private:
    int m_untitledCount = 0;
};
