#include "eggnest/Nest.h"
