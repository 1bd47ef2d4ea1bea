/*
 * Lets the control library's tracking plug-ins keep their values among the UI profile settings,
 * through one static store object.
 */
#include "core/config/tracking_store.h"

#include "controls/tracking_plug_in.h"
#include "core/config/profile.h"

namespace {

class ProfileTrackingStore final : public WTrackingStore {
public:
    BOOL ReadTrackingValue(const char* section, const char* key, char* buffer, int size) override {
        if (size <= 0) return FALSE;
        // The return value of GetUIProfileString differs between its two routes, so the buffer
        // itself is tested. A stored empty value therefore counts as missing.
        buffer[0] = '\0';
        GetUIProfileString(section, key, "", buffer, size);
        return buffer[0] != '\0';
    }

    BOOL WriteTrackingValue(const char* section, const char* key, const char* value) override {
        return WriteUIProfileString(section, key, value);
    }
};

ProfileTrackingStore g_store;

}  // namespace

void RegisterTrackingStore() {
    SetTrackingStore(&g_store);
}

void UnregisterTrackingStore() {
    // A store that someone else has set since is left in place.
    if (GetTrackingStore() == &g_store) SetTrackingStore(nullptr);
}
