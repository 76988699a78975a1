/*
 * Checks in which order listeners hear an event, and what happens when the list of listeners
 * changes or a listener fails during a walk. Listen creates a listener and registers it for
 * "Rain", and each listener writes its letter and the event's text into the shared mNotes, which
 * the tests compare.
 */
#include "framework/core/EventManager.h"
#include "framework/FrameworkTest.h"

using namespace GameFramework;
using testing::ElementsAre;

namespace {

class EventManagerTest : public FrameworkTest {
protected:
    struct Listener : Object {
        void Hear(const Args* args) {
            *notes += fmt::format("{}{} ", name, args ? args->Get<std::string>(0) : "");
            // Runs for each listener, though only one test sets it: calling an unset Callback does
            // nothing.
            then();
        }
        GameEventHandler Ear() { return {this, &Listener::Hear}; }

        std::string* notes;
        char name;
        Callback then;
    };

    Listener& Listen(char name) {
        Listener& listener = *(mListeners[name] = std::make_unique<Listener>());
        listener.notes = &mNotes;
        listener.name = name;
        mBus.AddEvent("Rain", listener.Ear());
        return listener;
    }

    EventManager& mBus = EventManager::Instance();
    std::map<char, std::unique_ptr<Listener>> mListeners;
};

TEST_F(EventManagerTest, RaisingGoesNewestFirstAndTheQueueOldestFirstOneAFrame) {
    Listen('a');
    // Listen has already registered b, so this second registration is refused with an error and b
    // is heard once per event.
    mBus.AddEvent("Rain", Listen('b').Ear());
    EXPECT_THAT(TakeErrors(), ElementsAre("事件Rain的回调被添加了两次"));
    mBus.OnEvent("Rain");
    mBus.OnEvent("rain");
    mBus.OnEvent("Rain", {"!"});
    EXPECT_EQ(TakeNotes(), "b a b! a! ");

    // Queued events wait for a frame and go one a frame, oldest listener first, while OnEvent
    // calls the newest first and at once.
    mBus.QueueEvnet("Rain", Args{"1"});
    mBus.QueueEvnet("Rain");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "a1 b1 ");
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "a b ");
}

TEST_F(EventManagerTest, ChangesDuringAWalkRepeatNobodyAndSkipNobodyWhoIsLeft) {
    Listener& a = Listen('a');
    Listen('b');
    Listen('c');
    Listener& d = Listen('d');
    Listen('e');
    d.then = [&] {
        mBus.RemoveEvent("Rain", a.Ear());
        mBus.RemoveEvent("Rain", d.Ear());
        // Listener c is destroyed without being removed from the bus, which must then pass over
        // it. Listener f joins during the walk and is first heard at the next event.
        mListeners.erase('c');
        Listen('f');
    };
    mBus.OnEvent("Rain");
    EXPECT_EQ(TakeNotes(), "e d b ");
    mBus.OnEvent("Rain");
    EXPECT_EQ(TakeNotes(), "f e b ");
}

TEST_F(EventManagerTest, AFailureEndsTheWalkAndReachesTheCaller) {
    Listen('a');
    Listen('b');
    // The argument is a number, so reading it as text throws before anything is noted.
    EXPECT_THROW(mBus.OnEvent("Rain", {7}), Failure);
    EXPECT_EQ(mNotes, "");
}

} // namespace
