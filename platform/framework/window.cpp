// The tie between a window and its object: creation, subclassing and the end of both.
#include "framework/window.h"

#include <mutex>
#include <set>

#include "framework/callback.h"
#include "framework/exception.h"
#include "framework/module.h"
#include "framework/thread.h"
#include "framework/thread_state.h"
#include "framework/window_list.h"

namespace {

// A handler of an inner class may have kept WM_NCDESTROY from CWnd, or let go of the window meanwhile.
void ForgetWindow(HWND handle) {
    if (CWnd* window = CWnd::FromHandlePermanent(handle)) window->Detach();
    CurrentThreadState().superProcs.erase(handle);
}

LRESULT DeliverMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) UncoverOwnedWindows(handle);
    if (message == WM_KILLFOCUS) CurrentThreadState().focusHasLeft = true;
    if (CWnd* window = CWnd::FromHandlePermanent(handle))
        return window->CallWindowProc(message, wParam, lParam);

    const auto& superProcs = CurrentThreadState().superProcs;
    const auto super = superProcs.find(handle);
    return CallWindowProc(super != superProcs.end() ? super->second : DefWindowProc, handle, message, wParam,
                          lParam);
}

LRESULT CALLBACK ObjectWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT failed = message == WM_CREATE ? -1 : 0;
    const LRESULT result =
        GuardCallback(failed, [&] { return DeliverMessage(handle, message, wParam, lParam); });
    if (message == WM_NCDESTROY) GuardCallback([&] { ForgetWindow(handle); });
    return result;
}

WNDPROC ReplaceWindowProc(HWND handle, WNDPROC proc) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

bool IsOutermostSubclass(HWND handle) {
    return GetWindowLongPtr(handle, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(ObjectWindowProc);
}

void ResignFromThread(const CWnd& window) {
    CWinThread* thread = AfxGetThread();
    if (!thread) return;
    if (thread->m_pActiveWnd == &window) thread->m_pActiveWnd = nullptr;
    if (thread->m_pMainWnd == &window) thread->m_pMainWnd = nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget);

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::mutex mutex;
    static std::set<CString> registered;

    CString name;
    name.Format("Zrv:%x:%p:%p:%p", classStyle, cursor, background, icon);
    const std::lock_guard lock(mutex);
    if (!registered.contains(name)) {
        const WNDCLASS description{.style = classStyle,
                                   .lpfnWndProc = DefWindowProc,
                                   .hInstance = AfxGetInstanceHandle(),
                                   .hIcon = icon,
                                   .hCursor = cursor,
                                   .hbrBackground = background,
                                   .lpszClassName = name};
        if (!RegisterClass(&description)) throw CResourceException();
    }
    return *registered.insert(name).first;
}

CWnd::~CWnd() {
    if (m_superProc) ::DestroyWindow(m_hWnd);
    ResignFromThread(*this);
    Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    const auto& windows = CurrentThreadState().windows;
    const auto found = windows.find(window);
    return found != windows.end() ? found->second : nullptr;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!window) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window)) return permanent;

    std::unique_ptr<CWnd>& temporary = CurrentThreadState().temporaryWindows[window];
    if (!temporary) temporary = std::make_unique<CWnd>();
    temporary->m_hWnd = window;
    return temporary.get();
}

BOOL CWnd::Attach(HWND window) {
    if (!window || m_hWnd || !CurrentThreadState().windows.try_emplace(window, this).second) return FALSE;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach() {
    if (!m_hWnd) return nullptr;

    ThreadState& state = CurrentThreadState();
    if (FromHandlePermanent(m_hWnd) == this) state.windows.erase(m_hWnd);
    if (m_superProc && IsOutermostSubclass(m_hWnd)) {
        ReplaceWindowProc(m_hWnd, m_superProc);
        state.superProcs.erase(m_hWnd);
    }
    m_superProc = nullptr;
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) return FALSE;
    const auto [super, isNew] = CurrentThreadState().superProcs.try_emplace(window);
    if (isNew) super->second = ReplaceWindowProc(window, ObjectWindowProc);
    m_superProc = super->second;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return SubclassWindow(::GetDlgItem(*parent, static_cast<int>(id)));
}

BOOL CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void* param) {
    return CreateEx(0, className, title, style | WS_CHILD, rect, parent, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param) {
    return CreateEx(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, void* param) {
    CREATESTRUCT cs{.lpCreateParams = param,
                    .hInstance = AfxGetInstanceHandle(),
                    .hMenu = menuOrId,
                    .hwndParent = parent,
                    .cy = height,
                    .cx = width,
                    .y = y,
                    .x = x,
                    .style = static_cast<LONG>(style),
                    .lpszName = title,
                    .lpszClass = className,
                    .dwExStyle = exStyle};
    if (PreCreateWindow(cs)) {
        const WindowCreationHook hook(*this);
        const HWND window =
            CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                           cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
        if (hook.HasFired()) return window != nullptr;
    }
    PostNcDestroy();
    return FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_superProc) return ::DestroyWindow(m_hWnd);
    // No WM_NCDESTROY will come to an object that is only attached.
    return m_hWnd && ::DestroyWindow(Detach());
}

void CWnd::OnNcDestroy() {
    const CWinThread* thread = AfxGetThread();
    if (thread && thread->m_pMainWnd == this && CurrentThreadState().loopDepth > 0) PostQuitMessage(0);
    ResignFromThread(*this);

    const Watch<CWnd> self(this);
    Default();
    if (!self) return;
    Detach();
    PostNcDestroy();
}

WindowCreationHook::WindowCreationHook(CWnd& window)
    : m_window(window),
      m_outer(CurrentThreadState().creationHook),
      m_hook(SetWindowsHookEx(WH_CBT, OnHook, nullptr, GetCurrentThreadId())) {
    if (!m_hook) throw CResourceException();
    CurrentThreadState().creationHook = this;
}

WindowCreationHook::~WindowCreationHook() {
    CurrentThreadState().creationHook = m_outer;
}

LRESULT CALLBACK WindowCreationHook::OnHook(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto handle = reinterpret_cast<HWND>(wParam);
    // The system slips the thread's input-method window in ahead of its first own one.
    if (code != HCBT_CREATEWND || GetClassLong(handle, GCL_STYLE) & CS_IME) return result;

    GuardCallback([handle] {
        WindowCreationHook* hook = CurrentThreadState().creationHook;
        if (hook->HasFired()) return;
        hook->m_hook.Reset();
        hook->m_window.SubclassWindow(handle);
    });
    return result;
}
