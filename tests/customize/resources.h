// The resources of the customisation tests.
#pragma once

#define IDR_MASTER 1
#define IDR_EDITED 2

#define ID_DRAW_LINE 601
#define ID_DRAW_BOX 602
#define ID_HIDDEN 603
#define ID_LOCKED 604

#define IDD_TREE_DIALOG 3
#define IDC_TREE 1004
