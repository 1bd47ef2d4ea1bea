// Three items of the status-item family: a colour swatch, a button that drops a grid in which the user
// sweeps out a table size, and a button that drops down a window that the host makes.
#pragma once

#include <memory>

#include "controls/drop_down_window.h"
#include "zrvui/palettes/status_items.h"
#include "zrvui/toolbars/drop_down_button.h"

// A status text with room beside it, which a derived class fills with a colour.
class ZRVUI_API WTBIColorSwatch : public WTBIStatusText {
public:
    // The room beside the text.
    static constexpr int kSwatchRoom = 30;

    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void Draw(CDC* dc) override;
    // The update pass never greys the swatch.
    void UpdateItem() override;
};

class WTBITableColButton;

// The grid of the table-size button. It holds no state of its own but the pointer's last place.
class ZRVUI_API WColWnd : public CWnd {
public:
    explicit WColWnd(WTBITableColButton& owner) : m_owner(owner) {}

    // In the window's client coordinates.
    void SetLastPoint(CPoint point) { m_lastPoint = point; }
    CPoint GetLastPoint() const { return m_lastPoint; }
    void Draw3dBorder(CDC& dc, const CRect& grid);

protected:
    DECLARE_MESSAGE_MAP();
    void OnPaint();
    void OnKeyDown(UINT key, UINT repeats, UINT flags);

private:
    void Paint(CDC& dc, const CRect& client);

    WTBITableColButton& m_owner;
    CPoint m_lastPoint{-1, -1};  // Nothing is picked before the pointer moves.
};

// The picked size of a grid: rows and columns.
struct TablePick {
    int rows = 0;
    int columns = 0;
};

class ZRVUI_API WTBITableColButton : public WZorvaToolBarButton {
public:
    WTBITableColButton();
    ~WTBITableColButton() override;

    static WZorvaToolBarItem* ConstructItem();

    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBRButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;
    void OnReleaseCapture() override;
    void OnTBCancelMode() override;

    // A derived class answers FALSE to keep the grid closed.
    virtual BOOL ShowPopup() { return TRUE; }
    // The size picked at a point in the bar's client coordinates: rows in the low word and columns in the
    // high word, 0 for none. A derived class acts on it.
    virtual DWORD CloseUpTableColWindow(CPoint point);
    // The text of the grid's header. Answers 1.
    virtual int GetDisplayString(CString& text, int rows, int columns);

    // Cancels the pick: the capture goes, the button rises and the grid hides.
    void ClearSettings();
    // The grid's place on the screen for the button's place there.
    void CalculateTablePopup(const CRect& button, CRect& popup);
    // The cells of the grid that a point in its client area picks; none when it is outside the grid.
    TablePick PickAt(CPoint clientPoint, const CRect& client) const;
    // The grid's cells, without its header, in its client area.
    CRect GetGridRect(const CRect& client) const;
    WColWnd* GetPopup() const { return m_popup.get(); }
    BOOL IsTracking() const { return m_tracking; }

    BOOL GetIsColumn() const { return m_displayColumns; }
    int GetColSize() const { return m_columnWidth; }
    int GetRowSize() const { return m_rowHeight; }
    int GetColMax() const { return m_maxColumns; }
    int GetRowMax() const { return m_maxRows; }
    int GetHeaderSize() const { return m_headerHeight; }
    UINT GetIndicatorString() const { return m_indicatorString; }
    UINT GetDisplayBitmap() const { return m_displayBitmap; }
    BOOL GetTopAligned() const { return m_topAligned; }
    BOOL GetLeftAligned() const { return m_leftAligned; }

protected:
    void SetDisplayColumns(BOOL on) { m_displayColumns = on; }
    void SetColNum(int count) { m_initialCount = count; }
    void SetColSize(int width) { m_columnWidth = width; }
    void SetRowSize(int height) { m_rowHeight = height; }
    void SetRowColMax(int columns, int rows) {
        m_maxColumns = columns;
        m_maxRows = rows;
    }
    void SetIndicatorString(UINT id) { m_indicatorString = id; }
    void SetDisplayBitmap(UINT id) { m_displayBitmap = id; }

private:
    // The popup's client area on the screen, which its border surrounds.
    CRect PopupArea() const;
    void MovePopup(const CRect& area, bool activate);

    std::unique_ptr<WColWnd> m_popup;
    UINT m_displayBitmap = 0;
    UINT m_indicatorString = 0;
    BOOL m_displayColumns = FALSE;
    BOOL m_topAligned = TRUE;
    BOOL m_leftAligned = TRUE;
    BOOL m_tracking = FALSE;
    int m_initialCount = 5;
    int m_columnWidth = 25;
    int m_rowHeight = 25;
    int m_headerHeight = 0;
    int m_maxColumns = 32;
    int m_maxRows = 32;
};

// The host's record for a drop-down window button: the class of its window. The library does not use it.
struct ZRVUI_API TBIDropDownWndButtonData {
    explicit TBIDropDownWndButtonData(CRuntimeClass* windowClass = nullptr) : m_pClass(windowClass) {}
    TBIDropDownWndButtonData& operator=(CRuntimeClass* windowClass) {
        m_pClass = windowClass;
        return *this;
    }

    CRuntimeClass* m_pClass;
};

// Drops down the window that the instance data of its table row makes: a DropDownWindowFactory. It shows
// pressed for as long as the window is open.
class ZRVUI_API WTBIDropDownWndButton : public WTBSimpleDropDownButton, public WDropDownWindowLauncher {
public:
    WTBIDropDownWndButton() { m_flags |= kHasUpdateItem; }

    static WZorvaToolBarItem* ConstructItem();

    BOOL IsWindowDroppedDown() { return WDropDownWindowLauncher::IsWindowDroppedDown(); }

    void UpdateItem() override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;

protected:
    BOOL OnDDBDropDown() override;
};
