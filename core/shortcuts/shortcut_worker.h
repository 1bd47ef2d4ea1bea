// While it runs, the thread that builds the shortcut tables has them, the held menus, the command map and the
// ID manager to itself. Other threads wait rather than lock, so that dynamic IDs are given out in the same
// order on every run.
#pragma once

// Returns once the worker has done its last write; at once on the worker itself, or if there is none.
void WaitForShortcutWorker();
