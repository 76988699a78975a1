#pragma once

// Makes the painting's behaviours known to blueprints.
void RegisterDiyBehaviours();
