// Zorva Sketch, the sample host: a small drawing application that uses the library as any host would.
//
//     zrvui_sample [--workspace FOLDER] [DRAWING...]
//
// model/ is the drawing as plain data, editor/ its document and view, app/ the application and its frame, and
// res/ the resources; those in res/library/ are the ones that the library asks of every host.
#include <cstdlib>

#include "app/sketch_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int showCommand) {
    SketchApp app(ParseCommandLine({__argv + 1, __argv + __argc}));
    return app.Main(showCommand);
}
