// WZorvaDockingManager, the host's way to its dockers. The host makes one for its main frame and owns it.
// The manager owns the ten docking bars, and through them every docker.
//
// A docker is named by its ID, or by a runtime class, which finds the first docker of that kind.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "zrvui/docking/docking_bar.h"

class ZRVUI_API WZorvaDockingManager : public CObject, NonCopyable {
    DECLARE_DYNCREATE(WZorvaDockingManager);

public:
    WZorvaDockingManager() = default;
    ~WZorvaDockingManager() override;

    // Creates the bars, in place of any earlier ones. Call it after the frame's EnableDocking.
    BOOL InitializeDockingManager(CFrameWnd* mainFrame, CFrameWnd* ownerFrame = nullptr);
    WZorvaDockBar* GetDockBar(DockBarPos position) const;

    // A new docker without a window, which the caller owns; null when the class makes no dockers.
    WZorvaDockObj* ConstructDockingObject(CRuntimeClass* runtimeClass);
    // Whether the class derives from a kind of docker. A class that a file names is constructed only if so.
    static bool IsDockerClass(const CRuntimeClass* runtimeClass);
    // Places a new docker at a screen point, or in the middle of the bar when y is negative. Answers its
    // ID, which is made up when 0 is given. On failure the answer is 0, and `docker` stays the caller's.
    int CreateDockingObject(CRuntimeClass* runtimeClass, DockBarPos position, CPoint point = {-1, -1},
                            int id = 0);
    int CreateDockingObject(WZorvaDockObj* docker, DockBarPos position, CPoint point = {-1, -1}, int id = 0);
    void DestroyDockingObject(int id);
    // Shows the docker, expands its bar and selects its tab, as far as needed.
    void ActivateDockObject(int id);
    void ActivateDockObject(CRuntimeClass* runtimeClass);

    // The object may have no window yet: a hidden docker that was loaded, or a page that was never shown.
    CWnd* GetWindowFromID(int id) const;
    CWnd* GetWindowFromRTC(CRuntimeClass* runtimeClass) const;
    BOOL DoesWindowExist(int id) const { return GetWindowFromID(id) != nullptr; }
    BOOL DoesWindowExist(CRuntimeClass* runtimeClass) const {
        return GetWindowFromRTC(runtimeClass) != nullptr;
    }
    // FALSE for a docker that does not exist.
    BOOL IsWindowHidden(int id) const;
    BOOL IsWindowHidden(CRuntimeClass* runtimeClass) const;
    BOOL IsWindowMinimized(int id) const;

    BOOL _ShowDockingWindow(WZorvaDockObj* docker, BOOL show);
    BOOL ShowDockingWindow(int id, BOOL show);
    BOOL ShowDockingWindow(CRuntimeClass* runtimeClass, BOOL show);
    BOOL ToggleDockingWindow(int id);
    BOOL ToggleDockingWindow(CRuntimeClass* runtimeClass);
    // Takes all bars and float frames off the screen, or brings them back.
    void ShowHideDockingWindows();
    BOOL IsDockingShown() const { return m_bDockingShown; }

    // Non-zero gives float frames the standard small caption, 0 a thin grip.
    void SetFloatingTitleStyle(int style);
    // Replaces every docker that is not floating with a floating one of the same class and ID.
    static void FloatAllDockObj();
    BOOL IsSnappingOn() const { return m_bSnappingOn; }
    void SetSnappingOn(BOOL on) { m_bSnappingOn = on; }

    // FALSE when the file could not be written; the previous one is then kept.
    BOOL SaveDockingConfiguration();
    // FALSE when the file is missing or refused, which keeps the layout, or damaged, which empties it.
    BOOL LoadDockingConfiguration(int unused = 0);

    // The manager that was initialised last.
    static WZorvaDockingManager* m_pDockManager;

protected:
    // Deletes the bars.
    void ClearDockBarMap();
    // Deletes the dockers.
    void ResetDockBarMap();

    BOOL m_bDockingShown = TRUE;
    BOOL m_bSnappingOn = TRUE;
    Watch<CFrameWnd> m_pMainFrame;
    Watch<CFrameWnd> m_pOwnerFrame;

private:
    friend class WZorvaDockBar;
    friend class WZorvaDockObj;

    // The bar whose list holds the docker; null for a page.
    WZorvaDockBar* FindBarOf(const WZorvaDockObj& docker) const;
    void Activate(WZorvaDockObj* docker);
    BOOL Show(WZorvaDockObj* docker, BOOL show);
    void Destroy(WZorvaDockObj& docker);
    int MakeUpId(const WZorvaDockObj& docker) const;
    bool LoadBars(CArchive& archive, int version);

    // Takes a group that has left the layout while its own handlers may be running, and deletes it from the
    // message loop, once no drag is under way.
    void Retire(std::unique_ptr<WZorvaDockObj> group);
    void ScheduleSweep();
    void SweepRetired();

    std::array<std::unique_ptr<WZorvaDockBar>, kDockBarCount> m_bars;  // By position.
    std::vector<std::unique_ptr<WZorvaDockObj>> m_retired;
};
