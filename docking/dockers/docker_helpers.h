// Small operations on dockers that the bars, the manager and the drag have in common.
#pragma once

#include <memory>

#include "zrvui/docking/docking_bar.h"

// The bar of the dockers' manager at a position, or null.
WZorvaDockBar* DockBarAt(DockBarPos position);

// The items of a group in order; none for any other docker.
DockObjArray ItemsOf(WZorvaDockObj& docker);

// The group of a page that is alone in it, or null. Moving such a page is moving the group.
WZorvaDockObj* SoleGroupOf(WZorvaDockObj& docker);

// Stores a docker as the docking file holds it: its record, then whatever its kind adds.
void StoreDocker(CArchive& archive, WZorvaDockObj& docker, int version);

// Ends a docker that is in no list. Its window gets WM_CLOSE first.
void CloseAndDelete(std::unique_ptr<WZorvaDockObj> docker);

// Hides a float frame that has let go of its docker, and closes it once its own handlers have returned.
void DismissFloatFrame(WDockingFloatFrame* frame);

bool IsDockerDragRunning();
