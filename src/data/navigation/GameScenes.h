#pragma once

// What the meadow and every feature do alike on the way in and out.
namespace GameScenes {

void PlayThemeMusic();
// Back to the meadow, behind the loading panel.
void GoHome();

} // namespace GameScenes
