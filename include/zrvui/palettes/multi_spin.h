// A compact editor for a few related numbers with units, such as a position: one row of value cells, an
// optional cell with the unit they share, and a cell of spin arrows that acts on the value being edited.
//
// The values live in a WMultiSpinCtrlDataSrc, which the window owns; each value cell edits its entry
// through a WLinkedSpinCtrl. WTBMultiSpinCtrlWnd puts the editor on a command bar.
#pragma once

#include <vector>

#include "controls/ctrl_container_list.h"
#include "controls/data_link.h"
#include "controls/unit_spin.h"
#include "zrvui/toolbars/window_item.h"

struct ZRVUI_API WMultiSpinData {
    double m_dValue = 0;
    int m_nUnit = 0;  // A unit code.
};

class ZRVUI_API WMultiSpinCtrlDataSrc : public WLinkCtrlDataSrc {
public:
    enum Hint : DWORD { kValueChanged = 1, kUnitChanged = 2 };

    explicit WMultiSpinCtrlDataSrc(UINT count);

    UINT GetCount() const { return static_cast<UINT>(m_entries.size()); }
    // Entries count from 1. Both answer 0 for another index. While a common unit is set, it is the unit of
    // every entry.
    BOOL GetSpinData(UINT index, WMultiSpinData& data) const;
    BOOL SetSpinData(UINT index, const WMultiSpinData& data);
    void SetCommonUnit(BOOL on, int unit);
    int GetCommonUnit() const { return m_commonUnit; }

private:
    std::vector<WMultiSpinData> m_entries;
    int m_commonUnit = -1;  // -1 for none.
};

// The spin of one value cell, bound to one entry.
class ZRVUI_API WLinkedSpinCtrl : public WUnitSpinBase, public WLinkCtrlDataView {
    DECLARE_DYNAMIC(WLinkedSpinCtrl);

public:
    WLinkedSpinCtrl(WMultiSpinCtrlDataSrc* source) : WLinkCtrlDataView(source) {}

    UINT GetEntryIndex() const { return m_entry; }
    void SetEntryIndex(UINT entry) { m_entry = entry; }

    BOOL Initialize(double minimum, double maximum, double value, const int* units = nullptr,
                    int unitCount = 0, double increment = 0, int unit = kCurrentUnit, double origin = 0,
                    double scale = 1) override;
    BOOL SetValue(double value, int unit = kCurrentUnit) override;
    BOOL UpdateView(DWORD hint) override;
    BOOL UpdateDataSrc(DWORD hint) override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

protected:
    DECLARE_MESSAGE_MAP();
    void OnSCNChanged() override;
    void OnSCNUnitChanged() override;
    void OnKillFocus(CWnd* next);

private:
    WMultiSpinCtrlDataSrc* Source() const { return static_cast<WMultiSpinCtrlDataSrc*>(GetDataSource()); }
    void WriteEntry();

    UINT m_entry = 0;
};

class WMultiSpinCtrlWnd;

// A value cell.
class ZRVUI_API WMultiSpinCtrlCol : public WCtrlColumn {
public:
    ~WMultiSpinCtrlCol() override;

    static WCtrlColumn* ConstructCol();

    WSpinBase* GetSpinCtrl() const { return m_spin; }
    CWnd* GetControl() override { return m_spin; }

    void Initialize(const CtrlColumnData& data) override;
    void CreateControl() override;
    void DrawRow(CDC& dc, int row, const CRect& cell) override;
    int BeginEditRow(int row, CPoint origin) override;
    void EndEditRow(BOOL accept) override;
    BOOL OnCtrlColRButtonDown(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColRButtonUp(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColContextMenu(CPoint point) override;

    virtual WLinkedSpinCtrl* CreateSpinCtrl();

protected:
    WMultiSpinCtrlDataSrc* m_source = nullptr;

private:
    WMultiSpinCtrlWnd* Window() const;

    WLinkedSpinCtrl* m_spin = nullptr;  // Owned.
    int m_editRow = -1;
};

class ZRVUI_API WTBMultiSpinCtrlCol : public WMultiSpinCtrlCol {
public:
    static WCtrlColumn* ConstructCol();
    int MeasureItemHeight() override { return 18; }
};

// The cell of the unit that the values share.
class ZRVUI_API WMultiSpinCtrlUnitCol : public WCtrlColumn, public WLinkCtrlDataView {
public:
    static WCtrlColumn* ConstructCol();

    void Initialize(const CtrlColumnData& data) override;
    void DrawRow(CDC& dc, int row, const CRect& cell) override;
    int GetMinWidth() override;
    int MeasureItemHeight() override { return 1; }
    BOOL OnCtrlColLButtonDown(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColLButtonUp(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColLButtonDblClk(UINT, CPoint, int) override { return TRUE; }
    BOOL UpdateView(DWORD hint) override;

private:
    CString UnitText() const;
};

// The cell of the arrows, which drive the spin of the current value cell.
class ZRVUI_API WSpinnerCol : public WCtrlColumn {
public:
    static WCtrlColumn* ConstructCol();

    WSpinner& GetSpinner() { return m_spinner; }

    void Initialize(const CtrlColumnData& data) override;
    void CreateControl() override;
    void DrawRow(CDC& dc, int row, const CRect& cell) override;
    int MeasureItemHeight() override { return 1; }
    BOOL OnCtrlColLButtonDown(UINT flags, CPoint point, int row) override;
    BOOL OnCtrlColLButtonUp(UINT flags, CPoint point, int row) override;
    BOOL OnCtrlColLButtonDblClk(UINT flags, CPoint point, int row) override;
    BOOL OnCtrlColSetCursor(CPoint point, int row) override;

private:
    void Place(const CRect& cell);

    WSpinner m_spinner;
    int m_drawn = 0;
};

class ZRVUI_API WMultiSpinCtrlWnd : public WCtrlContainerList {
    DECLARE_DYNAMIC(WMultiSpinCtrlWnd);

public:
    enum Style : DWORD { kSharedUnit = 0x1 };

    WMultiSpinCtrlWnd();
    ~WMultiSpinCtrlWnd() override;

    // Answers 0. Another style rebuilds the columns.
    BOOL SetStyle(DWORD style);
    DWORD GetMultiSCStyle() const { return m_style; }
    void SetMultiSCToolTipID(UINT id) { m_toolTipId = id; }
    UINT GetMultiSCToolTipID() const { return m_toolTipId; }
    // Nothing without a window or without values.
    BOOL AddColumns();
    // Entries 1 to the value count; null otherwise.
    WSpinBase* GetSpinCtrl(UINT entry) const;
    WMultiSpinCtrlDataSrc* GetDataSource() const { return m_source.get(); }
    WSpinBase* GetCurrentSpin() const { return m_currentSpin; }
    int GetSpinnerColumn() const { return m_spinnerColumn; }

    // Handed to each new value cell's spin, then increased.
    UINT TakeEntryIndex() { return m_nextEntry++; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    virtual void InitializeSpinCtrl(UINT /*entry*/) {}
    virtual int OnSCNKillFocus(UINT /*entry*/) { return 0; }
    virtual int OnSCNSetFocus(UINT /*entry*/) { return 0; }
    virtual int OnSCNSpinning(UINT /*entry*/) { return 0; }
    virtual int OnSCNEndSpin(UINT /*entry*/) { return 0; }
    virtual int OnSCNChanged(UINT /*entry*/) { return 0; }
    virtual int OnSCNUnitChanged(UINT /*entry*/) { return 0; }
    virtual int OnSCNKeystroke(UINT /*entry*/) { return 0; }
    using ColumnFactory = WCtrlColumn* (*)();
    virtual ColumnFactory GetSpinCtrlColConstructor() { return WMultiSpinCtrlCol::ConstructCol; }

    DECLARE_MESSAGE_MAP();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy();
    void OnSetFocus(CWnd* previous);

    UINT m_nextEntry = 1;
    UINT m_valueCount = 3;
    WSpinBase* m_currentSpin = nullptr;
    std::unique_ptr<WMultiSpinCtrlDataSrc> m_source;
    int m_spinnerColumn = -1;
    DWORD m_style = kSharedUnit;
    UINT m_toolTipId = 0;

    // The value column of that index, or null.
    WMultiSpinCtrlCol* ValueColumn(int column) const;

private:
    WSpinnerCol* SpinnerColumn() const;
    void AttachSpinner();
};

// The tip of the shared unit, in the bar item's tooltip string.
inline constexpr int kMultiSpinUnitTip = 4;

// The editor as a bar item.
class ZRVUI_API WTBMultiSpinCtrlWnd : public WTBWindowItemOf<WMultiSpinCtrlWnd> {
    DECLARE_DYNAMIC(WTBMultiSpinCtrlWnd);

public:
    WTBMultiSpinCtrlWnd();

    static WZorvaToolBarItem* ConstructItem();
    void DestroyItem() override { delete this; }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void InitItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFocus() override;
    void Ok() override;
    void Cancel() override;
    BOOL OnTab(BOOL forward) override;
    void GetToolTipText(CString& text, int part) override;
    WORD OnTBHitTest(CPoint point, CRect* rect) override;
    int GetMinimumLength() override;

protected:
    ColumnFactory GetSpinCtrlColConstructor() override { return WTBMultiSpinCtrlCol::ConstructCol; }

    DECLARE_MESSAGE_MAP();
    void OnSize(UINT type, int width, int height);

private:
    // The value columns, in order.
    std::vector<int> ValueColumns() const;
    void MoveToCell(int column);
};
