// A document: the data behind one or more views, and the file it is kept in. Its template owns it, and
// deletes it when it is closed or loses its last view.
#pragma once

#include <vector>

#include "framework/command_target.h"
#include "framework/string.h"

class CDocTemplate;
class CView;

class ZRVFW_API CDocument : public CCmdTarget {
    DECLARE_DYNCREATE(CDocument);

public:
    ~CDocument() override;

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const char* title);
    // Empty until the document has been opened from a file or saved to one.
    const CString& GetPathName() const { return m_pathName; }
    // Also makes the file's name the title.
    virtual void SetPathName(const char* path);
    CDocTemplate* GetDocTemplate() const { return m_template; }

    BOOL IsModified() const { return m_modified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified; }

    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    // Tells every view but the sender that the document has changed.
    void UpdateAllViews(CView* sender = nullptr);

    // Empties the document before it is filled anew.
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    // These two go through Serialize, and tell the user when they fail. A failed save leaves the file as it
    // was.
    virtual BOOL OnOpenDocument(const char* path);
    virtual BOOL OnSaveDocument(const char* path);
    // Destroys the document's frames and deletes the document, without asking.
    virtual void OnCloseDocument();
    // Offers to save a modified document. FALSE means that it must stay open.
    virtual BOOL SaveModified();

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    DECLARE_MESSAGE_MAP();

private:
    friend class CDocTemplate;

    void WriteFileContents(const char* path);
    bool Save();
    bool SaveAs();
    void UpdateFrameTitles();

    CString m_title;
    CString m_pathName;
    CDocTemplate* m_template = nullptr;
    std::vector<CView*> m_views;
    BOOL m_modified = FALSE;
    bool m_keepWithoutViews = false;
};
