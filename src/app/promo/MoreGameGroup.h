#pragma once

#include "app/promo/MoreGameReplies.h"
#include "engine/scene/Behaviour.h"

enum class MoreGameState {
    None,
    // A fetch is due.
    Waiting,
    // Fetching, or waiting to try again.
    Processing,
    Completed,
    Displaying,
};

// One site of the promo server. It keeps an ad set ready for a view, and fetches the next when that view has closed.
class MoreGameGroup : public Behaviour, public MoreGameAdSet {
public:
    MoreGameState state = MoreGameState::None;

    void Init(std::string siteName);
    const std::string& SiteName() const { return mSiteName; }

    // The displays of this ad set within the running window of its frequency cap.
    int playTimes() const;
    void SetPlayTimes(int times) const;
    bool canPlay() const { return playTimes() < frequencyLimit; }

    void Tick() override;

private:
    static constexpr float kFirstRetrySeconds = 2;

    std::string playTimesKey() const;
    Routine Fetch();
    void Accept(std::string_view reply);
    void FetchLater();

    std::string mSiteName;
    float mNextFetchDelay = kFirstRetrySeconds;
};
