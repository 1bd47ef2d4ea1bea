// The store of the control library's tracking plug-ins: the places of dialogs and sheets go with the single
// settings, to the host's workspace manager or the UI INI file.
#pragma once

#include "zrvui/api.h"

// Names the store to the control library; called as the library is loaded.
ZRVUI_INTERNAL void RegisterTrackingStore();
// As the library is unloaded.
ZRVUI_INTERNAL void UnregisterTrackingStore();
