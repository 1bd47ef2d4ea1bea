// Tells a pop-up that stays only for one choice when the user turns away from it: by a press outside it, by
// Esc, or by going to another application. The press still reaches the window that it was for.
#pragma once

#include <functional>

#include "controls/plug_in.h"
#include "framework/handle.h"

// Whether the message presses a mouse button, in a window's client area or on its frame: the gesture with
// which the user turns away from a pop-up.
bool IsMousePress(UINT message);

// Of several such pop-ups, only the newest hears of presses and keys.
class ZRVCTL_API WDismissPlugIn : public WWndPlugIn {
public:
    // `dismiss` may destroy the pop-up.
    explicit WDismissPlugIn(std::function<void()> dismiss);
    ~WDismissPlugIn() override;

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM message) noexcept;
    bool TurnsAway(const MSG& message) const;
    void Dismiss() const;

    std::function<void()> m_dismiss;
    UniqueHook m_hook;
};
