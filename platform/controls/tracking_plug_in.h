// Dialogs and property sheets that come back where the user left them. Each kind of window is known by the
// name that it answers to kMsgGetTrackingName; the plug-in keeps the last place of each kind through the
// store that the host library names, and puts a window of that kind there when it opens, kept on the
// screen. A window that gives no name, and a process without a store, keep their usual place.
#pragma once

#include "controls/plug_in.h"

// Where the places are kept: in section kTrackingSection, one value per name, "left top" in screen
// coordinates.
class ZRVCTL_API WTrackingStore {
public:
    static constexpr char kTrackingSection[] = "DialogStates";

    virtual ~WTrackingStore() = default;
    // FALSE when there is no value.
    virtual BOOL ReadTrackingValue(const char* section, const char* key, char* buffer, int size) = 0;
    virtual BOOL WriteTrackingValue(const char* section, const char* key, const char* value) = 0;
};

// The store is borrowed and may be null; it must outlive its use.
ZRVCTL_API void SetTrackingStore(WTrackingStore* store);
ZRVCTL_API WTrackingStore* GetTrackingStore();

// The top left corner at which a window of that size lies wholly within the work area nearest to the
// place, or at its top left corner when it is larger than the work area.
ZRVCTL_API CPoint KeepOnScreen(const CRect& place);

// Attached to a dialog.
class ZRVCTL_API TrackDlgPlugIn : public WWndPlugIn {
public:
    const PlugInMessageMap* PLGINGetMsgMap() const override;
    // WM_DESTROY: remembers the place.
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;
    // WM_INITDIALOG: puts the window back, after its own handling has placed it.
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

    // The window's name, or null when it gives none that can be kept.
    const char* QueryTrackingName() const;
    void Restore() const;
    void Remember() const;
};

// Attached to a property sheet; the sheet as a whole is tracked.
class ZRVCTL_API TrackPSheetPlugIn : public TrackDlgPlugIn {};
