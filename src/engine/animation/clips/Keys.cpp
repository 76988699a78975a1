/*
 * Turns key text into an ordered list of keys and samples that list at a given time. Parse gives
 * up on the whole text at the first bad part, so sampling can count on at least one key and on
 * times that never go down. At and InLoopAt pick the two keys around a time and leave the mixing
 * to Between.
 */
#include "engine/animation/clips/Keys.h"

#include "engine/resources/Values.h"

#include <algorithm>

std::optional<Keys> Keys::Parse(std::string_view text, const Spelling& spelling) {
    const std::vector<std::string> parts = Split(Trim(text), ";");
    const bool hasTimes = text.find(':') != std::string_view::npos;
    if (parts.empty() || (!hasTimes && parts.size() > 1 && spelling.length <= 0))
        return std::nullopt;

    Keys keys;
    for (std::string_view part : parts) {
        Key key{.ease = spelling.ease};
        if (hasTimes) {
            const std::size_t colon = part.find(':');
            if (colon == std::string_view::npos || !ParseTiming(part.substr(0, colon), key))
                return std::nullopt;
            part.remove_prefix(colon + 1);
        } else if (!keys.mKeys.empty()) {
            // The first key stays at 0 and the last lands on the full length: three values over 2
            // seconds fall at 0, 1 and 2.
            key.time = spelling.length * (static_cast<float>(keys.mKeys.size()) / static_cast<float>(parts.size() - 1));
        }
        const float earliest = keys.mKeys.empty() ? 0 : keys.EndTime();
        if (key.time < earliest || !spelling.parseValue(Trim(part), key.value))
            return std::nullopt;
        keys.mKeys.push_back(key);
    }
    return keys;
}

bool Keys::ParseTiming(std::string_view text, Key& key) {
    const std::vector<std::string> words = Split(Trim(text), " ");
    if (words.empty() || words.size() > 2 || !ParseValue(words[0], key.time))
        return false;
    if (words.size() == 1)
        return true;
    if (words[1] == "step") {
        key.ease.reset();
        return true;
    }
    // A value that can only jump, such as a picture, takes no ease.
    return key.ease && ParseValue(words[1], *key.ease);
}

Vec4 Keys::At(float time) const {
    // The first key strictly later than the time. Where keys share a time the last of them wins,
    // and the division below never meets a span of zero.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == mKeys.end())
        return previous.value;
    return Between(previous, *next, (time - previous.time) / (next->time - previous.time));
}

Vec4 Keys::InLoopAt(float time, float length) const {
    const Key& first = mKeys.front();
    const Key& last = mKeys.back();
    // The stretch from the last key over the end of the round to the first key. With a length of 2
    // and keys at 0.5 and 1.5 it is 1, and at time 0.25 three quarters of it have passed.
    const float gap = length - last.time + first.time;
    if (gap <= 0 || (time >= first.time && time <= last.time))
        return At(time);
    const float sinceLast = time > last.time ? time - last.time : time + length - last.time;
    return Between(last, first, sinceLast / gap);
}

Vec4 Keys::Between(const Key& from, const Key& to, float fraction) {
    // The ease belongs to the key being arrived at. Without one the earlier value holds until that
    // key's time.
    return to.ease ? from.value + (to.value - from.value) * Eased(*to.ease, fraction) : from.value;
}
