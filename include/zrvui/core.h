// The command core: set-up, commands, configuration files, menus and shortcut keys.
#pragma once

#include "zrvui/core/app_notification.h"
#include "zrvui/core/category.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/config_file.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/doc_templates.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/menu_break_plugin.h"
#include "zrvui/core/menu_tip_plugin.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/settings.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
