#pragma once

class Node;

// The chime and the sparkles that greet one unlocked item, on its tile or icon.
void CelebrateUnlock(Node& where);
