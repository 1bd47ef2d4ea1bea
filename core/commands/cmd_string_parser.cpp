/*
 * Picks one text, such as a tooltip or a caption, out of a string resource that packs several
 * together. GetString loads the resource and chooses the format: a string that starts with the
 * marker is searched by tag, any other is split at its line breaks. The finders take their source
 * by value, since ExtractNextString consumes it piece by piece.
 */
#include "zrvui/core/cmd_string_parser.h"

#include <array>

void WCmdStringParser::GetStatusBarText(UINT id, CString& text, int index) {
    GetString(id, kStatusLine, text, index);
}

void WCmdStringParser::GetToolTipText(UINT id, CString& text, int index) {
    GetString(id, kToolTip, text, index);
}

void WCmdStringParser::GetMenuTipText(UINT id, CString& text, int index) {
    GetString(id, kStatusLine, text, index);
}

void WCmdStringParser::GetButtonText(UINT id, CString& text) {
    GetString(id, kButtonCaption, text, kNoIndex);
}

void WCmdStringParser::GetString(UINT id, UINT kind, CString& text, int index) {
    text = id != 0 ? LoadResourceString(id) : CString();
    // Covers ID 0 as well as an empty resource, and has to come before text[0] is read.
    if (text.IsEmpty()) return;

    if (text[0] == m_marker) {
        text = FindTaggedText(text, kind, index);
    } else {
        text = index == kNoIndex ? FindPlainText(text, kind) : FindIndexedText(text, index);
    }
}

// Skips one leading separator, returns what stands before the next and leaves the remainder in
// text. With a comma as separator, ",a,b" returns "a" and leaves "b".
CString WCmdStringParser::ExtractNextString(CString& text, char separator) {
    const int start = !text.IsEmpty() && text[0] == separator ? 1 : 0;
    const int found = text.Find(separator, start);
    const int end = found >= 0 ? found : text.GetLength();
    CString piece = text.Mid(start, end - start);
    text = text.Mid(end + 1);
    return piece;
}

CString WCmdStringParser::FindTaggedText(CString source, UINT kind, int index) const {
    constexpr std::array kTags = {"SB", "TT", "BT", "MT"};
    if (kind < kStatusLine || kind > kMenuTip) return {};
    CString tag = kTags[kind - kStatusLine];
    // The status line with index 2 is looked up as "SB2", without an index as "SB".
    if (index != kNoIndex) tag += std::to_string(index);

    for (;;) {
        const CString piece = ExtractNextString(source, m_marker);
        if (piece.IsEmpty()) return {};
        // The extra 1 skips the character between the tag and its text.
        if (piece.Left(tag.GetLength()) == tag) return piece.Mid(tag.GetLength() + 1);
    }
}

CString WCmdStringParser::FindPlainText(CString source, UINT kind) {
    std::array<CString, 3> texts;
    // The inner loop passes over empty lines, so blank lines between two texts do not shift the
    // later one to another kind.
    for (CString& text : texts) {
        while (text.IsEmpty() && !source.IsEmpty()) text = ExtractNextString(source, '\n');
    }

    const auto& [statusLine, toolTip, caption] = texts;
    switch (kind) {
        case kStatusLine: return statusLine;
        case kToolTip: return toolTip;
        case kButtonCaption: return caption.IsEmpty() ? toolTip : caption;
        default: return {};
    }
}

// Counts from 1: for index 2 one line is dropped and the next returned. An index past the last
// line gives an empty text.
CString WCmdStringParser::FindIndexedText(CString source, int index) {
    for (int i = 1; i < index && !source.IsEmpty(); ++i) ExtractNextString(source, '\n');
    return ExtractNextString(source, '\n');
}
