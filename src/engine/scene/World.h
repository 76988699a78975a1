#pragma once

#include "engine/scene/Node.h"

// All nodes that there are, and the calls that their behaviours get from frame to frame.
class World {
public:
    // The scenes' roots and the nodes that outlive scenes, oldest first.
    static const std::vector<std::unique_ptr<Node>>& Roots() { return Top().Children(); }
    // The first node of that name that is active in the tree.
    static Ref<Node> FindActive(std::string_view name);
    static int NodeCount();

    // The engine's own calls. A phase begins with the first frame of every behaviour that has not had it.
    static void Run(Phase phase);
    static void TellFocus(bool hasFocus);
    static void TellPause(bool isPaused);
    static void TellQuit();
    // Destroys what was asked to be destroyed.
    static void DestroyPending();
    // Frees the memory of all that has been destroyed. No game code may be running.
    static void FreeDestroyed();
    static void DestroyScene();
    static void DestroyEverything();

private:
    friend class Behaviour;
    friend class Blueprint;
    friend class Node;

    // The parent of the roots, which no Ref ever points at.
    static Node& Top();
    static void Enlist(Behaviour& behaviour);
    static void RunFirstFrames();
    static void AtEndOfFrame(Callback destroy);
    // A destroyed object's own methods may still be running, so its memory is kept for the rest of the frame.
    static void Bury(std::unique_ptr<Object> object);
    template <class Call>
    static void TellAll(Call call);
};
