// The family's edit box: the system's, with plug-ins and an appearance.
#pragma once

#include "controls/plug_in.h"
#include "framework/controls.h"

class ZRVCTL_API WZorvaEdit : public WPlugInWindow<CEdit> {
protected:
    void _AddPlugIns() override;
};
