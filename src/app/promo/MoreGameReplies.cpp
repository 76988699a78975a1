/*
 * Turns the promo server's JSON replies into a list of site names or an ad set. The field readers
 * build on each other: Field finds a member, TextField takes its text, and NumberField and
 * CaptionField work on that text. What cannot be read throws Failure, which ends the whole reply,
 * while an ad list reply that simply has no ad set answers none.
 */
#include "app/promo/MoreGameReplies.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/storage/Json.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace {

// Far more than any honest reply needs. They keep another from flooding the network, stalling the text layout or
// holding the player behind a splash.
constexpr std::size_t kMaxSites = 32;
constexpr std::size_t kMaxCaptionCharacters = 200;
constexpr int kMaxClosableDelay = 60;

Json Parse(std::string_view reply) {
    std::optional<Json> parsed = ParseJson(reply);
    if (!parsed)
        throw Failure("the reply is not JSON");
    return std::move(*parsed);
}

// The answer refers into the object, which must outlive it. A value that is no object has no
// members to find and ends as a missing field.
const Json& Field(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end())
        throw Failure("the reply lacks \"{}\"", name);
    return *found;
}

// The server writes numbers with and without quotes.
std::string TextField(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (!value.is_string() && !value.is_number())
        throw Failure("the reply's \"{}\" is neither a text nor a number", name);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

template <class Number>
Number NumberField(const Json& object, const char* name) {
    // Going by the text lets 12 and "12" read alike, while 1.5, or 3000000000 for an int, is
    // refused.
    const std::optional<Number> number = ParseNumber<Number>(TextField(object, name));
    if (!number)
        throw Failure("the reply's \"{}\" is not a whole number in range", name);
    return *number;
}

// Without the bracket that opens a tag: the server gives words, and has no say in the layout.
std::string CaptionField(const Json& object, const char* name) {
    std::string caption = TextField(object, name);
    // Erased before the cut, so that removed brackets do not count towards the 200 characters.
    std::erase(caption, '<');
    return std::string(Utf8::FirstCharacters(caption, kMaxCaptionCharacters));
}

MoreGameMaterial ReadMaterial(const Json& material) {
    MoreGameMaterial read;
    read.adId = NumberField<std::int64_t>(material, "adId");
    read.videoUrl = TextField(material, "videoUrl");
    read.url = TextField(material, "url");
    read.appid = TextField(material, "appId");
    read.title = CaptionField(material, "title");
    read.description = CaptionField(material, "description");
    return read;
}

MoreGameAdSet ReadAdSet(const Json& data) {
    MoreGameAdSet read;
    read.siteId = NumberField<std::int64_t>(data, "siteId");
    read.adsetId = NumberField<std::int64_t>(data, "adsetId");
    // The letter case of "splash" does not matter; every other format falls back to native.
    const bool isSplash = ToLowerAscii(TextField(data, "adFormat")) == "splash";
    read.adFormat = isSplash ? MoreGameFormat::Splash : MoreGameFormat::Native;
    read.closableDelay = std::min(NumberField<int>(data, "closableDelay"), kMaxClosableDelay);
    // MoreGameGroup::playTimesKey divides by this, so 0 has to become 1. The delay above is
    // bounded from the other side: 90 becomes 60.
    read.frequencyDuration = std::max(NumberField<int>(data, "frequencyDuration"), 1);
    read.frequencyLimit = NumberField<int>(data, "frequencyLimit");
    read.material = ReadMaterial(Field(data, "material"));
    return read;
}

} // namespace

std::vector<std::string> ReadLaunchReply(std::string_view reply) {
    const Json root = Parse(reply);
    // The server's own message becomes the failure's text, which AcceptLaunch logs without the
    // key.
    if (NumberField<int>(root, "code") != 0)
        throw Failure("{}", TextField(root, "msg"));
    const Json& entries = Field(root, "data");
    if (!entries.is_array() || entries.size() > kMaxSites)
        throw Failure("the reply's \"data\" is not a list of at most {} sites", kMaxSites);
    std::vector<std::string> sites;
    for (const Json& entry : entries)
        sites.push_back(TextField(entry, "site"));
    return sites;
}

std::optional<MoreGameAdSet> ReadAdListReply(std::string_view reply) {
    const Json root = Parse(reply);
    // The code is judged first, so a refusal needs no "data". With code 0 a null there means no ad
    // set, but a missing "data" throws; the group tries again after the first and gives up after
    // the second.
    if (NumberField<int>(root, "code") != 0 || Field(root, "data").is_null())
        return std::nullopt;
    return ReadAdSet(Field(root, "data"));
}
