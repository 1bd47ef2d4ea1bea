// What screen readers and other accessibility clients see of a window, or of something that it paints.
//
// A class describes itself by overriding the hooks of WCmnUiAccessibleImpl. Clients get a separate COM object
// that asks those hooks, and may keep it for as long as they like: once the described object is gone, every
// call fails with CO_E_OBJNOTCONNECTED.
#pragma once

#include <memory>

#include "controls/api.h"
#include "controls/plug_in.h"
#include "framework/com.h"

struct IAccessible;
using UniqueAccessible = UniqueInterface<IAccessible>;

// The object that the window gives to clients. Null when it has none, or the system lacks accessibility.
ZRVCTL_API UniqueAccessible GetWindowAccessible(HWND window);

// By default each hook answers what the system would for GetAccWindow, or nothing where there is no window.
class ZRVCTL_API WCmnUiAccessibleImpl {
public:
    WCmnUiAccessibleImpl() = default;
    // Clients stay with the original.
    WCmnUiAccessibleImpl(const WCmnUiAccessibleImpl& other) : m_childEnum(other.m_childEnum) {}
    WCmnUiAccessibleImpl& operator=(const WCmnUiAccessibleImpl& /*other*/) { return *this; }
    virtual ~WCmnUiAccessibleImpl() = default;

    UniqueAccessible GetAccessible();

    virtual HWND GetAccWindow() { return nullptr; }

    virtual CString GetAccName();
    virtual CString GetAccDescription();
    virtual CString GetAccHelp();
    virtual CString GetAccKeyboardShortcut();
    // A ROLE_SYSTEM_ value.
    virtual long GetAccRole();
    // STATE_SYSTEM_ bits. Clients get the state in words instead, if there are any.
    virtual long GetAccState();
    virtual CString GetAccStrState() { return {}; }
    // On the screen.
    virtual CRect GetAccLocation();
    virtual UniqueAccessible GetAccParent();

    // With this on, the children are those of the hooks below. Otherwise they are the window's own.
    void EnableChildEnum(BOOL on) { m_childEnum = on; }

    virtual long GetAccChildCount();
    // The ID of a child, which is never 0. `number` counts from 1.
    virtual BOOL GetChildId(long /*number*/, long* /*id*/) { return FALSE; }
    virtual UniqueAccessible GetAccChild(long id);
    // TRUE when a child is at the point.
    virtual BOOL AccHitTest(CPoint /*screenPoint*/, long* /*id*/) { return FALSE; }

private:
    std::shared_ptr<WCmnUiAccessibleImpl*> m_link;  // The clients' objects hold it weakly.
    BOOL m_childEnum = FALSE;
};

// Answers WM_GETOBJECT for its window's client area.
class ZRVCTL_API WCmnUiAccessiblePlugin : public WWndPlugIn, public WCmnUiAccessibleImpl {
public:
    HWND GetAccWindow() override { return GetClientWindow(); }

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;
};
