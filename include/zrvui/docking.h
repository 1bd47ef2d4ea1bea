// The dockers and the frame windows.
#pragma once

#include "zrvui/docking/dock_dialog.h"
#include "zrvui/docking/dock_object.h"
#include "zrvui/docking/dock_page.h"
#include "zrvui/docking/dock_position.h"
#include "zrvui/docking/dock_sheet.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/docking/frames.h"
#include "zrvui/docking/in_place_frames.h"
#include "zrvui/docking/resources.h"
#include "zrvui/docking/tab_ctrl.h"
