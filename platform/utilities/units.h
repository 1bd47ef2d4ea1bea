// Units of length, and the texts of measures.
#pragma once

#include <optional>
#include <string_view>

#include "framework/string.h"
#include "utilities/api.h"

// A code that is not listed counts as kUnitNone.
enum UnitCode : int {
    kUnitNone = 0,
    kUnitInches = 1,
    kUnitMillimetres = 2,
    kUnitCentimetres = 3,
    kUnitPoints = 4,
    kUnitPixels = 5,  // 96 to the inch.
};

enum UnitForm { kUnitName = 1, kUnitAbbreviation = 4 };

struct Measure {
    double value = 0;
    int unit = kUnitNone;
};

ZRVUTL_API CString UNITGetUnitAsString(int unit, UnitForm form);

// To or from kUnitNone the value stays as it is.
ZRVUTL_API double UNITConvert(double value, int from, int to);

// The number alone, to the precision of its unit, with the user's decimal sign and no trailing zeros.
ZRVUTL_API CString UNITFormatNumber(Measure measure);

// Reads a number with a decimal point or comma, and the name or abbreviation of a unit if one follows.
ZRVUTL_API std::optional<Measure> UNITParse(std::string_view text);
