// Named events to which the user can assign sounds in the system's control panel.
#pragma once

#include <functional>

#include "controls/api.h"

// Lists the event for this program under `label`. A sound that the user has assigned stays.
ZRVCTL_API void CMNUIRegisterSoundEvent(const char* name, const char* label);

// Does not wait for the sound. An event that was never registered is ignored.
ZRVCTL_API void CMNUIPlaySound(const char* name);

// Hands each event that is played to `observer` instead of the speakers, until an empty one is set.
ZRVCTL_API void CMNUISetSoundObserver(std::function<void(const char* name)> observer);
