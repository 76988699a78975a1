#pragma once

// Makes the meadow's, the menus' and the shared dialogs' behaviours known to blueprints.
void RegisterHubBehaviours();
