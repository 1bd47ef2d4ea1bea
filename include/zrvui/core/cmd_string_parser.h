// Splits the string resource that has a command's ID into the texts shown for that command. The resource has
// one of two forms:
//
//     plain    "Opens a drawing\nOpen\nOpen..."    status line, tooltip and, optionally, button caption
//     tagged   "\001SB Opens a drawing\001TT Open"   pieces tagged SB, TT, BT or MT, in any order
//
// A command with several states can have a text for each: pass its index, which counts the plain form's texts
// from 1 and follows the tag in the tagged form ("TT2"). A text that is missing comes back empty.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

class ZRVUI_API WCmdStringParser {
public:
    static constexpr int kNoIndex = -1;

    virtual ~WCmdStringParser() = default;

    virtual void GetStatusBarText(UINT id, CString& text, int index = kNoIndex);
    virtual void GetToolTipText(UINT id, CString& text, int index = kNoIndex);
    // The status line's text, unless a derived parser asks for kMenuTip.
    virtual void GetMenuTipText(UINT id, CString& text, int index = kNoIndex);
    virtual void GetButtonText(UINT id, CString& text);

protected:
    enum TextKind : UINT { kStatusLine = 1, kToolTip = 2, kButtonCaption = 3, kMenuTip = 4 };

    void GetString(UINT id, UINT kind, CString& text, int index);

    // Cuts the next piece off the front of `text`, after dropping one leading separator.
    static CString ExtractNextString(CString& text, char separator);

    char m_marker = '\001';  // Begins a tagged string and each of its pieces.

private:
    CString FindTaggedText(CString source, UINT kind, int index) const;
    static CString FindPlainText(CString source, UINT kind);
    static CString FindIndexedText(CString source, int index);
};
