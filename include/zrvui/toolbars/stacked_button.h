// One button cell split into two halves. The upper half posts the item's command, the lower the next ID.
#pragma once

#include <array>
#include <optional>

#include "zrvui/toolbars/non_window_item.h"

// What the host's update handler passes to SetCheck for a stacked button.
enum StackedCheck : int {
    kStackedUpperOff = 0,
    kStackedLowerOff = 1,
    kStackedUpperOn = 2,
    kStackedLowerOn = 3,
    kStackedUpperIndeterminate = 4,
    kStackedLowerIndeterminate = 5,
};

class ZRVUI_API WTBStackedButton : public WZorvaToolBarNonWindowItem {
public:
    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void Draw(CDC* dc) override;
    // The cell becomes a little taller than the height given.
    void SetItemSize(int width, int height) override;
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    void EnableItem(BOOL enable) override;
    BOOL IsItemEnabled() override { return m_enabled && m_visible; }
    // Takes a StackedCheck.
    void CheckItem(int check) override;
    // The upper half is tooltip part 1, the lower half part 2.
    WORD OnTBHitTest(CPoint point, CRect* rect) override;
    long GetAccRole() override;

    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;
    void OnReleaseCapture() override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;

    virtual void GetBitmapIndex(int& first, int& second);
    virtual void OnTBStackedButtonClicked(UINT lower);

protected:
    enum Half { kUpper, kLower };

    bool m_radio = false;                // The halves exclude each other.
    std::array<int, 2> m_checkStates{};  // By Half: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.

private:
    BOOL IsOverTopButton(CPoint point);
    Half HalfAt(CPoint point) { return IsOverTopButton(point) ? kUpper : kLower; }
    CRect GetHalfRect(Half half);
    UINT GetHalfState(Half half);
    void SetPressedHalf(std::optional<Half> half);

    Half m_trackedHalf = kUpper;        // Where the current press began.
    std::optional<Half> m_pressedHalf;  // The tracked half, while the pointer is over it.
    std::optional<Half> m_hotHalf;
};

// A stacked button of which one half is checked when the other is not.
class ZRVUI_API WTBStackedRadioButton : public WTBStackedButton {
public:
    WTBStackedRadioButton() { m_radio = true; }

    static WZorvaToolBarItem* ConstructItem();
};
