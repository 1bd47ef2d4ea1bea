// A host with a main and an auxiliary table of shortcuts, and the means to spell and to read them.
#pragma once

#include <initializer_list>
#include <string>

#include "support/bytes.h"
#include "tests/core/menus/menu_host.h"
#include "tests/core/shortcuts/resources.h"

constexpr DWORD Ctrl(DWORD key) {
    return key | kStrokeCtrl;
}

WKeySequence Strokes(std::initializer_list<DWORD> strokes);

// The beginning of a shortcut file, and an entry in a list of children.
Bytes ShortcutFileHeader(int version = 510);
Bytes StoredLeaf(DWORD stroke, UINT commandId);
Bytes StoredNamedLeaf(DWORD stroke, const char* category, const char* command);
Bytes StoredInnerNode(DWORD stroke, int childCount);
// All of a file that holds the main table alone, up to its first entry.
Bytes MainTableFile(int childCount, int version = 510);

class ShortcutTest : public MdiHostTest {
protected:
    static constexpr UINT kFirstDynamicId = 0x7000;

    ShortcutTest();

    // Starts the worker, and StartKeys waits for it too.
    void StartWorker(UINT mainTable = IDR_MAIN_KEYS);
    void StartKeys(UINT mainTable = IDR_MAIN_KEYS);

    static WSCKManager& Keys() { return *GetZrvUiData()->GetSckManager(); }
    static WIDManager& Ids() { return *GetZrvUiData()->GetIDManager(); }
    // "Ctrl+O=57601 Ctrl+K,Ctrl+C=601", in the order of the commands.
    static std::string Table(UINT tableId = IDR_MAIN_KEYS);
    static CString ActiveFile();
    CString KeyTexts(UINT commandId) const;
    CString DefaultFile() const { return ConfigPath("def", "sck"); }
};

inline constexpr const char* kDefaultShortcuts =
    "Ctrl+K,Ctrl+C=601 Ctrl+K,Ctrl+U=602 Ctrl+W=603 Ctrl+O=57601";
