// The application's documents: its templates, the New and Open commands and the file dialogs.
#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <string>

#include "framework/app.h"
#include "framework/doc_template.h"
#include "framework/view.h"

// The system's header needs the others before it.
#include <commdlg.h>

namespace {

std::string FilterEntry(const CString& name, const CString& extension) {
    return extension.IsEmpty() ? std::string() : name.Str() + '\0' + '*' + extension.Str() + '\0';
}

std::string FilterOf(const CDocTemplate& kind) {
    return FilterEntry(kind.GetDocString(CDocTemplate::filterName),
                       kind.GetDocString(CDocTemplate::filterExt));
}

// Runs one of the system's two file dialogs. Empty when the user cancels.
CString RunFileDialog(decltype(&GetOpenFileName) dialog, DWORD flags, std::string filter, const CString& name,
                      const CString& extension) {
    filter += FilterEntry("All Files (*.*)", ".*");
    std::array<char, MAX_PATH> path{};
    name.Str().copy(path.data(), path.size() - 1);
    const CString defaultExtension = extension.Mid(1);

    const CWnd* owner = AfxGetMainWnd();
    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner ? owner->m_hWnd : nullptr;
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = MAX_PATH;
    request.lpstrDefExt = defaultExtension;
    request.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    return dialog(&request) ? path.data() : "";
}

CString FullPath(const char* path) {
    std::array<char, MAX_PATH> full{};
    const DWORD length = GetFullPathName(path, MAX_PATH, full.data(), nullptr);
    return length > 0 && length < MAX_PATH ? full.data() : path;
}

}  // namespace

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
    m_templates.emplace_back(std::move(docTemplate))->LoadTemplate();
}

CDocument* CWinApp::FindOpenDocument(const CString& fullPath) const {
    for (const auto& kind : m_templates) {
        for (const auto& document : kind->GetDocuments()) {
            if (fullPath.CompareNoCase(document->GetPathName()) == 0) return document.get();
        }
    }
    return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
    if (m_templates.empty()) return nullptr;
    const CString fullPath = FullPath(path);
    if (CDocument* open = FindOpenDocument(fullPath)) {
        open->GetViews().front()->GetParentFrame()->ActivateFrame();
        return open;
    }
    const auto match = std::ranges::find_if(m_templates, [&](const auto& kind) {
        return kind->GetDocString(CDocTemplate::filterExt).CompareNoCase(PathFindExtension(fullPath)) == 0;
    });
    return (match != m_templates.end() ? *match : m_templates.front())->OpenDocumentFile(fullPath);
}

BOOL CWinApp::SaveAllModified() {
    return std::ranges::all_of(m_templates, [](const auto& kind) { return kind->SaveAllModified(); });
}

CString CWinApp::PromptForSavePath(const CString& suggestion, const CDocTemplate* kind) {
    return RunFileDialog(GetSaveFileName, OFN_OVERWRITEPROMPT, kind ? FilterOf(*kind) : "", suggestion,
                         kind ? kind->GetDocString(CDocTemplate::filterExt) : "");
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    if (m_templates.empty()) return;
    std::string filter;
    for (const auto& kind : m_templates) filter += FilterOf(*kind);
    const CString path = RunFileDialog(GetOpenFileName, OFN_FILEMUSTEXIST, filter, "",
                                       m_templates.front()->GetDocString(CDocTemplate::filterExt));
    if (!path.IsEmpty()) OpenDocumentFile(path);
}
