#include "garden/Pot.h"
#include "Game.h"
#include "eggnest/Nest.h"
#include "hub/common/Dialog.h"

#include <SDL.h>
#include <fmt/core.h>
