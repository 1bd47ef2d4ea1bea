// Pens, brushes and fonts in the user's current scheme, shared by the whole process. The cache owns them.
// A handle stays valid until CTLCLASS_TerminateSubClassing, so a window may keep its font across a change
// of scheme; ask again to get the current object.
#pragma once

#include "utilities/api.h"

enum StockObject : int {
    kStockTextPen = 20,
    kStockHighlightPen = 21,
    kStockShadowPen = 22,
    kStockFaceBrush = 26,
    kStockWindowBrush = 28,
    kStockTipFont = 33,
    kStockDialogFont = 34,
};

// Two names for one thing. Null for an unknown index.
ZRVUTL_API HGDIOBJ ZorvaGetStockObject(int index);
inline HGDIOBJ ZorvaGetStockGDIObject(int index) {
    return ZorvaGetStockObject(index);
}

// Readies the common controls, and starts the stock objects from the current scheme.
ZRVUTL_API void CTLCLASS_InitControlSubClassing();

// Brings the stock objects in line with the system's colours and fonts.
ZRVUTL_API void CTLCLASS_ColorChange();

// Deletes every stock object.
ZRVUTL_API void CTLCLASS_TerminateSubClassing();
