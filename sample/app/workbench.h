// Everything that stands around the drawings in the main frame, whichever kind of frame that is: loading it,
// saving it, and the commands that show and hide it.
#pragma once

#include <memory>

#include "framework/frame_window.h"
#include "palettes/sketch_palettes.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/toolbars/status_bar.h"

class Workbench : public CCmdTarget {
public:
    // Gives the frame what the user left in it, while it is still hidden.
    void Load(CFrameWnd& frame);
    void ShowAsLastTime(int showCommand);
    // Saves it all and takes it down, while the frame still exists.
    void Close();

    BOOL OnCmdMsg(RoutedMessage& message) override;
    DECLARE_MESSAGE_MAP();

private:
    void Save();

    void OnShowBar(UINT id);
    void OnPalettes();
    void OnUpdateBarList(CCmdUI* ui);
    void OnShowDocker(UINT id);
    void OnUpdateDocker(CCmdUI* ui);
    void OnShowStatusBar();
    void OnUpdateShowStatusBar(CCmdUI* ui);
    // The customise sheet, with the library's pages that there are so far.
    void OnCustomize();
    // Stays enabled while the sheet is open: the toolbars page reads this command's state as whether the user
    // may make and delete bars.
    void OnUpdateCustomize(CCmdUI* ui) { ui->Enable(m_frame != nullptr); }

    // Null until loading has finished: a start that failed half way must not overwrite the user's workspace.
    CFrameWnd* m_frame = nullptr;
    // Its dockers go before the frame's window does.
    std::unique_ptr<WZorvaDockingManager> m_docking;
    bool m_maximized = false;
    // While the sheet is open. The bars' menu offers the customise command then too, since the commands page
    // lets the frame take input, and a second sheet must not open over the first.
    bool m_customizing = false;
    std::unique_ptr<WZorvaStatusBar> m_statusBar;
    SketchPalettes m_palettes;
};
