#include "garden/Pot.h"
