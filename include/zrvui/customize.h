// The customisation pages.
#pragma once

#include "zrvui/customize/category_button.h"
#include "zrvui/customize/page_command_tree.h"
#include "zrvui/customize/shortcut_page.h"
#include "zrvui/customize/shortcut_page_ids.h"
