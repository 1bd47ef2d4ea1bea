/*
 * Converts lengths between units, and turns measures into text and back. One table, indexed by
 * unit code, supplies names, scale and precision to all of it. A code outside the table falls back
 * to the first row, whose scale of 0 marks a value without a unit.
 */
#include "utilities/units.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

struct Unit {
    const char* name;
    const char* abbreviation;
    double perInch;
    int decimals;
};

// In the order of the codes.
constexpr Unit kUnits[] = {{"", "", 0, 3},
                           {"inches", "in", 1, 3},
                           {"millimetres", "mm", 25.4, 2},
                           {"centimetres", "cm", 2.54, 3},
                           {"points", "pt", 72, 2},
                           {"pixels", "px", 96, 1}};

const Unit& UnitOf(int code) {
    return kUnits[code > 0 && code < std::ssize(kUnits) ? code : kUnitNone];
}

char DecimalSign() {
    char sign[4] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sign, sizeof sign);
    // UNITParse reads only a point or a comma, so any other sign of the user's locale becomes a
    // point.
    return sign[0] == ',' ? ',' : '.';
}

}  // namespace

CString UNITGetUnitAsString(int unit, UnitForm form) {
    return form == kUnitName ? UnitOf(unit).name : UnitOf(unit).abbreviation;
}

double UNITConvert(double value, int from, int to) {
    const double source = UnitOf(from).perInch;
    const double target = UnitOf(to).perInch;
    // 10 millimetres to points is 10 * 72 / 25.4, about 28.35. The tests for 0 also prevent a
    // division by zero.
    return from == to || source == 0 || target == 0 ? value : value * target / source;
}

CString UNITFormatNumber(Measure measure) {
    CString full;
    full.Format("%.*f", UnitOf(measure.unit).decimals, measure.value);

    std::string text = full.Str();
    // Relies on every unit having at least one decimal: "100.000" shrinks to "100." and then to
    // "100". With no decimals, the zeros of "100" itself would go.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.') || text.ends_with(',')) text.pop_back();
    std::ranges::replace(text, '.', DecimalSign());
    // A tiny negative value, such as -0.0001 inches, is rounded to "-0.000" and ends up here as
    // "-0".
    return text == "-0" ? "0" : text;
}

std::optional<Measure> UNITParse(std::string_view text) {
    std::string plain = CString(text).TrimLeft().TrimRight().Str();
    std::ranges::replace(plain, ',', '.');
    if (plain.starts_with('+')) plain.erase(0, 1);

    double value = 0;
    // Fixed notation stops at an exponent: "1e3" reads as 1 and leaves "e3", which names no unit,
    // so the text is refused.
    const auto [rest, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;

    const CString suffix = CString(rest).TrimLeft();
    for (int code = 0; code < std::ssize(kUnits); ++code) {
        if (suffix.CompareNoCase(kUnits[code].abbreviation) == 0 ||
            suffix.CompareNoCase(kUnits[code].name) == 0)
            return Measure{value, code};
    }
    return std::nullopt;
}
