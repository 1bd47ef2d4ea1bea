#include "framework/dialog.h"

#include <functional>
#include <utility>

#include "support/ui_test.h"

namespace {

constexpr UINT kDialogId = 710;
constexpr int kEditId = 100;

class NameDialog : public CDialog {
public:
    using CDialog::CDialog;

    std::function<void()> whenStarting;
    std::function<void()> whenIdle;
    bool sawCreate = false;
    CWnd edit;
    CString name;

    DECLARE_MESSAGE_MAP();

    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, kEditId, edit);
        if (exchange->m_bSaveAndValidate) name = edit.GetWindowText();
    }
    BOOL OnInitDialog() override {
        if (whenStarting) whenStarting();
        return CDialog::OnInitDialog();
    }
    int OnCreate(CREATESTRUCT* create) {
        sawCreate = true;
        return CDialog::OnCreate(create);
    }
    void OnIdleUpdate() override {
        if (whenIdle) std::exchange(whenIdle, {})();
    }
};

BEGIN_MESSAGE_MAP(NameDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class Dialog : public AppTest<TestApp> {
protected:
    Dialog() {
        m_owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    }

    CWnd m_owner;
};

TEST_F(Dialog, ModalRunDisablesTheOwnerAndEndsOnEnterOrEscape) {
    NameDialog dialog(kDialogId, &m_owner);
    for (const auto& [key, result] : {std::pair{VK_ESCAPE, IDCANCEL}, {VK_RETURN, IDOK}}) {
        dialog.whenIdle = [&, key = key] {
            EXPECT_FALSE(m_owner.IsWindowEnabled());
            dialog.edit.SetWindowText("Ada");
            dialog.edit.PostMessage(WM_KEYDOWN, key);
        };
        EXPECT_EQ(dialog.DoModal(), result);
        EXPECT_EQ(dialog.name, result == IDOK ? "Ada" : "");
        EXPECT_TRUE(m_owner.IsWindowEnabled());
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
    EXPECT_TRUE(dialog.sawCreate);
}

TEST_F(Dialog, EndsAtOnceWhenItCannotOrWillNotStart) {
    EXPECT_EQ(NameDialog(kDialogId + 1, &m_owner).DoModal(), -1);

    NameDialog dialog(kDialogId, &m_owner);
    dialog.whenStarting = [&] { dialog.EndDialog(IDABORT); };
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
}

TEST_F(Dialog, ModelessOneIsHiddenByCancel) {
    NameDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogId, &m_owner));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(IsWindow(dialog.edit));
}

}  // namespace
