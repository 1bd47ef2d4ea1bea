// The bar of fields that show and change the active drawing.
#pragma once

#define IDW_INSPECTOR_BAR 540

#define IDS_LABEL_ZOOM 541
#define IDS_LABEL_SHAPE 542
#define IDS_LABEL_TEXT 543
#define IDS_LABEL_LINE 544
#define IDS_LABEL_LAYER 545
#define IDS_SHAPE_KINDS 546
#define IDS_SHAPE_SIZE 547
#define IDS_SHAPE_COUNT 548

#define ID_FIELD_ZOOM 34200
#define ID_FIELD_LINE_WIDTH 34201
#define ID_FIELD_SIZE 34202
#define ID_FIELD_LAYER 34203
#define ID_FIELD_SHAPE 34204
#define ID_FIELD_TEXT 34205
