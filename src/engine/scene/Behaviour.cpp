/*
 * Carries a behaviour through creation, running and its end. SetEnabled and End both lead to
 * FollowActivity, which compares the state that should be with the one noted and makes the calls
 * that are due. Messages reach the handlers that Answer has stored by name.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/errors/Failure.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>

void Behaviour::SetEnabled(bool isEnabled) {
    mIsEnabled = isEnabled;
    // In the constructor there is no node yet, so the flag is just noted.
    if (mNode)
        FollowActivity();
}

void Behaviour::Destroy() {
    World::AtEndOfFrame({this, &Behaviour::DestroyNow});
}

void Behaviour::DestroyNow() {
    if (mIsEnding)
        return;
    End();
    Expire();
    // This comes last, because the node owns the behaviour.
    mNode->Release(*this);
}

bool Behaviour::Answers(std::string_view message) const {
    return std::ranges::find(mReplies, message, &Reply::message) != mReplies.end();
}

void Behaviour::Answer(std::string message, Handler<void(std::string_view)> handler) {
    mReplies.push_back({std::move(message), std::move(handler)});
}

void Behaviour::Answer(std::string message, Callback handler) {
    Answer(std::move(message), [handler](std::string_view) { handler(); });
}

bool Behaviour::Receive(std::string_view message, std::string_view argument) {
    const auto reply = std::ranges::find(mReplies, message, &Reply::message);
    if (reply == mReplies.end())
        return false;
    Guarded([&] { reply->handler(argument); });
    return true;
}

// Any of the calls may switch the node or the behaviour again, so each step looks at the state as it is by then.
void Behaviour::FollowActivity() {
    // mIsEnabled is not asked here, so a disabled behaviour is created too.
    if (!mIsCreated && !mIsEnding && mNode->IsActiveInTree()) {
        mIsCreated = true;
        Guarded([this] { OnCreated(); });
    }
    const bool shouldRun = mIsEnabled && !mIsEnding && mNode->IsActiveInTree();
    // The new state is stored before the calls, so a nested FollowActivity does not repeat them.
    if (std::exchange(mIsRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        World::Enlist(*this);
    Guarded([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Behaviour::End() {
    if (std::exchange(mIsEnding, true))
        return;
    // With mIsEnding set this can only switch off, so OnDisabled comes before OnDestroyed.
    FollowActivity();
    if (mIsCreated)
        Guarded([this] { OnDestroyed(); });
}
