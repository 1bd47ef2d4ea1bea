// Translating key messages, against an accelerator table of the same shortcuts.
#include <array>
#include <utility>
#include <vector>

#include "framework/frame_window.h"
#include "framework/thread.h"
#include "measure.h"
#include "res/resource.h"
#include "zrvui/core.h"

namespace {

constexpr UINT kTable = 1;
constexpr int kShortcuts = 500;
constexpr WORD kFirstCommand = 1000;
// KF_ALTDOWN is defined for the high word of lParam, hence the shift, which sets bit 29.
constexpr LPARAM kAltIsDown = KF_ALTDOWN << 16;

class CountingFrame : public CFrameWnd {
public:
    int commands = 0;

protected:
    // Counts the command and stops it here, so a sample includes sending it but no routing through
    // the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_COMMAND) return CFrameWnd::WindowProc(message, wParam, lParam);
        ++commands;
        return 0;
    }
};

// Replaces the thread's whole key state, so every key not named here counts as up.
// TranslateAccelerator reads the modifiers from this state and not from the message.
void HoldModifiers(BYTE modifiers) {
    constexpr BYTE kDown = 0x80;
    std::array<BYTE, 256> keys{};
    if (modifiers & FSHIFT) keys[VK_SHIFT] = kDown;
    if (modifiers & FCONTROL) keys[VK_CONTROL] = kDown;
    if (modifiers & FALT) keys[VK_MENU] = kDown;
    SetKeyboardState(keys.data());
}

// The keys to bind: digits, letters, function keys and those that move the caret. The number pad stays free.
std::vector<WORD> BindableKeys() {
    // Yields 10 + 26 + 24 + 8 = 68 keys. With eight sets of modifiers that makes 544 candidates
    // for 500 shortcuts, so the library may refuse 44 of them.
    std::vector<WORD> keys;
    for (const auto& [first, last] :
         {std::pair<WORD, WORD>{'0', '9'}, {'A', 'Z'}, {VK_F1, VK_F24}, {VK_PRIOR, VK_DOWN}}) {
        for (WORD key = first; key <= last; ++key) keys.push_back(key);
    }
    return keys;
}

// Gives the library its shortcuts, and returns them as accelerators, grouped by their modifiers.
std::vector<ACCEL> AssignShortcuts(WSCKManager& manager) {
    std::vector<ACCEL> table;
    // FSHIFT, FCONTROL and FALT are the adjacent bits 4, 8 and 16, so steps of 4 from 0 to 28 pass
    // through all eight combinations.
    for (BYTE modifiers = 0; modifiers <= (FSHIFT | FCONTROL | FALT); modifiers += FSHIFT) {
        HoldModifiers(modifiers);
        for (const WORD key : BindableKeys()) {
            if (table.size() == kShortcuts) break;
            WKeySequence sequence;
            sequence.SetUnmodifiedAlphaNumericKeysPermitted(TRUE);
            // A refused key uses up no number, so the commands run without gaps from 1000 to 1499.
            const auto command = static_cast<WORD>(kFirstCommand + table.size());
            if (sequence.AddKeyDown(key) && manager.AddShortcutKey(kTable, sequence, command))
                table.push_back({static_cast<BYTE>(FVIRTKEY | modifiers), key, command});
        }
    }
    return table;
}

// Presses the key of each shortcut, and after it one that is not bound.
void PressKeys(const std::vector<ACCEL>& table, HWND window, const std::function<void(MSG&)>& translate) {
    BYTE held = 0;
    for (const ACCEL& shortcut : table) {
        // The table is grouped by modifiers, so the key state changes only when a new group
        // begins. Each fVirt contains FVIRTKEY and thus differs from the initial 0, which makes
        // the first shortcut set the state whatever was held before.
        if (std::exchange(held, shortcut.fVirt) != shortcut.fVirt) HoldModifiers(held);
        const bool alt = held & FALT;
        // The second key makes the translator search in vain, as most typing does. Command 1007 is
        // followed by VK_NUMPAD7.
        for (const int key : {int{shortcut.key}, VK_NUMPAD0 + shortcut.cmd % 10}) {
            MSG message = {window, static_cast<UINT>(alt ? WM_SYSKEYDOWN : WM_KEYDOWN),
                           static_cast<WPARAM>(key), alt ? kAltIsDown : 0};
            translate(message);
        }
    }
    HoldModifiers(0);
}

const Workload kShortcut("shortcut", [] {
    auto* frame = new CountingFrame;
    Require(frame->Create(nullptr, "Shortcuts"), "the frame exists");
    // Declared before mainWindow and therefore run after it: the frame is no longer the main
    // window when it is destroyed.
    const ScopeExit closeFrame([frame] { frame->DestroyWindow(); });
    // The end of the main window would end the message loop for the later workloads.
    const ScopedValue<CWnd*> mainWindow(AfxGetThread()->m_pMainWnd, frame);

    WCustomizeMgr manager;
    manager.Initialize(IDR_MASTER_MENU);
    Require(
        manager.RegisterShortcutKeys(kPermitUnmodifiedKeys, kTable, static_cast<TSCKTableData*>(nullptr), 0),
        "there is a table");
    std::vector<ACCEL> table = AssignShortcuts(*GetReadySckManager());
    const HACCEL accelerators = CreateAcceleratorTable(table.data(), static_cast<int>(table.size()));
    const ScopeExit destroyTable([accelerators] { DestroyAcceleratorTable(accelerators); });

    // One pass sends 1000 key messages. The count must be exactly 500, so it also fails if an
    // unbound key sends a command or if fewer shortcuts could be assigned.
    const auto pressAll = [&](const std::function<void(MSG&)>& translate) {
        frame->commands = 0;
        PressKeys(table, frame->m_hWnd, translate);
        Require(frame->commands == kShortcuts, "each shortcut sends its command");
    };
    const auto ours = [&](MSG& message) { manager.TranslateShortcutKeys(&message); };
    const auto peer = [&](MSG& message) { TranslateAccelerator(frame->m_hWnd, accelerators, &message); };
    Compare("shortcut", 0.5, {[&] { pressAll(ours); }}, {[&] { pressAll(peer); }});
});

}  // namespace
