// Dialogs made from a template resource, modal or modeless. A dialog object is attached before its window
// gets its first message, so it sees WM_CREATE like any other window. The caller owns the object.
#pragma once

#include <optional>
#include <vector>

#include "framework/window.h"

// Passed to DoDataExchange, which is where a dialog binds its controls.
struct CDataExchange {
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// Attaches a window object to the dialog's control with the given ID, unless it has a window already.
// Throws the resource exception if the template has no such control.
ZRVFW_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

// The window that a modal window belongs to: the parent's top-level window or, for a null parent, the
// foremost window of the thread's main window.
ZRVFW_API HWND GetModalOwner(const CWnd* parent);

// Disables the owner of a modal window, and the frame behind that owner, for as long as it lives. It must die
// before the modal window does, or the system activates another application.
class ZRVFW_API ScopedModalOwner : NonCopyable {
public:
    // A null parent stands for the foremost window of the thread's main window.
    explicit ScopedModalOwner(const CWnd* parent);
    ~ScopedModalOwner();

    HWND Get() const { return m_owner; }

private:
    HWND m_owner = nullptr;
    std::vector<HWND> m_disabled;
};

class ZRVFW_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog);

public:
    CDialog() = default;
    // A null parent stands for the thread's main window.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog with its owner disabled, and answers what EndDialog was given, or -1 if the dialog
    // could not be made. Messages are pre-translated and idle passes run as in the main loop.
    virtual INT_PTR DoModal();
    // Makes a modeless dialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog and hides a modeless one.
    void EndDialog(int result);

    // Runs DoDataExchange: from the controls to the object or, with FALSE, the other way.
    void UpdateData(BOOL saveAndValidate = TRUE);

    BOOL PreTranslateMessage(MSG* message) override;
    // Commands that the dialog does not handle go to its owner; those of its controls do not.
    BOOL OnCmdMsg(RoutedMessage& message) override;

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // Answers FALSE if it has set the focus itself.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT HandleInitDialog(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP();

    const char* m_lpszTemplateName = nullptr;
    // The template's ID, which is also the dialog's help context.
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    bool CreateFromTemplate(HWND parent);

    bool m_isModal = false;
    std::optional<int> m_result;
};
