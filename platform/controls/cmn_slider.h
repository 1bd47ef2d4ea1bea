// The family's sliders: one that lies in a window of its own, and a spin whose value can also be dragged on
// a slider that pops up under it. Both hand their value through WICmnUISliderValue.
#pragma once

#include "controls/plug_in.h"
#include "controls/unit_spin.h"

// What a slider shows and changes.
class ZRVCTL_API WICmnUISliderValue {
public:
    virtual ~WICmnUISliderValue() = default;
    virtual double GetSliderValue() const = 0;
    // Brought into the range.
    virtual void SetSliderValue(double value) = 0;
    virtual double GetSliderMinimum() const = 0;
    virtual double GetSliderMaximum() const = 0;
};

enum CmnSliderStyle : DWORD {
    kSliderTicksAbove = 0x100,  // Marks above the track; only while it lies flat.
    kSliderTicksBoth = 0x200,   // Marks on both sides; only while it lies flat.
    kSliderUpright = 0x1000,
};

// The system's trackbar in a window of its own, whose style it follows. Its notifications reach the
// parent as WM_HSCROLL or WM_VSCROLL from this window.
class ZRVCTL_API WCmnUISliderCtrl : public WPlugInWindow<CWnd>, public WICmnUISliderValue {
public:
    static constexpr char kClassName[] = "ZorvaSlider";

    // Without a value object the slider holds its value itself, as a whole number.
    explicit WCmnUISliderCtrl(WICmnUISliderValue* value = nullptr) : m_value(value ? value : this) {}

    // The window is always a child; `style` adds to that.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(int minimum, int maximum);
    int GetPos() const;
    void SetPos(int position);
    CSliderCtrl& GetTrack() { return m_track; }

    double GetSliderValue() const override { return GetPos(); }
    void SetSliderValue(double value) override { SetPos(static_cast<int>(value)); }
    double GetSliderMinimum() const override { return m_minimum; }
    double GetSliderMaximum() const override { return m_maximum; }

protected:
    DECLARE_MESSAGE_MAP();

private:
    void FollowStyle();
    void Forward(UINT message, UINT code);

    int OnCreate(CREATESTRUCT* create);
    void OnSize(UINT type, int width, int height);
    void OnSetFocus(CWnd* previous);
    void OnEnable(BOOL enable);
    LRESULT OnStyleChanged(WPARAM which, LPARAM);
    void OnHScroll(UINT code, int position, CWnd* control);
    void OnVScroll(UINT code, int position, CWnd* control);

    WICmnUISliderValue* m_value;  // Borrowed, or this.
    CSliderCtrl m_track;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

// A spin of a number in a range whose slider pops up with Alt+Down or F4, or a double click on the arrows.
// Dragging changes the value as it goes; Esc brings the old value back.
class ZRVCTL_API WCmnUIPopUpSliderSpinnerCtrl : public WUnitSpinBase, public WICmnUISliderValue {
    DECLARE_DYNAMIC(WCmnUIPopUpSliderSpinnerCtrl);

public:
    double GetSliderValue() const override { return GetValue(); }
    void SetSliderValue(double value) override;
    double GetSliderMinimum() const override { return GetMinimum(); }
    double GetSliderMaximum() const override { return GetMaximum(); }

    // Answers whether a value was taken.
    BOOL PopUpSlider();
    BOOL IsSliderUp() const { return m_up; }

protected:
    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_up = false;
};
