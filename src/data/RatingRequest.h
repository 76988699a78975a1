#pragma once

#include "engine/core/objects/Handler.h"

// A happy moment at which the game asks for a rating: once in its life, whatever the answer.
class RatingRequest {
public:
    // The position is both the setting that remembers the request and its name in the analytics.
    explicit constexpr RatingRequest(const char* position) : mPosition(position) {}

    // Goes on with `then` after the answer, or at once when the player has been asked here before.
    void AskOnce(Callback then = nullptr) const;
    // Runs `otherwise` unless the player accepts now and leaves for the store.
    void AskOnceOr(Callback otherwise) const;

private:
    void Ask(Callback onDeclined, Callback onReported) const;
    bool WasAsked() const;

    const char* mPosition;
};
