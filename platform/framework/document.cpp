#include "framework/document.h"

#include <shlwapi.h>

#include "framework/app.h"
#include "framework/archive.h"
#include "framework/doc_template.h"
#include "framework/view.h"

IMPLEMENT_DYNCREATE(CDocument, CCmdTarget);

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    for (CView* view : m_views) view->m_document = nullptr;
}

void CDocument::SetTitle(const char* title) {
    m_title = title;
    UpdateFrameTitles();
}

void CDocument::SetPathName(const char* path) {
    m_pathName = path;
    SetTitle(PathFindFileName(m_pathName));
}

void CDocument::UpdateFrameTitles() {
    for (const CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::AddView(CView* view) {
    m_views.push_back(view);
    view->m_document = this;
    UpdateFrameTitles();
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_views, view);
    view->m_document = nullptr;
    if (m_keepWithoutViews) return;
    if (m_views.empty()) {
        OnCloseDocument();
    } else {
        UpdateFrameTitles();
    }
}

void CDocument::UpdateAllViews(CView* sender) {
    for (CView* view : m_views) {
        if (view != sender) view->OnUpdate(sender);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive archive(&file, CArchive::load);
        DeleteContents();
        Serialize(archive);
    } catch (const CArchiveException&) {
        AfxMessageBox(FormatText("%s is damaged, or is not a document of this application.", path));
        return FALSE;
    } catch (const CException&) {
        AfxMessageBox(FormatText("%s could not be opened.", path));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
    const CString draft = CString(path) + ".new";
    try {
        WriteFileContents(draft);
        if (!MoveFileEx(draft, path, MOVEFILE_REPLACE_EXISTING)) {
            throw CFileException::FromOsError(GetLastError(), path);
        }
    } catch (const CException&) {
        DeleteFile(draft);
        AfxMessageBox(FormatText("%s could not be saved.", path));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::WriteFileContents(const char* path) {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store);
    Serialize(archive);
    archive.Close();
    file.Flush();
    file.Close();
}

void CDocument::OnCloseDocument() {
    m_keepWithoutViews = true;
    while (!m_views.empty()) {
        CView* view = m_views.back();
        CWnd* frame = view->GetParentFrame();
        (frame ? frame : view)->DestroyWindow();
    }
    DeleteContents();
    if (m_template) m_template->DeleteDocument(this);
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    const int answer =
        AfxMessageBox(FormatText("Save the changes to %s?", m_title), MB_YESNOCANCEL | MB_ICONQUESTION);
    return answer == IDNO || (answer == IDYES && Save());
}

bool CDocument::Save() {
    return m_pathName.IsEmpty() ? SaveAs() : OnSaveDocument(m_pathName);
}

bool CDocument::SaveAs() {
    const CString path =
        AfxGetApp()->PromptForSavePath(m_pathName.IsEmpty() ? m_title : m_pathName, m_template);
    if (path.IsEmpty() || !OnSaveDocument(path)) return false;
    SetPathName(path);
    return true;
}

void CDocument::OnFileClose() {
    if (SaveModified()) OnCloseDocument();
}

void CDocument::OnFileSave() {
    Save();
}

void CDocument::OnFileSaveAs() {
    SaveAs();
}
