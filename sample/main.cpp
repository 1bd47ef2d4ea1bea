// Zorva Sketch, the sample host: a small drawing application that uses the library as any host would.
//
//     zrvui_sample [--sdi] [--workspace FOLDER] [DRAWING...]
//
// model/ is the drawing as plain data, editor/ its document and view, app/ the application and its frame,
// bars/ what goes on the command bars, and res/ the resources; those in res/library/ are the ones that the
// library asks of every host. With --sdi it is a single-document application.
#include <cstdlib>

#include "app/sketch_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int showCommand) {
    SketchApp app(ParseCommandLine({__argv + 1, __argv + __argc}));
    return app.Main(showCommand);
}
