// Objects that take commands, and the question that menus and bars ask them about each command's state.
#pragma once

#include "framework/message_map.h"
#include "framework/object.h"
#include "framework/watch.h"

class CMenu;
class CWnd;

class ZRVFW_API CCmdTarget : public CObject, public Watchable {
    DECLARE_DYNAMIC(CCmdTarget);

public:
    // Offers a command, update or notification to this object and answers whether it was handled. Frames,
    // views and dialogs override it to pass the message along their route.
    virtual BOOL OnCmdMsg(RoutedMessage& message);

protected:
    static const MessageMap& ClassMessageMap();
    virtual const MessageMap& GetMessageMap() const;

    // Runs this object's own handler, if it has one. The handler may delete the object.
    bool CallHandler(RoutedMessage& message);
};

// What an update handler talks to. As it stands it drives a menu item or a control; bars derive their own.
class ZRVFW_API CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(const char* text);

    // Asks `target` about m_nID and answers whether an update handler was found. With
    // `disableIfNoHandler`, a command that no handler enabled or disabled is enabled exactly when somebody
    // would carry it out.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;  // position in the menu or bar
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;       // the control or bar, when there is no menu
    BOOL m_bEnableChanged = FALSE;  // an override of Enable sets it
};
