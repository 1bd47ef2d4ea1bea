// What the menu plug-ins know of the system's menu windows.
#pragma once

constexpr char kMenuWindowClass[] = "#32768";
