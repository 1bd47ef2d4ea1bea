/*
 * Drives an application with note documents through commands, window messages and prepared message
 * box answers, and checks titles, menus, saving and closing. A test first calls StartMdi or
 * StartSdi, which registers a document template and brings up the main window; Kind, ActiveNote
 * and Command depend on both. The sheet tests run a script while DoModal is still busy, to see how
 * the end of the frame reaches a modal sheet above it.
 */
#include <functional>
#include <string>

#include "framework/archive.h"
#include "framework/doc_template.h"
#include "framework/mdi.h"
#include "framework/property_sheet.h"
#include "framework/view.h"
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr UINT kMainFrameId = 700;
constexpr UINT kNoteId = 701;
constexpr UINT kPromptId = 702;
constexpr UINT kPageId = 720;

class Note : public CDocument {
    DECLARE_DYNCREATE(Note);

public:
    void DeleteContents() override { text.Empty(); }
    void Serialize(CArchive& archive) override {
        if (archive.IsLoading()) {
            archive >> text;
        } else {
            archive << text;
            // The throw comes after the text has gone into the archive, so a save fails with data
            // already written. A save that wrote straight over the old file would lose its
            // contents here.
            if (text == "unsavable") throw CArchiveException();
        }
    }
    void Type(const char* newText) {
        text = newText;
        SetModifiedFlag();
    }

    CString text;
    int copies = 0;

    DECLARE_MESSAGE_MAP();
    void OnCopy() { ++copies; }
};

IMPLEMENT_DYNCREATE(Note, CDocument);
BEGIN_MESSAGE_MAP(Note, CDocument)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
END_MESSAGE_MAP()

class NoteView : public CView {
    DECLARE_DYNCREATE(NoteView);

public:
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(NoteView, CView);

class NotesApp : public CWinApp {
public:
    // Takes the place of the file dialog. Until a test sets savePath, the answer counts as a
    // cancelled dialog, which ClosingAsksAboutChanges uses for its second round.
    CString PromptForSavePath(const CString&, const CDocTemplate*) override { return savePath; }

    CString savePath;
};

class Documents : public AppTest<NotesApp> {
protected:
    // A failed assertion can leave the main window open, so it is destroyed here, while m_app is
    // still alive. Tests that end the frame themselves find m_pMainWnd already null.
    ~Documents() override {
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->DestroyWindow();
    }

    template <class Template, class Frame>
    void AddTemplate() {
        m_app.AddDocTemplate(std::make_unique<Template>(kNoteId, RUNTIME_CLASS(Note), RUNTIME_CLASS(Frame),
                                                        RUNTIME_CLASS(NoteView)));
    }

    CMDIFrameWnd& StartMdi() {
        AddTemplate<CMultiDocTemplate, CMDIChildWnd>();
        auto* frame = new CMDIFrameWnd;
        // The main window is set before LoadFrame, so it is already known while the frame is being
        // created. The fixture never deletes the frame, it just destroys its window.
        m_app.m_pMainWnd = frame;
        frame->LoadFrame(kMainFrameId);
        frame->ShowWindow(SW_SHOW);
        return *frame;
    }

    CFrameWnd& StartSdi() {
        AddTemplate<CSingleDocTemplate, CFrameWnd>();
        // Opening without a path makes a new document together with its frame. The next line
        // relies on this call to set m_pMainWnd, since nothing else here does.
        Kind().OpenDocumentFile(nullptr);
        return *m_app.m_pMainWnd->AsFrame();
    }

    CDocTemplate& Kind() { return *m_app.GetDocTemplates().front(); }
    // Goes through the active frame, which is the active child under MDI and the main frame itself
    // under SDI. The cast to a reference throws if there is no Note, and the result must not be
    // used after its document closes.
    Note& ActiveNote() {
        return dynamic_cast<Note&>(*m_app.m_pMainWnd->AsFrame()->GetActiveFrame()->GetActiveDocument());
    }
    // SendMessage returns after the command has been handled, so a test can check its effects on
    // the next line.
    void Command(UINT id) { m_app.m_pMainWnd->SendMessage(WM_COMMAND, id); }

    TempFolder m_folder;
    const CString m_path = m_folder.PathOf("diary.note");
};

TEST_F(Documents, MenuAndTitlesFollowTheChildren) {
    CMDIFrameWnd& frame = StartMdi();
    const HMENU shared = dynamic_cast<CMultiDocTemplate&>(Kind()).m_hMenuShared;

    Command(ID_FILE_NEW);
    EXPECT_EQ(::GetMenu(frame), shared);
    EXPECT_EQ(frame.GetWindowText(), "Note1 - Notes");

    // A second window on the same document numbers the titles, and closing it takes the number
    // away again. The document stays open as long as one of its windows is left.
    Command(ID_WINDOW_NEW);
    EXPECT_EQ(frame.MDIGetActive()->GetWindowText(), "Note1:2");
    frame.MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(frame.MDIGetActive()->GetWindowText(), "Note1");

    // A maximized child turns the frame's title round: the application's name comes first and the
    // document follows in brackets.
    frame.MDIGetActive()->ShowWindow(SW_MAXIMIZE);
    Command(ID_FILE_NEW);
    EXPECT_EQ(frame.GetWindowText(), "Notes - [Note2]");

    // The command closes the second document and WM_CLOSE the first. With no child left, the frame
    // must return to its default menu and its bare title.
    Command(ID_FILE_CLOSE);
    frame.MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(Kind().GetDocuments().empty());
    EXPECT_EQ(::GetMenu(frame), frame.m_hMenuDefault);
    EXPECT_EQ(frame.GetWindowText(), "Notes");

    Command(ID_FILE_NEW);
    frame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(Kind().GetDocuments().empty());
    EXPECT_EQ(GetMenuItemCount(shared), 2) << "the template's menu outlives the frame, as it was";
}

TEST_F(Documents, KeysAndMenusReachTheActiveDocument) {
    CMDIFrameWnd& frame = StartMdi();
    Command(ID_FILE_NEW);
    const Note& first = ActiveNote();
    // With a second document open, a command sent to the wrong one would show in the first note's
    // counter.
    Command(ID_FILE_NEW);

    // The key is addressed to the focus window but handled by the application, which must turn F5
    // into the copy command and route it from the main frame down to the active document.
    MSG key = {::GetFocus(), WM_KEYDOWN, VK_F5};
    EXPECT_TRUE(m_app.PreTranslateMessage(&key));
    EXPECT_EQ(ActiveNote().copies, 1);
    EXPECT_EQ(first.copies, 0);

    const HMENU popup = GetSubMenu(::GetMenu(frame), 0);
    // Opening the popup updates its items. Close has a handler and stays enabled, while paste has
    // none along this route and is grayed.
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup));
    EXPECT_FALSE(GetMenuState(popup, ID_FILE_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(popup, ID_EDIT_PASTE, MF_BYCOMMAND) & MF_GRAYED);

    CWnd status;
    // A plain window is enough as a status bar, because the frame finds it by its child ID.
    status.Create(nullptr, "", WS_CHILD, CRect(), &frame, AFX_IDW_STATUS_BAR);
    frame.SendMessage(WM_MENUSELECT, kPromptId, reinterpret_cast<LPARAM>(popup));
    EXPECT_EQ(status.GetWindowText(), "Does it");
}

TEST_F(Documents, ClosingAsksAboutChanges) {
    CMDIFrameWnd& frame = StartMdi();
    Command(ID_FILE_NEW);
    ActiveNote().Type("Dear diary");

    // First the question is cancelled, then the file dialog.
    for (const int reply : {IDCANCEL, IDYES}) {
        AnswerMessageBox(reply);
        frame.SendMessage(WM_CLOSE);
        // The loop must stop if the frame is gone, as the next round would send to a destroyed
        // window.
        ASSERT_NE(m_app.m_pMainWnd, nullptr);
    }

    m_app.savePath = m_path;
    AnswerMessageBox(IDYES);
    Command(ID_FILE_CLOSE);
    // Three closes asked three times: the cancelled question, the one whose file dialog was
    // cancelled, and the one that saved. The title was still Note1, as no save had succeeded
    // before.
    EXPECT_THAT(MessageBoxTexts(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Note1"))));
    EXPECT_TRUE(Kind().GetDocuments().empty());

    const CDocument* opened = m_app.OpenDocumentFile(m_path);
    EXPECT_EQ(ActiveNote().text, "Dear diary");
    EXPECT_EQ(frame.GetWindowText(), "diary.note - Notes");
    // Opening a path that is already open must hand back the same document, not load a second copy
    // whose changes could overwrite the first.
    EXPECT_EQ(m_app.OpenDocumentFile(m_path), opened);
}

// A page that notes its Cancel, and whether the frame was still there for it.
class CancelNotingPage : public CPropertyPage {
public:
    // Keeps the bare handle, because IsWindow can still be asked about it after the frame object
    // has gone.
    explicit CancelNotingPage(const CWnd& frame) : CPropertyPage(kPageId), m_frame(frame.m_hWnd) {}

    void OnCancel() override { events += ::IsWindow(m_frame) ? "cancel over the frame " : "cancel "; }

    std::string events;

private:
    HWND m_frame;
};

// Runs a modal sheet over the frame during the script, which sees the page's events; answers them.
std::string RunSheetOver(CFrameWnd& frame, const std::function<void(const std::string& events)>& script) {
    CancelNotingPage page(frame);
    CPropertySheet sheet("Options", &frame);
    sheet.AddPage(&page);
    INT_PTR result = 0;
    RunScriptDuring([&] { result = sheet.DoModal(); },
                    [&] {
                        // The script waits for the page to be visible, so the close meets a sheet
                        // that is really running its modal loop.
                        EXPECT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
                        // The string is passed by reference, so the script also sees events that
                        // are added after this call.
                        script(page.events);
                    });
    EXPECT_EQ(result, IDCANCEL);
    return page.events;
}

TEST_F(Documents, ASheetOverTheFrameEndsAsCancelledOnlyOnceTheCloseGoesAhead) {
    CFrameWnd& frame = StartSdi();
    ActiveNote().Type("Dear diary");
    const std::string events = RunSheetOver(frame, [&](const std::string& sofar) {
        AnswerMessageBox(IDCANCEL);
        OnUiThread([&] { frame.SendMessage(WM_CLOSE); });
        // The refused close must leave the sheet untouched: a sheet cancelled before the question
        // was answered would already show an event here.
        OnUiThread([&] { EXPECT_EQ(sofar, ""); });
        AnswerMessageBox(IDNO);
        OnUiThread([&] { frame.SendMessage(WM_CLOSE); });
    });
    // One cancel for two closes, and it came while the frame's window still existed. The sheet
    // must therefore end before its owner is destroyed.
    EXPECT_EQ(events, "cancel over the frame ");
    EXPECT_EQ(MessageBoxes().size(), 2U);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

TEST_F(Documents, ASheetOverTheFrameEndsAsCancelledWhenTheSessionEnds) {
    CFrameWnd& frame = StartSdi();
    const std::string events = RunSheetOver(frame, [&](const std::string&) {
        OnUiThread([&] {
            EXPECT_TRUE(frame.SendMessage(WM_QUERYENDSESSION));
            // A wParam of TRUE says that the session is really ending. The query before it merely
            // asks for consent and must not close anything.
            frame.SendMessage(WM_ENDSESSION, TRUE);
        });
    });
    EXPECT_EQ(events, "cancel over the frame ");
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

// The question offers the changes for saving once; only the end that the system then announces ends the main
// frame, as a close would, and no other frame.
TEST_F(Documents, OnlyTheEndOfTheSessionEndsTheMainFrame) {
    CFrameWnd& frame = StartSdi();
    ActiveNote().Type("Dear diary");
    auto* floating = new CFrameWnd;
    floating->Create(nullptr, "", WS_POPUP, CRect(0, 0, 50, 50), &frame);
    // The handle is copied because the floating frame goes together with its owner, and the object
    // must not be used after that.
    const HWND floatingWindow = *floating;

    AnswerMessageBox(IDNO);
    EXPECT_TRUE(frame.SendMessage(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    // FALSE means that the session goes on after all, so even the main frame must ignore this
    // message. The next one does announce the end, but to a frame that is not the main window.
    frame.SendMessage(WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    floating->SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    ASSERT_NE(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(IsWindow(floatingWindow));

    frame.SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_FALSE(IsWindow(floatingWindow));
    EXPECT_THAT(MessageBoxTexts(), ElementsAre(HasSubstr("Note")));
}

TEST_F(Documents, FailedSaveKeepsTheFileAndTheChanges) {
    StartSdi();
    m_app.savePath = m_path;
    ActiveNote().Type("good");
    Command(ID_FILE_SAVE);
    ActiveNote().Type("unsavable");
    Command(ID_FILE_SAVE);
    // One message in all: the first save succeeds silently, and the second goes to the same path
    // and reports its failure.
    EXPECT_THAT(MessageBoxTexts(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_TRUE(ActiveNote().IsModified());

    // The note is still modified, so a new document first asks about it. Answering no drops the
    // text "unsavable" and leaves the file as the proof of what was saved.
    AnswerMessageBox(IDNO);
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveNote().GetPathName(), "");
    m_app.OpenDocumentFile(m_path);
    EXPECT_EQ(ActiveNote().text, "good");
    // A single document template holds one document however many are opened in turn.
    EXPECT_EQ(Kind().GetDocuments().size(), 1U);
}

TEST_F(Documents, DamagedFileOpensNothing) {
    CMDIFrameWnd& frame = StartMdi();
    // These six bytes do not load as a note. The failure must also take away the document and
    // child frame that were made for loading, which the last two checks cover.
    WriteFileBytes(m_path, Hex("20") + Text("short"));
    EXPECT_EQ(m_app.OpenDocumentFile(m_path), nullptr);
    EXPECT_THAT(MessageBoxTexts(), ElementsAre(HasSubstr("damaged")));
    EXPECT_TRUE(Kind().GetDocuments().empty());
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
}

TEST_F(Documents, FloatingFramesAreDisabledWithTheirOwner) {
    CFrameWnd& frame = StartSdi();
    auto* floating = new CFrameWnd;
    floating->Create(nullptr, "", WS_POPUP, CRect(0, 0, 50, 50), &frame);
    // Windows does not disable owned popups together with their owner, so the frame has to pass
    // the change on to them.
    frame.EnableWindow(FALSE);
    EXPECT_FALSE(floating->IsWindowEnabled());
    frame.EnableWindow(TRUE);
    EXPECT_TRUE(floating->IsWindowEnabled());
}

}  // namespace
