/*
 * Asks for a rating at most once for each position and remembers that in the settings. Both public
 * methods check WasAsked and otherwise share Ask, differing only in which callback they pass on.
 */
#include "data/RatingRequest.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"

void RatingRequest::AskOnce(Callback then) const {
    if (WasAsked())
        then();
    else
        Ask(nullptr, then);
}

void RatingRequest::AskOnceOr(Callback otherwise) const {
    if (WasAsked())
        otherwise();
    else
        Ask(otherwise, nullptr);
}

void RatingRequest::Ask(Callback onDeclined, Callback onReported) const {
    // Copies the position instead of holding the object, because the answer may come long after
    // this call.
    GlobalDefinition::ShowRateDialog([position = mPosition, onDeclined, onReported](bool isAccepted) {
        // Stored before the callbacks run, and also when ShowRateDialog declines without showing a
        // prompt, so that uses up the moment too.
        StoreInt(position, 1);
        if (!isAccepted)
            onDeclined();
        StatisticTrackHelper::TrackRateTrigger(position, isAccepted);
        onReported();
    });
}

bool RatingRequest::WasAsked() const {
    return Settings::GetInt(mPosition) != 0;
}
