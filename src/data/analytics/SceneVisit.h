#pragma once

// What the analytics hear of a stay in a feature: the way the player came in, and how long she played.
namespace SceneVisit {

void TrackEntry(const char* eventName);
// The start is a reading of Time::Real.
void TrackDuration(const char* eventName, double startTime);

} // namespace SceneVisit
