// What a drag of a cell bar knows of the bars docked on each side: their holders from the frame's edge
// inward, and the room they take together.
#pragma once

#include <list>

class WCellBarHolder;

struct CB_DOCKINGSPACES {
    int topTotal = 0;
    int bottomTotal = 0;
    int leftTotal = 0;
    int rightTotal = 0;
    std::list<WCellBarHolder*> top;
    std::list<WCellBarHolder*> bottom;
    std::list<WCellBarHolder*> left;
    std::list<WCellBarHolder*> right;

    // Null for a position that is no side.
    std::list<WCellBarHolder*>* Holders(int position);
    int* Total(int position);
};
