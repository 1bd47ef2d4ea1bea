#include "controls/edit.h"

#include <memory>

#include "controls/appearance_plug_in.h"

void WZorvaEdit::_AddPlugIns() {
    AddPlugIn(std::make_unique<WWndAppearancePlugIn>());
}
