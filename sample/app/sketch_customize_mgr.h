// Tells the library which mode the application is in, so that property bars can show what suits it.
#pragma once

#include "zrvui/core.h"

class SketchCustomizeMgr : public WCustomizeMgr {
public:
    using WCustomizeMgr::GetCurrentApplicationMode;
    // One of the IDS_MODE_ values.
    UINT GetCurrentApplicationMode() override;
};
