#pragma once

// The steps of the content build, one for each kind of source. A new one is declared here and listed in kSteps.

#include <array>

namespace Content {

class Build;

// The formats that the game reads as they are written.
void CopyTexts(Build& build);
// SVG files become atlas pages and a list of sprites for each feature.
void BuildPictures(Build& build);
// Scores and synthesis recipes become Ogg files.
void BuildSounds(Build& build);
// Tab-separated sheets become the table texts and the seven string tables.
void BuildTables(Build& build);

inline constexpr std::array kSteps = {CopyTexts, BuildPictures, BuildSounds, BuildTables};

} // namespace Content
