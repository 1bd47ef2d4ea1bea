// The colours that the menus offer.
#pragma once

#include <array>

#include "model/shape.h"

constexpr COLORREF kBlack = RGB(38, 44, 56);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(217, 79, 69);
constexpr COLORREF kOrange = RGB(242, 148, 60);
constexpr COLORREF kYellow = RGB(252, 211, 92);
constexpr COLORREF kGreen = RGB(76, 160, 102);
constexpr COLORREF kBlue = RGB(66, 133, 200);
constexpr COLORREF kViolet = RGB(132, 100, 180);

// In the order of the fill commands and of the outline commands.
constexpr std::array<Paint, 9> kMenuPaints = {Paint(), kBlack, kWhite, kRed,   kOrange,
                                              kYellow, kGreen, kBlue,  kViolet};
