// The names of the dockers' sound events, which the docking manager registers.
#pragma once

constexpr char kSoundDockerDock[] = "CMNUISoundDockerDock";
constexpr char kSoundDockerUnDock[] = "CMNUISoundDockerUnDock";
constexpr char kSoundDockerRollUp[] = "CMNUISoundDockerRollUp";
constexpr char kSoundDockerRollDown[] = "CMNUISoundDockerRollDown";
constexpr char kSoundDockerStack[] = "CMNUISoundDockerStack";
constexpr char kSoundDockerAddGroup[] = "CMNUISoundDockerAddGroup";
