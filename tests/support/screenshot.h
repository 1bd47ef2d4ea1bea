// Pictures of the screen, for a person who wants to see what a test does.
#pragma once

// Writes a .bmp file. A relative path starts in the build folder.
void SaveScreenshot(const char* path);
