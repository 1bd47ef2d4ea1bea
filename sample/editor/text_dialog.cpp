/*
 * Asks for words in a modal dialog that works on its own copy of the text; the caller's string is
 * written only after OK with something entered.
 */
#include "editor/text_dialog.h"

#include "framework/dialog.h"
#include "res/resource.h"

namespace {

class TextDialog : public CDialog {
public:
    explicit TextDialog(const CString& text) : CDialog(IDD_TEXT), m_text(text) {}

    const CString& GetText() const { return m_text; }

private:
    void DoDataExchange(CDataExchange* exchange) override {
        // Ties m_edit to the control first, since both directions below use it.
        DDX_Control(exchange, IDC_TEXT, m_edit);
        // True when the dialog is read back, false when it is being filled.
        if (exchange->m_bSaveAndValidate) {
            m_text = m_edit.GetWindowText();
        } else {
            m_edit.SetWindowText(m_text);
        }
    }

    CWnd m_edit;
    CString m_text;
};

}  // namespace

bool AskForText(CString& text) {
    TextDialog dialog(text);
    if (dialog.DoModal() != IDOK || dialog.GetText().IsEmpty()) return false;
    text = dialog.GetText();
    return true;
}
