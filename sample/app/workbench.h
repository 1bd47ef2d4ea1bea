// Everything that stands around the drawings in the main frame, whichever kind of frame that is: loading it,
// saving it, and the commands that show and hide it.
#pragma once

#include "framework/frame_window.h"
#include "palettes/sketch_palettes.h"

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

    // Null until loading has finished: a start that failed half way must not overwrite the user's workspace.
    CFrameWnd* m_frame = nullptr;
    bool m_maximized = false;
    SketchPalettes m_palettes;
};
