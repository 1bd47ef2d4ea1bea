/*
 * Finds bars and groups for the other docking code and ends dockers and float frames through
 * window messages. It keeps no state; bars are looked up through the manager that WZorvaDockObj
 * holds.
 */
#include "docking/dockers/docker_helpers.h"

#include "framework/archive.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"

WZorvaDockBar* DockBarAt(DockBarPos position) {
    const WZorvaDockingManager* manager = WZorvaDockObj::GetDockManager();
    return manager ? manager->GetDockBar(position) : nullptr;
}

DockObjArray ItemsOf(WZorvaDockObj& docker) {
    DockObjArray items;
    for (int index = 0; index < docker.GetItemCount(); ++index) items.push_back(docker.GetDockItem(index));
    return items;
}

WZorvaDockObj* SoleGroupOf(WZorvaDockObj& docker) {
    WZorvaDockObj* group = docker.FindGroup();
    return group && group->GetItemCount() == 1 ? group : nullptr;
}

void StoreDocker(CArchive& archive, WZorvaDockObj& docker, int version) {
    docker.ArchiveObject(archive, version);
    // A failed store becomes an exception, so that writing stops instead of going on behind a
    // broken docker.
    if (!docker.Archive(archive, version)) throw CArchiveException();
}

void CloseAndDelete(std::unique_ptr<WZorvaDockObj> docker) {
    // The window is tested again afterwards, because its WM_CLOSE handler may already have
    // destroyed it.
    if (docker->GetDockHwnd()) docker->GetDockWindow()->SendMessage(WM_CLOSE);
    // Left to the destructor, the window would end without the handlers of the derived classes.
    if (docker->GetDockHwnd()) docker->GetDockWindow()->DestroyWindow();
}

void DismissFloatFrame(WDockingFloatFrame* frame) {
    if (!frame) return;
    frame->ShowWindow(SW_HIDE);
    frame->PostMessage(WM_CLOSE);
}
