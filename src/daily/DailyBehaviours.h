#pragma once

// Makes the daily gifts' behaviours known to blueprints.
void RegisterDailyBehaviours();
