#pragma once

#include "engine/scene/Behaviour.h"

// Marks the node that stands for the player's ears. The game's sounds have no place, so all are heard alike wherever
// that node is.
class AudioListener : public Behaviour {};
