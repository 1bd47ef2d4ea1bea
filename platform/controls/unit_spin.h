// The spin controls for a number in a range, with or without a unit. A number that is typed with another
// unit is converted; a change of the spin's own unit converts its value and range.
#pragma once

#include <limits>
#include <vector>

#include "controls/spin.h"
#include "utilities/units.h"

// Stands for the unit that the spin has at the time.
constexpr int kCurrentUnit = -1;

class ZRVCTL_API WUnitSpinBase : public WSpinBase {
    DECLARE_DYNAMIC(WUnitSpinBase);

public:
    // The first three are in `unit`, and the value is brought into the range. `units` are those of the
    // context menu. `increment` counts in whichever unit is shown, and 0 stands for 1. The box shows (value -
    // origin) * scale. FALSE, with nothing changed, for a reversed range or a scale that is not positive.
    virtual BOOL Initialize(double minimum, double maximum, double value, const int* units = nullptr,
                            int unitCount = 0, double increment = 0, int unit = kCurrentUnit,
                            double origin = 0, double scale = 1);

    virtual double GetValue(int unit = kCurrentUnit) const;
    // Refuses a value outside the range. Neither this nor SetUnit notifies the owner.
    virtual BOOL SetValue(double value, int unit = kCurrentUnit);
    double GetMinimum(int unit = kCurrentUnit) const;
    double GetMaximum(int unit = kCurrentUnit) const;
    int GetUnit() const { return m_unit; }
    virtual void SetUnit(int unit);

    BOOL AcceptChanges() override;
    void RefreshSpinCtrl() override;

    DECLARE_MESSAGE_MAP();

    bool Step(int steps) override;
    virtual void OnSCNUnitChanged() { Notify(SCN_UNITCHANGED); }

private:
    int Resolve(int unit) const { return unit == kCurrentUnit ? m_unit : unit; }
    CString FormatValue() const;
    void OnContextMenu(CWnd* window, CPoint point);

    // These four are in m_unit.
    double m_value = 0;
    double m_minimum = -std::numeric_limits<float>::max();
    double m_maximum = std::numeric_limits<float>::max();
    double m_origin = 0;

    double m_scale = 1;
    double m_increment = 1;
    int m_unit = kUnitNone;
    std::vector<int> m_units;
};

// The spin of dialogs: it takes over an edit box of the template through DDX_Control.
class ZRVCTL_API WSpinCtrl : public WUnitSpinBase {
    DECLARE_DYNAMIC(WSpinCtrl);
};
