#pragma once

// Looks at the game as it stands for what a child could not read or could not press. Each fault is a sentence that
// begins with the path of its node. docs/playtest.md has the rules.

#include <string>
#include <vector>

class Text;

using Faults = std::vector<std::string>;

// Of every text that is shown.
Faults AuditTexts();
Faults AuditText(const Text& text);
// Of the buttons of the front-most screen.
Faults AuditButtons();
