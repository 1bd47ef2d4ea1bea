// The fixture of the palette tests: the toolbar host with a UI INI file of its own, and cell bars in it.
#pragma once

#include <memory>
#include <vector>

#include "support/temp_folder.h"
#include "support/toolbar_fixture.h"
#include "zrvui/palettes.h"

// The frame's record of what the bars told it.
struct NotifiedCell {
    UINT barId;
    UINT code;
    int index;
};

class PaletteTest : public ToolBarTest {
protected:
    PaletteTest();
    ~PaletteTest() override;

    // Starts the host with one toolbar at the top and records the notifications of the bars.
    void StartHost();
    // Docked at the bottom unless said otherwise, with cells of 16 pixels.
    WZorvaCellBar& MakeBar(int cells, UINT style = kScrollButtonsApart, DockPos position = kCellBarBottom,
                           UINT id = 1001);

    CString ReadIni(const char* section, const char* key) const;
    void WriteIni(const char* section, const char* key, const char* value) const;

    CRect FrameClient() const { return Frame().ClientToScreen(Frame().GetClientRect()); }
    static CPoint ScreenCenter(const CRect& clientRect, const CWnd& window) {
        return window.ClientToScreen(clientRect.CenterPoint());
    }

    TempFolder m_folder;
    CString m_iniFile = m_folder.PathOf("ui.ini");
    std::vector<std::unique_ptr<WZorvaCellBar>> m_bars;
    std::vector<NotifiedCell> m_notified;
    // The frame answers 0 to the bars' layout requests, as one does before it is first shown.
    bool m_refuseLayout = false;
};
