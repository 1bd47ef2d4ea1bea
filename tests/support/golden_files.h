// The golden files: one of each kind, written by the library from a fixed state, which both builds must write
// and read alike.
#pragma once

#define IDR_GOLDEN_BARS 2690
#define IDR_GOLDEN_STATUS 2691
#define IDR_GOLDEN_DOCKERS 2692
#define IDR_GOLDEN_MENUS 2693
#define IDR_GOLDEN_SHORTCUTS 2694
