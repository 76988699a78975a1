#pragma once

// Makes the dessert's behaviours known to blueprints.
void RegisterDessertBehaviours();
