#include "zrvui/core/settings.h"

#include <optional>

#include "controls/text.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr int kDefaultTipCharacters = 39;

int g_toolTipsEnabled = TRUE;
int g_tipCharacters = kDefaultTipCharacters;
std::optional<float> g_tipCharacterWidth;  // Measured when first needed.

}  // namespace

void ZRVUIEnableToolTips(int enable) {
    g_toolTipsEnabled = enable;
}

int ZRVUIIsToolTipsEnabled() {
    return g_toolTipsEnabled;
}

void ZRVUISetTipWidth(int characters) {
    g_tipCharacters = characters;
}

int ZRVUIGetTipWidth() {
    if (!g_tipCharacterWidth)
        g_tipCharacterWidth = GetAvgCharDimensions(ZorvaGetStockObject(kStockTipFont)).width;
    return static_cast<int>(static_cast<double>(*g_tipCharacterWidth) * g_tipCharacters);
}

void ZRVUI_OnSysColorChange() {
    CTLCLASS_ColorChange();
    g_tipCharacterWidth.reset();
}

void ZRVUI_OnSettingChange(UINT flags, LONG_PTR section) {
    if (WZrvUiData* data = GetZrvUiData()) data->OnSettingChange(flags, section);
}
