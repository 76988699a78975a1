#pragma once

// Looks at the game as it stands for what a child could not read or could not press, and for bars that look unfinished.
// Each fault is a sentence that begins with the path of its node, or with the window. docs/playtest.md has the rules.

#include <string>
#include <vector>

class Text;

using Faults = std::vector<std::string>;

// Of every text that is shown.
Faults AuditTexts();
Faults AuditText(const Text& text);
// Of the buttons of the front-most screen.
Faults AuditButtons();
// Of the bars beside the game in a window wider than it, which carry on the scene's backdrop.
Faults AuditBars();
