#pragma once

// What the meadow and every feature do alike on the way in and out.
namespace GameScenes {

// The scene is ready: the loading panel may go, and the theme plays.
void Arrive();
// Back to the meadow, behind the loading panel.
void GoHome();

} // namespace GameScenes
