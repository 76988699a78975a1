/*
 * Checks that a Ref notices the death of its object and that a Delegate calls its handlers in
 * order, skips those whose object has died and survives being changed during a call. Listeners
 * leave their letter in a shared string, which therefore shows who ran and in what order.
 */
#include "engine/core/objects/Delegate.h"
#include "engine/core/errors/Failure.h"

#include <gmock/gmock.h>

namespace {

struct Listener : Object {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Hear() { heard += letter; }
    char Say() { return letter; }

    std::string& heard;
    char letter;
};

TEST(Ref, StaysEmptyWhenAnotherObjectTakesThePlace) {
    std::string heard;
    std::optional<Listener> place(std::in_place, heard, 'a');
    const Ref<Listener> ref = *place;
    EXPECT_EQ(ref->letter, 'a');

    // Destroys the first listener and builds another at the same address, so the address alone
    // cannot tell them apart.
    place.emplace(heard, 'b');
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Hear(), Failure);
}

TEST(Delegate, RunsInOrderAndRemovesByObjectAndMethod) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Delegate<void()> event;
    event += {&a, &Listener::Hear};
    event += [&] { heard += '-'; };
    event += {&b, &Listener::Hear};
    event();
    event -= {&a, &Listener::Hear};
    event();
    // The first call adds "a-b", the second, without a, "-b".
    EXPECT_EQ(heard, "a-b-b");
}

TEST(Delegate, TheLastLivingHandlerAnswers) {
    std::string heard;
    Listener a(heard, 'a');
    std::optional<Listener> b(std::in_place, heard, 'b');
    Delegate<char()> question;
    // With no handler the answer is a zero value.
    EXPECT_EQ(question(), 0);
    question += {&a, &Listener::Say};
    // The lambda is tied to b and goes when b does.
    question += {&*b, [] { return 'b'; }};
    EXPECT_EQ(question(), 'b');

    b.reset();
    EXPECT_EQ(question(), 'a');
    EXPECT_EQ(question.Count(), 1u);
}

TEST(Delegate, ACallRunsOverTheListAsItWas) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    auto event = std::make_unique<Delegate<void()>>();
    *event += [&] {
        *event -= {&a, &Listener::Hear};
        *event += {&b, &Listener::Hear};
        event.reset();
    };
    *event += {&a, &Listener::Hear};
    (*event)();
    // The first handler removes a, adds b and destroys the delegate itself, yet the running call
    // still reaches a and not b.
    EXPECT_EQ(heard, "a");
}

} // namespace
