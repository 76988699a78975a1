/*
 * Shapes two kinds of event for StatisticTrackHelper: the entry takes its type from the shared
 * MainSceneToGameType, and the duration is measured up to the moment of the call.
 */
#include "data/analytics/SceneVisit.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "engine/core/timing/Time.h"

void SceneVisit::TrackEntry(const char* eventName) {
    StatisticTrackHelper::Track(eventName, "type", GlobalDefinition::MainSceneToGameType);
}

void SceneVisit::TrackDuration(const char* eventName, double startTime) {
    StatisticTrackHelper::Track(eventName, "duration", static_cast<float>(Time::Real() - startTime));
}
