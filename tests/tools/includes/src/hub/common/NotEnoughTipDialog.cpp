#include "adventure/Stamina.h"
#include "garden/GardenBehaviours.h"
