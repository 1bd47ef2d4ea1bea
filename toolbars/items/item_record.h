// For the Archive operations of items, which describe a record once for both directions.
#pragma once

#include "framework/archive.h"

// Stores or loads one field.
void Exchange(CArchive& archive, auto& field) {
    if (archive.IsStoring()) {
        archive << field;
    } else {
        archive >> field;
    }
}
