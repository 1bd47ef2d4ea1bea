// The system's tooltip control, with texts that break at line feeds and wrap at a maximum width.
//
// The object destroys its window when it dies, and can be created again after the window went with its owner.
#pragma once

#include "controls/api.h"
#include "framework/window.h"

class ZRVCTL_API WMultiLineTip : public CWnd {
public:
    // `style` holds TTS_ bits. An ampersand in a text marks a mnemonic, and is dropped, without TTS_NOPREFIX.
    BOOL Create(CWnd* owner, DWORD style = 0);

    // A description of a tool whose text is asked of its window with TTN_NEEDTEXT. The rectangle is in that
    // window's client coordinates.
    static TOOLINFO DescribeTool(HWND window, UINT_PTR id, const RECT& rect = {});

    BOOL AddTool(TOOLINFO tool);
    void DelTool(TOOLINFO tool);
    // Looks for a tool with the same window and ID.
    BOOL HasTool(TOOLINFO tool) const;

    // An inactive tip hides, and shows nothing until it is activated again.
    void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
    // Shows the tip a mouse message, which is how it learns where the pointer is.
    void RelayEvent(MSG message);

    // In pixels. It is asked anew with each relayed message.
    virtual int GetMaxTipWidth() const;
};
