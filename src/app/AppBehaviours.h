#pragma once

// Makes start-up's behaviours known to blueprints.
void RegisterAppBehaviours();
