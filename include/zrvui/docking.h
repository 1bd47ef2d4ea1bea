// The frame windows.
#pragma once

#include "zrvui/docking/frame_layers.h"
#include "zrvui/docking/frames.h"
#include "zrvui/docking/in_place_frames.h"
