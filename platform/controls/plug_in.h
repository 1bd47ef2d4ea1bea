// Plug-ins add behaviour to a window without deriving from its class. Each sees the messages it lists
// before the window's own handling, which it can prevent, or after it.
//
// A window class takes part by deriving from WPlugInWindow<ItsBase> and overriding _AddPlugIns. The window
// owns its plug-ins. Any handler or plug-in may destroy the window, delete its object, or add and remove
// plug-ins, itself included.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "controls/api.h"
#include "framework/window.h"

class WWndPlugInClient;

enum class PlugInPhase { Before = 1, After = 2 };

struct PlugInMapEntry {
    UINT message;
    PlugInPhase phase;
};

// The messages that a plug-in wants, in addition to those of `base`.
struct PlugInMessageMap {
    std::span<const PlugInMapEntry> entries;
    const PlugInMessageMap* base = nullptr;
};

struct PlugInMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;  // The window's answer, which a plug-in may give or change.
};

class ZRVCTL_API WWndPlugIn {
public:
    virtual ~WWndPlugIn() = default;

    virtual const PlugInMessageMap* PLGINGetMsgMap() const { return nullptr; }

    // Called with the client already known. FALSE refuses to be attached.
    virtual BOOL PrePlug() { return TRUE; }

    // Also called as the client is being deleted, when only its CWnd part is left.
    virtual void PreUnPlug() {}

    // TRUE consumes the message: neither later plug-ins nor the window get it in this phase.
    virtual BOOL PLGINHandlePreTrapMessage(PlugInMessage& /*message*/) { return FALSE; }

    // Runs whether or not the message was consumed, provided that the window still exists.
    virtual void PLGINHandlePostTrapMessage(PlugInMessage& /*message*/) {}

    // Looks the message up in the map.
    virtual BOOL PLGINCanHandleMessage(UINT message, PlugInPhase phase) const;

    // Both are null while the plug-in is not attached.
    WWndPlugInClient* GetClient() const { return m_client; }
    HWND GetClientWindow() const;

private:
    friend class WWndPlugInClient;

    WWndPlugInClient* m_client = nullptr;
};

// The plug-ins of one window. A message under way shares them, so that none is deleted while it runs.
struct WPLGINData {
    std::vector<std::shared_ptr<WWndPlugIn>> plugIns;
    bool classPlugInsAdded = false;
};

class ZRVCTL_API WWndPlugInClient {
public:
    WWndPlugInClient(const WWndPlugInClient&) = delete;
    WWndPlugInClient& operator=(const WWndPlugInClient&) = delete;
    virtual ~WWndPlugInClient();

    // Attaches the plug-ins of the window's class, once. The first message does so by itself.
    void AddPlugIns();

    // Plug-ins run in the order of adding, but one added as `first` goes ahead of those already there.
    // FALSE when the plug-in refused.
    BOOL AddPlugIn(std::unique_ptr<WWndPlugIn> plugIn, BOOL first = FALSE);

    // Deletes the plug-in. FALSE when it is not one of this window's.
    BOOL RemovePlugIn(WWndPlugIn* plugIn);

    // The first plug-in of that class, or null.
    template <class PlugIn>
    PlugIn* GetPlugIn() {
        AddPlugIns();
        for (const auto& plugIn : m_plugInData.plugIns) {
            if (auto* found = dynamic_cast<PlugIn*>(plugIn.get())) return found;
        }
        return nullptr;
    }

protected:
    explicit WWndPlugInClient(CWnd& window) : m_plugInWindow(window) {}

    // An override calls its base's to keep that class's plug-ins too.
    virtual void _AddPlugIns() {}

    // A class's chance to answer a message that no plug-in consumed, ahead of its message map. An override
    // that may have destroyed the window must answer.
    virtual std::optional<LRESULT> PLGINWindowProc(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    // The window's own handling, between the two phases.
    virtual LRESULT _PLGINBaseClassWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Takes a message through the first phase, the window's own handling and the second phase.
    LRESULT PLGINWndProcHelper(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class WWndPlugIn;

    CWnd& m_plugInWindow;
    WPLGINData m_plugInData;
};

// Makes a plug-in client of a window class. It appears once in a chain of bases: classes further down
// only override _AddPlugIns. Message maps and runtime classes name `Base` as their base.
template <class Base>
class WPlugInWindow : public Base, public WWndPlugInClient {
protected:
    template <class... Args>
    explicit WPlugInWindow(Args&&... args)
        : Base(std::forward<Args>(args)...), WWndPlugInClient(static_cast<CWnd&>(*this)) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return PLGINWndProcHelper(message, wParam, lParam);
    }

    LRESULT _PLGINBaseClassWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (const auto answer = PLGINWindowProc(message, wParam, lParam)) return *answer;
        return Base::WindowProc(message, wParam, lParam);
    }
};
