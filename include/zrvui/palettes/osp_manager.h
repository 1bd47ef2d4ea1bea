// On-screen palettes: cell bars that the host opens by a contents ID (its own text for what a palette
// shows), and that come back in their old places when the host starts again.
//
// The host derives its manager from WZorvaOSPMgr, calls Initialize, adds its default palettes, and calls
// LoadBars once the frame's bars exist; at shut-down it calls SaveBars while the frame and the palettes
// exist, and then deletes the manager. The manager owns the objects of docked palettes; a floating
// palette's object deletes itself when its window goes, and so does every palette once its manager is
// gone. Each palette keeps its state in a section of the UI INI file named after its contents ID.
#pragma once

#include <map>
#include <vector>

#include "framework/collections.h"
#include "framework/object.h"
#include "zrvui/palettes/cell_bar.h"

class WZorvaOSPMgr;

// What the manager answers for the style of a palette that it does not know.
constexpr UINT kUnknownCellBarStyle = 0xFFFFFFFF;

// The state of one palette. The two strings are borrowed.
struct ZRVUI_OSPDATA {
    const char* title = "";
    const char* contentsId = "";
    DWORD cellBarStyle = kCellBarDestroyOnClose;
    int dockPosition = kCellBarRight;  // A DockPos.
    int previousDockPosition = kCellBarFloating;
    int floatX = -1;  // Screen pixels.
    int floatY = -1;
    int floatColumns = 0;  // 0 to 100
    int floatRows = 0;
    BOOL floatScrollBar = TRUE;
    BOOL show = TRUE;
    int startIndex = 0;  // The grid's first cell in view.
    int dockOrder = -1;  // Rank among the palettes docked on the same side; -1 for none.
};

// What all palettes of a manager share: the virtual screen when they were saved, and their look.
struct ZRVUI_OSPGENERALDATA {
    int screenWidth = 0;
    int screenHeight = 0;
    int screenX = 0;
    int screenY = 0;
    int dockedRowsCols = 0;
    BOOL largeSwatches = FALSE;
    DWORD gridStyle = 0;  // kGridFixedCell, kGridRBSpecialBehavior and kGridAlternateLook
};

struct ZRVUI_OSPMGR_INIT {
    CFrameWnd* frame = nullptr;  // Where the palettes dock, and whose layout they change.
    CFrameWnd* owner = nullptr;  // The palettes' owner window.
    BOOL saveStatusOnDestroy = FALSE;
    CString sectionName;  // Of the section that all palettes share.
    UINT firstId = 0;     // At least 1: ID 0 stands for all palettes and for failure.
    UINT lastId = 0;
    int defaultDockedRowsCols = 1;
    BOOL defaultLargeSwatches = FALSE;
    BOOL showFixedCell = FALSE;
    BOOL rbSpecialBehavior = FALSE;
    BOOL alternateLook = FALSE;
    DWORD_PTR creationValue = 0;  // Passed to every bar's CreateBar.
};

// A palette bar as the manager sees it.
class ZRVUI_API WIOSPWnd {
public:
    WIOSPWnd() = default;
    WIOSPWnd(const WIOSPWnd&) = default;
    WIOSPWnd& operator=(const WIOSPWnd&) = default;
    virtual ~WIOSPWnd() = default;

    virtual BOOL CreateBar(WZorvaOSPMgr* manager, CString name, const char* title, const char* contentsId,
                           DWORD style, CFrameWnd* frame, UINT id, CFrameWnd* owner,
                           DWORD_PTR creationValue) = 0;
    virtual BOOL DeleteBar() = 0;
    virtual BOOL ShowBar(BOOL show) = 0;
    // Applies what had to wait until the frame was shown.
    virtual BOOL InitialUpdate() = 0;
    virtual BOOL IsBarVisible() = 0;
    virtual BOOL IsFloating() = 0;
    virtual CWnd* GetBarWnd() = 0;
    virtual UINT GetBarID() const = 0;
    virtual BOOL LoadBar(ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* general) = 0;
    // Writes the palette's section.
    virtual BOOL SaveBar(int dockOrder) = 0;
    virtual BOOL GetBarTitle(CString& title) const = 0;
    virtual BOOL SetBarTitle(const CString& title) = 0;
    virtual UINT GetCellBarStyle() = 0;
    virtual void _SetLargeSwatch(BOOL large, BOOL relayout) = 0;
    virtual void _SetRBSpecialBehavior(BOOL on) = 0;
    virtual void _ShowFixedCell(BOOL show) = 0;
    virtual void _SetAlternateLook(BOOL on) = 0;
    virtual void _SetNbDockedRowsCols(int count) = 0;
    virtual int _GetNbDockedRowsCols() = 0;
    virtual DWORD _GetGridStyle() = 0;

    WZorvaOSPMgr* GetOSPMgr() const { return m_manager; }
    void SetOSPMgr(WZorvaOSPMgr* manager) { m_manager = manager; }
    void GetContentsID(CString& contentsId) const { contentsId = m_contentsId; }
    void SetContentsID(const CString& contentsId) { m_contentsId = contentsId; }

    // The window is going: a palette that its manager does not delete itself saves its state.
    void OnBarDestroy();
    // The window is gone: the manager forgets the palette.
    void OnBarDeleted();

protected:
    void SetTempID(UINT id) { m_tempId = id; }
    BOOL IsDeleteInPostNcDestroy() const { return m_deleteInPostNcDestroy; }
    void SetDeleteInPostNcDestroy(BOOL on) { m_deleteInPostNcDestroy = on; }

private:
    friend class WZorvaOSPMgr;

    UINT GetTempID() const { return m_tempId; }

    WZorvaOSPMgr* m_manager = nullptr;
    CString m_contentsId;
    UINT m_tempId = static_cast<UINT>(-1);
    BOOL m_deleteInPostNcDestroy = FALSE;
};

// The library's palette: a cell bar.
class ZRVUI_API WZorvaOSPCellBar : public WZorvaCellBar, public WIOSPWnd {
    DECLARE_DYNAMIC(WZorvaOSPCellBar);

public:
    BOOL CreateBar(WZorvaOSPMgr* manager, CString name, const char* title, const char* contentsId,
                   DWORD style, CFrameWnd* frame, UINT id, CFrameWnd* owner,
                   DWORD_PTR creationValue) override;
    BOOL DeleteBar() override;
    BOOL ShowBar(BOOL show) override;
    BOOL InitialUpdate() override;
    BOOL IsBarVisible() override { return IsVisible(); }
    BOOL IsFloating() override { return WZorvaCellBar::IsFloating(); }
    CWnd* GetBarWnd() override { return this; }
    UINT GetBarID() const override;
    BOOL LoadBar(ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* general) override;
    BOOL SaveBar(int dockOrder) override;
    BOOL GetBarTitle(CString& title) const override;
    BOOL SetBarTitle(const CString& title) override;
    UINT GetCellBarStyle() override { return WZorvaCellBar::GetCellBarStyle(); }
    void _SetLargeSwatch(BOOL large, BOOL relayout) override { SetLargeSwatch(large, relayout); }
    void _SetRBSpecialBehavior(BOOL on) override { SetRBSpecialBehavior(on); }
    void _ShowFixedCell(BOOL show) override { ShowFixedCell(show); }
    void _SetAlternateLook(BOOL on) override { SetAlternateLook(on); }
    void _SetNbDockedRowsCols(int count) override { SetNbDockedRowsCols(count); }
    int _GetNbDockedRowsCols() override { return GetNbDockedRowsCols(); }
    DWORD _GetGridStyle() override { return GetGridStyle(); }

    void OnCellBarMiniFrameWndClosing() override { SetDeleteInPostNcDestroy(TRUE); }
    void OnUserClosingCellBarMiniFrameWnd() override;

protected:
    void PostNcDestroy() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP();
};

class ZRVUI_API WZorvaOSPMgr : public CObject {
    DECLARE_DYNAMIC(WZorvaOSPMgr);

public:
    WZorvaOSPMgr() = default;
    // Frees the manager's lists only; the palettes live on, and delete themselves with their windows.
    ~WZorvaOSPMgr() override;

    BOOL Initialize(ZRVUI_OSPMGR_INIT& init);
    void AddDefaultBar(ZRVUI_OSPDATA state) { m_defaultBars.push_back(state); }
    // Restores the palettes that were shown, or else makes the defaults. One that cannot be made, for want
    // of an ID or of a window, is left out and the others are made all the same; the answer is then FALSE.
    BOOL LoadBars();
    BOOL SaveBars();
    // Opens the palette of a contents ID, or shows it when it is hidden. FALSE when it is open already or
    // cannot be made.
    BOOL CreateNewBar(ZRVUI_OSPDATA& state);

    // An ID of 0 stands for all palettes. An unknown ID answers 0.
    BOOL DeleteBars(UINT id);
    BOOL ShowBar(UINT id, BOOL show);
    BOOL IsBarVisible(UINT id);
    BOOL InitialUpdate(UINT id);
    // kUnknownCellBarStyle for an unknown ID.
    UINT GetCellBarStyle(UINT id);
    int _GetNbDockedRowsCols(UINT id);
    DWORD _GetGridStyle(UINT id);
    BOOL SaveBar(UINT id, int dockOrder);
    // The palette that sent a notification; 0 for none.
    UINT GetBarIDFromNotification(const NMHDR* notification) const;
    BOOL GetGeneralStatusInfo(ZRVUI_OSPGENERALDATA& general);
    // The record, when given, replaces the defaults before they are written.
    BOOL SaveGeneralStatusInfo(ZRVUI_OSPGENERALDATA* general);

    // Each applies to every palette.
    void _SetLargeSwatch(BOOL large, BOOL relayout);
    void _SetRBSpecialBehavior(BOOL on);
    void _ShowFixedCell(BOOL show);
    void _SetAlternateLook(BOOL on);
    void _SetNbDockedRowsCols(int count);

    // The palette's window is gone.
    void _BarDeleted(UINT id);
    void _SetDeletingBars(BOOL deleting) { m_deletingBars = deleting; }
    BOOL _GetDeletingBars() const { return m_deletingBars; }
    // Kept for the host; the library does not consult it.
    BOOL IsStatusInfoSavedOnDestruction() const { return m_saveStatusOnDestroy; }
    void SetSaveStatusInfoOnDestroy(BOOL save) { m_saveStatusOnDestroy = save; }

    // The palettes by ID, and the defaults not yet used.
    const std::map<UINT, WIOSPWnd*>& GetBars() const { return m_bars; }
    const std::vector<ZRVUI_OSPDATA>& GetDefaultBars() const { return m_defaultBars; }

    // A palette's section, and the contents ID that a section holds.
    static CString ContentsIDToSectionName(const CString& contentsId);
    static CString SectionNameToContentsID(const CString& section);

protected:
    // A new bar object without a window, normally a WZorvaOSPCellBar.
    virtual WIOSPWnd* ConstructBar() = 0;
    // 0 when the palette cannot be made.
    virtual UINT CreateBar(const char* title, const char* contentsId, DWORD style, DWORD_PTR creationValue);
    virtual void OnBarLoaded(UINT /*id*/) {}
    virtual void OnBarSaved(UINT /*id*/) {}
    // Right after a palette was made, before its section is looked up. The host may change the contents ID,
    // which then names the section.
    virtual void OnBarCreated(UINT id, CString& contentsId) = 0;
    // The palette's window is gone; its ID is freed next.
    virtual void OnBarRemoved(UINT id) = 0;

    CWnd* GetBarWnd(UINT id);

private:
    WIOSPWnd* Find(UINT id) const;
    WIOSPWnd* FindOrNotify(const char* operation, UINT id);
    void NotifyInvalidID(const CString& /*operation*/, UINT /*id*/) {}

    UINT CreateAndLoadBar(ZRVUI_OSPDATA& state, ZRVUI_OSPGENERALDATA* general, BOOL stateFromProfile,
                          BOOL forceShow);
    BOOL LoadBar(UINT id, ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* general);
    // Reads a palette's section into `state`, whose values are the defaults; the stored title goes to
    // `title`.
    BOOL GetOSPStatusInfo(const CString& section, ZRVUI_OSPDATA& state, CString& title);
    // The same, with the title and the contents ID in `state` pointing into `title` and `contents`.
    void ReadStoredBar(const CString& section, ZRVUI_OSPDATA& state, CString& title, CString& contents);
    std::vector<CString> GetOSPStatusInfoSections() const;
    BOOL IsThereOSPStatusInfo(const CString& section) const;
    BOOL IsOSPStatusInfoVisible(const CString& section) const;
    // Numbers the docked palettes of each side in the frame's Z order.
    std::map<const WIOSPWnd*, int> NumberDockedBars() const;
    void PlaceInDockOrder(HWND barWindow, int side, int order, std::map<int, std::vector<HWND>>& sides) const;

    UINT GetFreeID();
    void FreeID(UINT id);

    BOOL m_deletingBars = FALSE;
    UINT m_deletingId = 0;  // The palette that DeleteBars is destroying.
    DWORD m_defaultGridStyle = 0;
    BOOL m_defaultLargeSwatches = FALSE;
    int m_defaultDockedRowsCols = -1;
    CFrameWnd* m_frame = nullptr;
    CFrameWnd* m_owner = nullptr;
    BOOL m_saveStatusOnDestroy = FALSE;
    CString m_sectionName;
    UINT m_firstId = 0xFFFFFFFF;
    UINT m_lastId = 0xFFFFFFFF;
    UINT m_lastIdGiven = 0xFFFFFFFF;
    std::vector<UINT> m_freeIds;  // The one freed last first.
    DWORD_PTR m_creationValue = 0;
    std::map<UINT, WIOSPWnd*> m_bars;
    std::vector<ZRVUI_OSPDATA> m_defaultBars;
};
