#pragma once

// Makes the adventure's behaviours known to blueprints.
void RegisterAdventureBehaviours();
