#pragma once

#include "support/EngineTest.h"
#include "support/Finger.h"

// A fixture with a finger, and a canvas on which a unit is a pixel and positions are screen points.
class TouchTest : public EngineTest {
protected:
    // Puts the nodes on a canvas that takes input, with the screen's lower left corner as their origin.
    void Show(const std::string& nodes) {
        mCanvas = Build(R"(<node name="Canvas"><Canvas/><CanvasScaler/><Raycaster/>)"
                        R"(<node name="Origin" anchor="bottom-left">)" +
                        nodes + "</node></node>");
        RunFrames();
    }

    Ref<Node> Find(std::string_view name) const { return mCanvas->Find(name); }

    // Handlers note what they hear; taking the notes gives them between blanks and starts afresh.
    void Hear(const std::string& what) { mHeard += (mHeard.empty() ? "" : " ") + what; }
    std::string TakeHeard() { return std::exchange(mHeard, {}); }

    Ref<Node> mCanvas;
    Finger mFinger{*mEngine};

private:
    std::string mHeard;
};
