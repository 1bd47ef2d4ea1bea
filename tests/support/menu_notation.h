// A whole menu as one line of text, with IDs from 0xE000 up in hexadecimal:
//
//     "&File{&Open=0xE101, -, Go=100}, Empty{}"
#pragma once

#include <string>
#include <string_view>

#include "framework/handle.h"

UniqueMenu MakeMenu(std::string_view notation);
std::string DescribeMenu(HMENU menu);
