#pragma once

// Ends the window of a long scrolling text, such as the terms, above the line that its bottom edge would cut in half:
// a cut line reads as if it were the last, in some scripts as a different word.

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

// The window is the masked node that the text's content scrolls in; the content's top lies at the window's top.
void FitToWholeLines(Node& window, const Text& text);

// Whether a text scrolled to this normalised position still has enough below its window for the arrow that says so:
// it goes a little before the end, where the last lines are already in sight.
bool IsMoreBelow(Vec2 scrolled);
