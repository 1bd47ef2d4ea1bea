#include "framework/file_dialog.h"

#include <array>
#include <string>

#include "framework/dialog.h"
#include "framework/thread.h"
#include "framework/window.h"

namespace {

// The system wants a zero after each part, and a second one at the end.
std::string ToSystemFilter(const CString& filter) {
    std::string parts = filter.Str() + '\0';
    for (int bar = filter.Find('|'); bar >= 0; bar = filter.Find('|', bar + 1)) parts[bar] = '\0';
    return parts;
}

}  // namespace

CFileDialog::CFileDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, const CWnd* parent)
    : m_open(open),
      m_defaultExtension(defaultExtension),
      m_path(fileName),
      m_flags(flags),
      m_filter(filter),
      m_parent(parent) {}

INT_PTR CFileDialog::DoModal() {
    std::array<char, MAX_PATH> path{};
    m_path.Str().copy(path.data(), path.size() - 1);
    const std::string filter = ToSystemFilter(m_filter);

    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetModalOwner(m_parent);
    request.lpstrFilter = m_filter.IsEmpty() ? nullptr : filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = MAX_PATH;
    request.lpstrDefExt = m_defaultExtension;
    request.Flags = m_flags;
    if (!(m_open ? GetOpenFileName(&request) : GetSaveFileName(&request))) return IDCANCEL;
    m_path = path.data();
    return IDOK;
}
