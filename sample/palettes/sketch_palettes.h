// The sample's colour palettes: strips that colour the selected shapes, or the next ones. A pick with the
// left button sets the fill, one with the right button the outline.
#pragma once

#include <memory>

#include "framework/command_target.h"
#include "zrvui/palettes.h"

class CFrameWnd;

// The palettes' IDs; their notifications carry them.
constexpr UINT kFirstPaletteId = 0xB000;
constexpr UINT kLastPaletteId = 0xB00F;

class SketchPalettes : public CCmdTarget {
public:
    SketchPalettes();
    ~SketchPalettes() override;

    // Once the frame's bars exist: the palettes of the last run, or the first ones.
    void Load(CFrameWnd& frame);
    // Once the frame is on the screen: floating palettes wait for it.
    void Show();
    void Save();
    // Leaves the palettes to their windows, which go with the frame.
    void Close();
    // The properties of all palettes, in a sheet over the frame.
    void EditProperties(CFrameWnd& frame);

    DECLARE_MESSAGE_MAP();

private:
    void OnPick(NMHDR* notification, LRESULT* result);

    std::unique_ptr<WZorvaOSPMgr> m_manager;
};
