#include "garden/GardenBehaviours.h"
