// The system's property sheet, modal or modeless, and its pages. The caller owns the sheet and the pages, and
// keeps a page alive for as long as a sheet lists it.
//
// A page gets its window when it is first shown, and loses it when it leaves its sheet. It can then join
// another.
#pragma once

#include <optional>
#include <vector>

#include "framework/dialog.h"

// The control ID of a sheet's tab control.
constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

class ZRVFW_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage);

public:
    CPropertyPage() : CPropertyPage(0) {}
    // The tab shows the template's caption, unless a string is named for it.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // FALSE refuses to become the active page, or to be left. They move the data to and from the controls.
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // The sheet's OK and Cancel reach every page that has been shown.
    void OnOK() override {}
    void OnCancel() override {}

    // Dialog keys are the sheet's business.
    BOOL PreTranslateMessage(MSG* message) override { return CWnd::PreTranslateMessage(message); }

    // The template's place and size, in dialog units; empty when there is no template.
    CRect GetTemplateRect() const;

    // What the system is told about the page. It may be changed until a sheet with a window lists the page.
    PROPSHEETPAGE m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    LRESULT OnNcCreate(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP();

private:
    friend class CPropertySheet;

    static UINT CALLBACK OnPageEvent(HWND, UINT event, PROPSHEETPAGE* page);
    const DLGTEMPLATE* FindTemplate() const;
    // Null without a template. The sheet that is given the handle destroys it.
    HPROPSHEETPAGE CreateHandle();

    CString m_caption;
    bool m_controlsAreFresh = false;
    std::optional<WindowCreationHook> m_creationHook;
};

class ZRVFW_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet);

public:
    CPropertySheet() : CPropertySheet("") {}
    // A null parent stands for the thread's main window.
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);
    explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT firstPage = 0);

    // Runs the sheet with its owner disabled, and answers IDOK, IDCANCEL, or -1 if it could not be made.
    // Messages are pre-translated and idle passes run as in the main loop.
    virtual INT_PTR DoModal();
    // Makes a modeless sheet, which has no buttons. It needs at least one page.
    BOOL Create(CWnd* parent, DWORD style);

    // All of these work with and without a window. AddPage throws the resource exception when the sheet's
    // window refuses the page.
    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    void RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null and -1 for what the sheet does not have.
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    // Ends each modal sheet that the window owns, directly or through other windows, as its Cancel button
    // would: the pages take back what they keep only on OK.
    static void CancelModalSheetsOf(HWND owner);

    BOOL PreTranslateMessage(MSG* message) override;
    // Commands that the sheet does not handle go to its owner.
    BOOL OnCmdMsg(RoutedMessage& message) override;

    // What the system is told about the sheet. Flags may be added before the window is made.
    PROPSHEETHEADER m_psh{};

protected:
    // Ctrl with Tab, Page Up or Page Down.
    static bool IsPageSwitchKey(const MSG& message);

    // The base's is where the system fills the tab control and shows the first page.
    virtual BOOL OnInitDialog();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    LRESULT HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP();

private:
    friend class CPropertyPage;

    bool CreateSheet(HWND parent, std::optional<DWORD> style);
    void RemoveButtons();
    // Null once the user has closed the sheet.
    HWND GetActivePageWindow() const;

    std::vector<CPropertyPage*> m_pages;
    CString m_caption;
    CWnd* m_pParentWnd = nullptr;
    bool m_isModal = false;
    bool m_accepted = false;
};
