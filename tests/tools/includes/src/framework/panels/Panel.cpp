#include "engine/core/Node.h"
#include "hub/common/Dialog.h"
