#pragma once

namespace GameFramework {

// Makes the framework's behaviours known to blueprints.
void RegisterFrameworkBehaviours();

} // namespace GameFramework
