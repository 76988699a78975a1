#pragma once

// Makes the paper doll's and the wardrobe's behaviours known to blueprints.
void RegisterCharacterBehaviours();
