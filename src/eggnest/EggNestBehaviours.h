#pragma once

// Makes the egg nest's behaviours known to blueprints.
void RegisterEggNestBehaviours();
