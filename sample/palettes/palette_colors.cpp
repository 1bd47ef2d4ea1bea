/*
 * Makes the list of colours for a palette from the ID of its contents, either copied from the
 * shared menu paints or computed in loops. The computed lists start with an empty paint, so their
 * real colours begin at index 1. An unknown ID gives a list with no cells at all.
 */
#include "palettes/palette_colors.h"

#include <algorithm>

#include "model/colors.h"

namespace {

std::vector<Paint> Greys() {
    std::vector<Paint> colours{Paint()};
    for (int step = 0; step < 64; ++step) {
        // Multiplying before dividing makes the ends exact: step 0 gives 0, step 1 gives 4 and
        // step 63 gives 255.
        const int level = step * 255 / 63;
        colours.emplace_back(RGB(level, level, level));
    }
    return colours;
}

// A thousand colours: a hundred hues, each in ten steps from dark to light.
std::vector<Paint> Spectrum() {
    std::vector<Paint> colours{Paint()};
    constexpr int kHues = 100;
    constexpr int kShades = 10;
    for (int hue = 0; hue < kHues; ++hue) {
        for (int shade = 0; shade < kShades; ++shade) {
            const double h = hue * 6.0 / kHues;
            // Runs from 1/11 to 10/11, so no hue ends in pure black or white.
            const double lightness = (shade + 1) / (kShades + 1.0);
            const double chroma = (1 - std::abs(2 * lightness - 1));
            // The middle one of the three parts, which rises and falls between the sixths of the
            // colour circle. Hue 25 gives h = 1.5 and x = half the chroma, so case 1 makes a green
            // with half as much red.
            const double x = chroma * (1 - std::abs(h - 2 * static_cast<int>(h / 2) - 1));
            double r = 0, g = 0, b = 0;
            switch (static_cast<int>(h)) {
                case 0: r = chroma, g = x; break;
                case 1: r = x, g = chroma; break;
                case 2: g = chroma, b = x; break;
                case 3: g = x, b = chroma; break;
                case 4: r = x, b = chroma; break;
                default: r = chroma, b = x; break;
            }
            // Lifts all three parts alike, so that the strongest and the weakest average to the
            // lightness.
            const double m = lightness - chroma / 2;
            const auto level = [&](double part) {
                return static_cast<BYTE>(std::clamp((part + m) * 255, 0.0, 255.0));
            };
            colours.emplace_back(RGB(level(r), level(g), level(b)));
        }
    }
    return colours;
}

}  // namespace

std::vector<Paint> PaletteColours(std::string_view contentsId) {
    if (contentsId == "Basic") return {kMenuPaints.begin(), kMenuPaints.end()};
    if (contentsId == "Greys") return Greys();
    if (contentsId == "Spectrum") return Spectrum();
    if (contentsId == "Warm") {
        std::vector<Paint> colours{Paint()};
        // Red climbs from 150 to 255 and green from 40 to 220, which makes 60 colours and stays
        // within a byte.
        for (int red = 0; red < 6; ++red) {
            for (int green = 0; green < 10; ++green)
                colours.emplace_back(RGB(150 + red * 21, 40 + green * 20, 40));
        }
        return colours;
    }
    return {};
}
