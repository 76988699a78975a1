#include "Game.h"
#include "eggnest/EggNestBehaviours.h"
#include "garden/GardenBehaviours.h"
#include "garden/Pot.h"
