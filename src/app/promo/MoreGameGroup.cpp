/*
 * Runs one site's fetching as a small state machine. Tick starts a fetch when the state is
 * Waiting, Accept takes over the ad set and ends at Completed, and FetchLater tries again when the
 * request failed, no ad set came or its cap is reached. Init has to come first, as it names the
 * site and sets Waiting.
 */
#include "app/promo/MoreGameGroup.h"

#include "app/promo/MoreGameManager.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"

void MoreGameGroup::Init(std::string siteName) {
    mSiteName = std::move(siteName);
    state = MoreGameState::Waiting;
}

std::string MoreGameGroup::playTimesKey() const {
    // The count belongs to a numbered window: with a duration of 3600, the times 7200 to 10799
    // share number 2, and at 10800 a new key takes over.
    return fmt::format("mg_{}_{}", adsetId, GameFramework::DateTimeManager::nowTime() / frequencyDuration);
}

int MoreGameGroup::playTimes() const {
    return Settings::GetInt(playTimesKey());
}

void MoreGameGroup::SetPlayTimes(int times) const {
    Settings::SetInt(playTimesKey(), times);
    Settings::Save();
}

void MoreGameGroup::Tick() {
    if (state != MoreGameState::Waiting)
        return;
    state = MoreGameState::Processing;
    mNextFetchDelay = kFirstRetrySeconds;
    StartRoutine(Fetch());
}

Routine MoreGameGroup::Fetch() {
    WebRequest request = MoreGameManager::Request(MoreGameManager::c_ApiAdList, {{"site", mSiteName}});
    co_await MoreGameManager::Instance().Send(request);
    if (request.HasSucceeded())
        Accept(request.Reply());
    else
        FetchLater();
}

// A server that talks nonsense is not asked again.
void MoreGameGroup::Accept(std::string_view reply) {
    try {
        const std::optional<MoreGameAdSet> adSet = ReadAdListReply(reply);
        // Copied before canPlay is asked, which reads the new identifier and limits.
        if (adSet)
            MoreGameAdSet::operator=(*adSet);
        if (adSet && canPlay())
            state = MoreGameState::Completed;
        else
            FetchLater();
    } catch (const Failure& failure) {
        // The state stays Processing, so Tick starts no further fetch.
        Log::Warning("The promo site \"{}\" is given up: {}", mSiteName, failure.what());
    }
}

void MoreGameGroup::FetchLater() {
    CallAfter(mNextFetchDelay, [this] { StartRoutine(Fetch()); });
    mNextFetchDelay *= 2;
}
