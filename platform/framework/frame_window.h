// The window that holds an application together: it carries the menu, the accelerators and the title, lays
// out its bars around one pane, and routes commands to its active view, to itself and to the application.
#pragma once

#include <vector>

#include "framework/bar_styles.h"
#include "framework/ids.h"
#include "framework/window.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CMiniDockFrameWnd;
class CView;

// Frame style: the title names the active document.
constexpr DWORD FWS_ADDTOTITLE = 0x8000;
constexpr DWORD kDefaultFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;

// What a new frame is to show.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

// What a frame remembers while it shows a print preview.
struct CPrintPreviewState {
    std::vector<HWND> hiddenWindows;
};

// A frame is made with `new`. It deletes itself when its window is destroyed or cannot be created.
class ZRVFW_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd);

public:
    ~CFrameWnd() override;

    // Leaves the position and the size to the system.
    static constexpr RECT rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

    // A null class name stands for a plain frame class.
    BOOL Create(const char* className, const char* title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, const char* menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);

    // Creates the frame with the title, icon, menu and accelerators that have the given ID. Any of them may
    // be missing.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = kDefaultFrameStyle, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);

    // Makes the frame's view the active one, lets the views take in their document and shows the frame.
    void InitialUpdateFrame(bool makeVisible);
    // Shows the frame, restoring it if it is minimised, and brings it to the top.
    virtual void ActivateFrame(int showCommand = -1);

    CView* GetActiveView() const { return m_activeView; }
    void SetActiveView(CView* view);
    virtual CDocument* GetActiveDocument();
    // The active child of a multi-document frame; otherwise the frame itself.
    virtual CFrameWnd* GetActiveFrame() { return this; }

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const char* title) { m_title = title; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    // Shows a text, or the prompt of a command or other string resource, in the message bar.
    void SetMessageText(const char* text);
    void SetMessageText(UINT id);
    // The first line of the string resource.
    virtual void GetMessageString(UINT id, CString& message) const;
    // The window whose text is the status message: the child with the status bar's ID, if any.
    virtual CWnd* GetMessageBar();

    // Places the bars and gives the pane the room that is left.
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Leaves that to the next idle pass.
    void DelayRecalcLayout() { m_layoutPending = true; }

    // Gives the frame a dock bar on each side that the style names. Throws CResourceException.
    void EnableDocking(DWORD dockStyle);
    // Docks at a screen rectangle, or in a new last row. An ID of 0 stands for the first side that the bar
    // may dock on. The layout follows at the next idle pass.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* rect = nullptr);
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    // A hidden, empty frame of m_pFloatingFrameClass. Throws if it cannot be made.
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD style);
    // Shows or hides a bar, and the mini frame of a floating one. `delay` leaves that to the next layout.
    static void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // The bars that were made as children of this frame, wherever they are now.
    const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }
    CControlBar* GetControlBar(UINT id) const;
    // Hides all bars for a print preview, or brings back those that it hid.
    virtual void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state);

    CFrameWnd* AsFrame() override { return this; }
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(RoutedMessage& message) override;

    // The menu that the frame was created with. It is destroyed with the window.
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    // Menu items whose command has no handler are greyed.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    // Creates what fills the frame: by default the view that the context names.
    virtual BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context);
    BOOL CreateFrameWindow(DWORD exStyle, const char* className, const char* title, DWORD style,
                           const RECT& rect, HWND parent, CCreateContext* context);
    int CreateContents(CREATESTRUCT* create, CCreateContext* context);
    // Takes the title and the accelerators from the resources and answers a window class with their icon.
    const char* LoadFrameResources(UINT resourceId);
    void ShowTitleWithDocument(const CString& documentName);

    void CreateDockBars(DWORD dockStyle, const CRuntimeClass* dockBarClass, CWnd* owner);
    // Moves the frame of a bar that floats alone with one of the style's alignments, if it does.
    static bool MoveLoneFloatingBar(CControlBar* bar, CPoint point, DWORD style);
    void RemoveControlBar(CControlBar* bar);

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void PostNcDestroy() override;

    int OnCreate(CREATESTRUCT* create);
    void OnClose();
    void OnDestroy();
    LRESULT OnQueryEndSession(WPARAM, LPARAM);
    LRESULT OnEndSession(WPARAM ending, LPARAM);
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSetFocus(CWnd* oldWindow);
    void OnEnable(BOOL enabled);
    void OnSysColorChange();
    void OnInitMenuPopup(CMenu* menu, UINT index, BOOL isSystemMenu);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    LRESULT OnSetMessageString(WPARAM id, LPARAM text);
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP();

    bool m_inRecalcLayout = false;
    const CRuntimeClass* m_pFloatingFrameClass = nullptr;  // Null stands for CMiniDockFrameWnd.

private:
    friend class CControlBar;

    void AddControlBar(CControlBar* bar);
    bool IsMainWindow() const;
    bool IsLastFrameOf(const CDocument& document) const;
    // Ends the frame as a close that was not turned down does.
    void EndAsClosed();
    // While a frame is disabled, as it is under a modal dialog, so are the floating frames that it owns.
    void BeginModalState();
    void EndModalState();

    CString m_title;
    std::vector<CControlBar*> m_controlBars;
    CView* m_activeView = nullptr;
    bool m_layoutPending = false;
    std::vector<HWND> m_disabledFrames;
};
