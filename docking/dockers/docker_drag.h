// The source of a docker's drag. It draws the outline of the place that the docker would take.
#pragma once

#include <optional>

#include "controls/drag_source.h"
#include "framework/drag_outline.h"
#include "zrvui/docking/dock_object.h"

class CWinApp;

// What a drag offers under WZorvaDockObj::GetClipFormat.
struct DockerPayload {
    CWinApp* app;
    CObject* docker;
    WZorvaDockObj::WDockDragSourceManager* source;
};

class WZorvaDockObj::WDockDragSourceManager : public WDragSourceManagerMultiLitter {
public:
    explicit WDockDragSourceManager(WZorvaDockObj& docker) : m_docker(docker.GetDockWindow()) {}

    // Null when the host has destroyed the docker during the drag.
    WZorvaDockObj* GetDocker() const { return FromWindow(m_docker); }
    void EraseOutline() { m_outline.reset(); }

    BOOL OnBeginDrag(CWnd* window) override;
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys) override;
    HRESULT GiveFeedback(DROPEFFECT effect) override;

protected:
    void LoadCursors() override;

private:
    void ShowOutline(WZorvaDockObj& docker, DockBarPos position, CPoint point);

    const Watch<CWnd> m_docker;
    std::optional<CDragOutline> m_outline;
};
