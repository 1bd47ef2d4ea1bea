// The application's documents: its templates, the New and Open commands and the file dialogs.
#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <string>

#include "framework/app.h"
#include "framework/doc_template.h"
#include "framework/file_dialog.h"
#include "framework/view.h"

namespace {

std::string FilterEntry(const CString& name, const CString& extension) {
    // "Drawing" with ".drw" gives "Drawing|*.drw|". A template without an extension adds no entry.
    return extension.IsEmpty() ? std::string() : name.Str() + "|*" + extension.Str() + '|';
}

std::string FilterOf(const CDocTemplate& kind) {
    return FilterEntry(kind.GetDocString(CDocTemplate::filterName),
                       kind.GetDocString(CDocTemplate::filterExt));
}

// Empty when the user cancels.
CString RunFileDialog(BOOL open, const std::string& filter, const CString& name, const CString& extension) {
    const DWORD flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    // Extensions are kept with their dot, but the dialog wants the default one without: Mid(1)
    // makes "drw" of ".drw".
    CFileDialog dialog(open, extension.Mid(1), name, flags,
                       (filter + FilterEntry("All Files (*.*)", ".*")).c_str());
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

CString FullPath(const char* path) {
    std::array<char, MAX_PATH> full{};
    const DWORD length = GetFullPathName(path, MAX_PATH, full.data(), nullptr);
    // GetFullPathName answers 0 on failure and the size it needs when the buffer is too small; in
    // both cases the path is used as given.
    return length > 0 && length < MAX_PATH ? full.data() : path;
}

}  // namespace

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
    // The order of the calls matters: the first template added serves new documents and files
    // whose extension no template claims.
    m_templates.emplace_back(std::move(docTemplate))->LoadTemplate();
}

CDocument* CWinApp::FindOpenDocument(const CString& fullPath) const {
    for (const auto& kind : m_templates) {
        for (const auto& document : kind->GetDocuments()) {
            // Ignores case, as Windows file names do. The argument must be a full path, or an open
            // file named by a relative path would not be recognised.
            if (fullPath.CompareNoCase(document->GetPathName()) == 0) return document.get();
        }
    }
    return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
    if (m_templates.empty()) return nullptr;
    const CString fullPath = FullPath(path);
    if (CDocument* open = FindOpenDocument(fullPath)) {
        // Relies on every open document having at least one view.
        open->GetViews().front()->GetParentFrame()->ActivateFrame();
        return open;
    }
    // PathFindExtension keeps the dot, as filterExt does, so "PLAN.DRW" finds the template of
    // ".drw".
    const auto match = std::ranges::find_if(m_templates, [&](const auto& kind) {
        return kind->GetDocString(CDocTemplate::filterExt).CompareNoCase(PathFindExtension(fullPath)) == 0;
    });
    return (match != m_templates.end() ? *match : m_templates.front())->OpenDocumentFile(fullPath);
}

BOOL CWinApp::SaveAllModified() {
    // Stops at the first refusal, so the user is not asked about the templates after it. With no
    // templates the answer is TRUE.
    return std::ranges::all_of(m_templates, [](const auto& kind) { return kind->SaveAllModified(); });
}

CString CWinApp::PromptForSavePath(const CString& suggestion, const CDocTemplate* kind) {
    // Without a template the dialog offers only the entry for all files and adds no default
    // extension.
    return RunFileDialog(FALSE, kind ? FilterOf(*kind) : "", suggestion,
                         kind ? kind->GetDocString(CDocTemplate::filterExt) : "");
}

void CWinApp::OnFileNew() {
    // The null path asks the template for a new document instead of a file.
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    if (m_templates.empty()) return;
    std::string filter;
    // The entries follow the order of the templates, so the first one matches the default
    // extension passed below.
    for (const auto& kind : m_templates) filter += FilterOf(*kind);
    const CString path =
        RunFileDialog(TRUE, filter, "", m_templates.front()->GetDocString(CDocTemplate::filterExt));
    if (!path.IsEmpty()) OpenDocumentFile(path);
}
