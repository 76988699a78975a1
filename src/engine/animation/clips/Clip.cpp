#include "engine/animation/clips/Clip.h"

#include "engine/render/pictures/Sprite.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

template <class T>
std::size_t Enter(std::vector<T>& list, const T& item) {
    const auto index = static_cast<std::size_t>(std::ranges::find(list, item) - list.begin());
    if (index == list.size())
        list.push_back(item);
    return index;
}

class ClipReader {
public:
    ClipReader(const Clip::Wording& wording, Channels& channels) : mWording(wording), mChannels(channels) {}

    Clip Read(Attributes& in) {
        in.Require("name", mClip.name);
        in.Read("ease", mEase);
        if (in.Read("length", mGivenLength) && *mGivenLength < 0) {
            in.Report("a length cannot be negative");
            mGivenLength.reset();
        }
        mClip.length = mGivenLength.value_or(0);
        in.ReadChildren("key", [this](Attributes& key) { ReadKey(key); });
        in.ReadChildren("event", [this](Attributes& event) { ReadEvent(event); });
        for (Clip::Event& event : mClip.events)
            event.time = std::min(event.time, mClip.length);
        std::ranges::stable_sort(mClip.events, {}, &Clip::Event::time);
        return std::move(mClip);
    }

private:
    void ReadKey(Attributes& in) {
        std::vector<std::string> targets{""};
        float stagger = 0;
        Ease ease = mEase;
        in.Read(mWording.target, targets);
        in.Read("stagger", stagger);
        in.Read("ease", ease);

        const std::pair<std::string_view, Property> properties[] = {{"pos", Property::Position},
                                                                    {"offset", Property::Offset},
                                                                    {"rotation", Property::Rotation},
                                                                    {"scale", Property::Scale},
                                                                    {"color", Property::Color},
                                                                    {"alpha", Property::Alpha},
                                                                    {mWording.picture, Property::Picture},
                                                                    {"active", Property::Active}};
        for (const auto& [attribute, property] : properties) {
            const std::optional<Keys> keys = ReadKeys(in, attribute, property, ease);
            for (std::size_t i = 0; keys && i < targets.size(); ++i) {
                const float delay = stagger * static_cast<float>(i);
                mClip.tracks.push_back(
                    {Enter(mChannels.list, {targets[i], property}), *keys, delay, in.Source().origin});
                // A loop of a given length carries its staggered keys over into the next round.
                Reach(keys->EndTime() + (mGivenLength ? 0 : delay), in);
            }
        }
    }

    std::optional<Keys> ReadKeys(Attributes& in, std::string_view attribute, Property property, Ease ease) {
        std::string text;
        if (!in.Read(attribute, text))
            return std::nullopt;
        Keys::Spelling spelling{[&](std::string_view word, Vec4& value) { return Parse(word, property, value); }, ease,
                                mGivenLength.value_or(0)};
        if (Channel{{}, property}.Jumps())
            spelling.ease.reset();
        std::optional<Keys> keys = Keys::Parse(text, spelling);
        if (!keys)
            in.Report(fmt::format("the keys {}=\"{}\" are malformed, out of order, without times in a clip without a "
                                  "length, or name a missing picture",
                                  attribute, text));
        return keys;
    }

    bool Parse(std::string_view text, Property property, Vec4& value) {
        switch (property) {
        case Property::Position:
        case Property::Offset:
        case Property::Scale: return ParseAs<Vec2>(text, [&](Vec2 pair) { value = Vec4(pair, 0, 0); });
        case Property::Rotation:
        case Property::Alpha: return ParseValue(text, value.x);
        case Property::Color:
            // Alpha has keys of its own.
            return ParseAs<Color>(text, [&](Color c) { value = {c.r, c.g, c.b, c.a}; }) && value.a == 1;
        case Property::Active: return ParseAs<bool>(text, [&](bool isActive) { value.x = isActive; });
        case Property::Picture: return ParsePicture(text, value);
        }
        return false;
    }

    template <class T, class Store>
    static bool ParseAs(std::string_view text, Store store) {
        T value{};
        const bool isUnderstood = ParseValue(text, value);
        store(value);
        return isUnderstood;
    }

    bool ParsePicture(std::string_view name, Vec4& value) {
        if (!Sprite::Exists(name))
            return false;
        value.x = static_cast<float>(Enter(mChannels.pictures, Sprite::Named(name)));
        return true;
    }

    void ReadEvent(Attributes& in) {
        Clip::Event event;
        event.origin = in.Source().origin;
        event.time = std::numeric_limits<float>::max();
        if (in.Read("at", event.time))
            Reach(event.time, in);
        in.Read("argument", event.argument);
        if (in.Require("call", event.call))
            mClip.events.push_back(std::move(event));
    }

    void Reach(float time, const Attributes& in) {
        if (time < 0 || (mGivenLength && time > *mGivenLength))
            in.Report(fmt::format("the time {} lies outside \"{}\"", time, mClip.name));
        else
            mClip.length = std::max(mClip.length, time);
    }

    const Clip::Wording& mWording;
    Channels& mChannels;
    Clip mClip;
    Ease mEase = Ease::Linear;
    std::optional<float> mGivenLength;
};

} // namespace

Clip Clip::Read(Attributes& in, const Wording& wording, Channels& channels) {
    return ClipReader(wording, channels).Read(in);
}

void Clip::CheckEvents(const Node& node) const {
    for (const Event& event : events)
        if (std::ranges::none_of(node.Behaviours(), [&](const auto& it) { return it->Answers(event.call); }))
            event.origin.Report(fmt::format("nothing on \"{}\" answers \"{}\"", node.Path(), event.call));
}
