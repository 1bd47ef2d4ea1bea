// Customisation: the trees of commands and menus that the customise pages show.
#pragma once

#include "zrvui/customize/command_tree.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/resources.h"
