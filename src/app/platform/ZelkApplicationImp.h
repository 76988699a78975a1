#pragma once

// Its base is the platform that this build of the game runs on, which the option PETALWICK_ANDROID_HOST chooses.

#ifdef PETALWICK_ANDROID_HOST

#include "app/platform/android/ZelkApplicationAndroidImp.h"

class ZelkApplicationImp : public ZelkApplicationAndroidImp {};

#else

#include "app/platform/ZelkApplicationStandaloneImp.h"

class ZelkApplicationImp : public ZelkApplicationStandaloneImp {};

#endif
