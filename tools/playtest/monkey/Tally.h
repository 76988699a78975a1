#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

// Where the monkey's events fell, which shows whether it got everywhere.
class Tally {
public:
    // For the scene, and for each panel that is shown.
    void CountEvent();
    // For the panel that a touch at this point hits.
    void CountTouch(Vec2 point);

    // "scene NAME EVENTS" and "panel NAME EVENTS TOUCHES".
    std::vector<std::string> Lines() const;

private:
    struct PanelCounts {
        int events = 0;
        int touches = 0;
    };

    std::map<std::string, int> mScenes;
    std::map<std::string, PanelCounts> mPanels;
};

// The names of the panels that are shown.
std::vector<std::string> ShownPanels();
