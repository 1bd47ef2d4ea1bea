/*
 * Holds a number, its limits and its origin in one current unit and shows it as rounded text in an
 * edit box. Typed text is parsed and converted in AcceptChanges and, like the steps, goes through
 * SetValue, which checks the range and rewrites the box. A unit chosen from the menu converts the
 * stored numbers, after the text typed so far has been dealt with.
 */
#include "controls/unit_spin.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(WUnitSpinBase, WSpinBase);
IMPLEMENT_DYNAMIC(WSpinCtrl, WUnitSpinBase);

BEGIN_MESSAGE_MAP(WUnitSpinBase, WSpinBase)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BOOL WUnitSpinBase::Initialize(double minimum, double maximum, double value, const int* units, int unitCount,
                               double increment, int unit, double origin, double scale) {
    if (minimum > maximum || scale <= 0) return FALSE;
    m_value = std::clamp(value, minimum, maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    m_origin = origin;
    m_scale = scale;
    m_increment = increment > 0 ? increment : 1;
    // Only assigned, with no conversion, because the numbers stored above are already in this
    // unit.
    m_unit = Resolve(unit);
    // A null list or a negative count leaves the list empty, and with it the unit menu is not
    // offered.
    m_units.assign(units, units ? units + std::max(unitCount, 0) : nullptr);
    RefreshSpinCtrl();
    return TRUE;
}

double WUnitSpinBase::GetValue(int unit) const {
    return UNITConvert(m_value, m_unit, Resolve(unit));
}

double WUnitSpinBase::GetMinimum(int unit) const {
    return UNITConvert(m_minimum, m_unit, Resolve(unit));
}

double WUnitSpinBase::GetMaximum(int unit) const {
    return UNITConvert(m_maximum, m_unit, Resolve(unit));
}

BOOL WUnitSpinBase::SetValue(double value, int unit) {
    // A conversion may put the very limit just outside the range.
    constexpr double kTolerance = 1e-6;

    value = UNITConvert(value, Resolve(unit), m_unit);
    const double allowed = std::clamp(value, m_minimum, m_maximum);
    // With a maximum of 10, a converted 10.0000005 is taken as 10 and 10.1 is refused. NaN needs
    // its own test, since the comparison with the tolerance is false for it.
    if (std::isnan(value) || std::abs(allowed - value) > kTolerance) return FALSE;
    m_value = allowed;
    RefreshSpinCtrl();
    return TRUE;
}

void WUnitSpinBase::SetUnit(int unit) {
    // All four must be converted while m_unit still names the old unit. The increment keeps its
    // number: a step of 1 is then 1 of the new unit.
    for (double* number : {&m_value, &m_minimum, &m_maximum, &m_origin})
        *number = UNITConvert(*number, m_unit, Resolve(unit));
    m_unit = Resolve(unit);
    RefreshSpinCtrl();
}

bool WUnitSpinBase::Step(int steps) {
    // The increment counts in shown numbers, hence the division: with scale 100 and increment 5,
    // two steps add 0.1 to the value and 10 to the display. At a limit nothing changes and the
    // answer is false.
    const double next = std::clamp(m_value + steps * m_increment / m_scale, m_minimum, m_maximum);
    return next != m_value && SetValue(next);
}

CString WUnitSpinBase::FormatValue() const {
    // With origin 10 and scale 2, a value of 12 shows as 4; AcceptChanges reverses this as 4 / 2 +
    // 10.
    const CString number = UNITFormatNumber({(m_value - m_origin) * m_scale, m_unit});
    if (m_unit == kUnitNone || HasSpinStyle(kSpinHideUnit)) return number;
    return number + ' ' + UNITGetUnitAsString(m_unit, kUnitAbbreviation);
}

void WUnitSpinBase::RefreshSpinCtrl() {
    if (!m_hWnd) return;
    // Stands before the comparison, so the modified flag is cleared even if the text stays the
    // same.
    SetModify(FALSE);
    const CString text = FormatValue();
    if (text == GetWindowText()) return;

    // Setting the text notifies the parent, whose handler may destroy this control.
    const Watch<WUnitSpinBase> self(this);
    SetWindowText(text);
    if (self && GetFocus() == m_hWnd) SetSel(0, -1);
}

BOOL WUnitSpinBase::AcceptChanges() {
    // The text is rounded, so reading it back would change a value that nobody has touched.
    if (!m_hWnd || GetWindowText() == FormatValue()) return TRUE;

    const std::optional<Measure> typed = UNITParse(GetWindowText().Str());
    if (!typed || (m_unit == kUnitNone && typed->unit != kUnitNone)) return FALSE;
    const double before = m_value;
    if (!SetValue(UNITConvert(typed->value, typed->unit, m_unit) / m_scale + m_origin)) return FALSE;
    // Text that means the same value is only rewritten in its usual form, without a notification.
    if (m_value != before) OnSCNChanged();
    return TRUE;
}

void WUnitSpinBase::OnContextMenu(CWnd* window, CPoint point) {
    if (!HasSpinStyle(kSpinUnitMenu) || m_units.empty()) return WSpinBase::OnContextMenu(window, point);

    // A menu answers 0 when it is cancelled, so the commands are the units' codes plus 1.
    const UniqueMenu menu(CreatePopupMenu());
    for (const int unit : m_units)
        AppendMenu(menu, unit == m_unit ? MF_CHECKED : 0, unit + 1, UNITGetUnitAsString(unit, kUnitName));
    if (point == CPoint(-1, -1)) point = GetWindowRect().CenterPoint();

    const Watch<WUnitSpinBase> self(this);
    const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
    const int chosen = TrackPopupMenu(menu, flags, point.x, point.y, 0, m_hWnd, nullptr) - 1;
    if (!self || chosen < 0 || chosen == m_unit) return;
    // Runs before SetUnit, which rewrites the box and would lose what was typed. The owner may
    // react by destroying the control, so `self` is tested again.
    Validate(FALSE);
    if (!self) return;
    SetUnit(chosen);
    OnSCNUnitChanged();
}
