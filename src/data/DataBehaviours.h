#pragma once

// Makes the tutorial's and the item bag's behaviours known to blueprints.
void RegisterDataBehaviours();
