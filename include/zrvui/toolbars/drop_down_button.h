// Buttons that drop something down instead of posting a command, or beside it.
//
// They are marked with a triangle in the corner. A derived class that answers FALSE to ShowCornerArrow gets
// an arrow part beside the face instead.
#pragma once

#include <functional>

#include "controls/drop_down_helper.h"
#include "zrvui/toolbars/button.h"

// What drop-down and flyout buttons share: the room for the arrow part, its place and its drawing.
class ZRVUI_API WTBDropDownButtonBase : public WZorvaToolBarButton {
public:
    void Draw(CDC* dc) override;
    // The arrow part is added here alone, so no sequence of sizings can count it twice.
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    void SetPosition(CPoint topLeft) override;
    void SetItemSize(int width, int height) override;
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetButtonAppearenceStyle(UINT& state, UINT& layout) override;

protected:
    virtual WDropDownButtonHelper& GetDropDownPart() = 0;
    // Draws what stands beside a separate arrow part, without a frame.
    virtual void DrawFaceBesideArrow(CDC& dc, const CRect& rect, UINT state, UINT layout);

private:
    void PlaceDropDownPart();
};

// A press drops down whatever a derived class shows in OnDDBDropDown. It posts no command.
class ZRVUI_API WTBSimpleDropDownButton : public WTBDropDownButtonBase, public WSimpleDropDownButtonHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    void OnReleaseCapture() override;
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBPianoUp(UINT flags, CPoint point) override;
    void OnTBButtonClicked() override {}
    long GetAccRole() override;

protected:
    WDropDownButtonHelper& GetDropDownPart() override { return *this; }
    void DDBInvalidateRect(const CRect* rect) override;

    // For the kinds that drop down a menu. The press that closes a menu also reaches the button under it, and
    // must not open the menu again.
    bool CanOpenMenu();
    // Has `track` run a menu. It gets the menu's corner and the button's rectangle, both on the screen.
    void RunMenu(const std::function<void(CPoint corner, const CRect& button)>& track);

private:
    DWORD m_menuClosedAt = 0;  // A tick count.
};

// A command button whose right end drops down whatever a derived class shows in OnDDBDropDown.
class ZRVUI_API WTBCommandDropDownButton : public WTBDropDownButtonBase, public WCommandDropDownButtonHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    void OnReleaseCapture() override {}
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;

protected:
    WDropDownButtonHelper& GetDropDownPart() override { return *this; }
    void DrawFaceBesideArrow(CDC& dc, const CRect& rect, UINT state, UINT layout) override;
    void DDBInvalidateRect(const CRect* rect) override;
};

// Drops down the menu that a derived class supplies. The chosen command goes to the bar's owner.
class ZRVUI_API WZorvaToolBarMenuButton : public WTBSimpleDropDownButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    // The menu stays its supplier's.
    virtual CMenu* GetPopupMenu() { return nullptr; }
    // The point and the rectangle are on the screen.
    virtual BOOL TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen);
    long GetAccRole() override;

protected:
    BOOL OnDDBDropDown() override;
};
