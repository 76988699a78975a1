#include "engine/core/Node.h"
#include "framework/panels/Panel.h"

#include <sqlite3.h>
#include <vector>
