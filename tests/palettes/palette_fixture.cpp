/*
 * Sets up the UI library with an INI file in a temporary folder, starts a host frame and logs what
 * its bars report. Notifications pass through the frame's intercept into m_notified, and the bars
 * from MakeBar stay owned by the fixture.
 */
#include "palette_fixture.h"

#include "zrvui/core/ui_data.h"

PaletteTest::PaletteTest() {
    ZRVUIInit({.uiIniFile = m_iniFile, .applicationId = "Test", .versionText = "1.0"});
    AddDefaultBar(1, "Standard", {101, 102, 103});
}

PaletteTest::~PaletteTest() {
    // Members go in reverse order, m_notified before m_bars; emptying the bars here lets the
    // intercept still log what they send.
    m_bars.clear();
}

void PaletteTest::StartHost() {
    Start();
    Frame().intercept = [this](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        const bool layoutRequest =
            message == WM_ZRVUI_NOTIFY_APP && wParam == static_cast<WPARAM>(AppNotification::CanRecalcLayout);
        if (layoutRequest && m_refuseLayout) return 0;
        if (message != WM_NOTIFY) return std::nullopt;
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        // The code decides which structure lParam points to; anything but kCBNCellUnderCursor is
        // read as NMGRIDPICKER.
        const int index = header.code == kCBNCellUnderCursor
                              ? reinterpret_cast<const NMCELLBAR*>(lParam)->index
                              : reinterpret_cast<const NMGRIDPICKER*>(lParam)->index;
        m_notified.push_back({static_cast<UINT>(header.idFrom), header.code, index});
        return 0;
    };
}

WZorvaCellBar& PaletteTest::MakeBar(int cells, UINT style, DockPos position, UINT id) {
    auto bar = std::make_unique<WZorvaCellBar>();
    bar->InitializeDockPosition(position);
    if (!bar->Create(CString("Bar") + std::to_string(id).c_str(), "Colours", style, &Frame(), id))
        throw std::runtime_error("No bar");
    bar->SetNumberOfCells(cells);
    bar->InitialUpdate();
    m_bars.push_back(std::move(bar));
    PumpMessages();
    // The vector holds pointers, so this reference stays valid when more bars are added.
    return *m_bars.back();
}

CString PaletteTest::ReadIni(const char* section, const char* key) const {
    char value[256] = {};
    GetPrivateProfileString(section, key, "", value, sizeof value, m_iniFile);
    return value;
}

void PaletteTest::WriteIni(const char* section, const char* key, const char* value) const {
    WritePrivateProfileString(section, key, value, m_iniFile);
}
