#pragma once

// Makes the garden's behaviours known to blueprints.
void RegisterGardenBehaviours();
