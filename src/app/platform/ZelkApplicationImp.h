#pragma once

#include "app/platform/ZelkApplicationStandaloneImp.h"

// Its base is the platform that this build of the game runs on.
class ZelkApplicationImp : public ZelkApplicationStandaloneImp {};
