#include "controls/settings.h"

#include <cmath>

#include "controls/text.h"
#include "framework/handle.h"
#include "utilities/platform_info.h"
#include "utilities/stock_objects.h"

namespace {

// Every bar item asks for the dialog units, so the font is measured only when it has changed.
CharDimensions DialogCharDimensions() {
    static HFONT measuredFont = nullptr;
    static CharDimensions dimensions;

    const HFONT font = GetZrvCtlData()->GetDialogFont();
    if (font != measuredFont) {
        dimensions = GetAvgCharDimensions(font);
        measuredFont = font;
    }
    return dimensions;
}

}  // namespace

SettingOverrides& GetSettingOverrides() {
    static SettingOverrides overrides;
    return overrides;
}

BOOL IsFlatLookEnabled() {
    return GetSettingOverrides().flatLook.value_or(UTLIsUIShell());
}

BOOL IsFullWindowDragEnabled() {
    BOOL enabled = FALSE;
    SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &enabled, 0);
    return GetSettingOverrides().fullWindowDrag.value_or(enabled);
}

BOOL IsLargeSystemFontEnabled() {
    constexpr int kSmallFontsDpi = 96;
    const UniqueDC screen(CreateCompatibleDC(nullptr));
    return GetSettingOverrides().largeFonts.value_or(GetDeviceCaps(screen, LOGPIXELSY) > kSmallFontsDpi);
}

HFONT WZrvCtlData::GetDialogFont() const {
    return static_cast<HFONT>(ZorvaGetStockObject(kStockDialogFont));
}

WZrvCtlData* GetZrvCtlData() {
    static WZrvCtlData data;
    return &data;
}

void ZRVCTL_OnSettingChange(UINT /*action*/, LPARAM /*section*/) {
    // Senders are careless about what they name, and objects that have not changed are kept anyway.
    CTLCLASS_ColorChange();
}

float GetHorzPixelsPerDlgUnit() {
    return std::round(DialogCharDimensions().width) / 4;
}

float GetVertPixelsPerDlgUnit() {
    return DialogCharDimensions().height / 8;
}

int Multiply(int value, float factor) {
    return std::lround(value * static_cast<double>(factor));
}

int Divide(int value, float factor) {
    return std::lround(value / static_cast<double>(factor));
}

BOOL IsActiveAppWindow(HWND window) {
    const HWND active = GetActiveWindow();
    return window && active && GetAncestor(active, GA_ROOTOWNER) == GetAncestor(window, GA_ROOTOWNER);
}
