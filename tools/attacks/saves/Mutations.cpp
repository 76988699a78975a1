/*
 * Spoils data at two depths. MutateBytes breaks the bytes themselves, while SpoilJson and
 * SpoilSettings keep the container readable and replace single values through Spoilt, so that the
 * damage gets past the parser. The PNG functions do the same for pictures, by mending the
 * checksums after a change. All chance comes from the caller's stream, so the same stream state
 * gives the same damage.
 */
#include "attacks/saves/Mutations.h"

#include "attacks/saves/Round.h"
#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "engine/storage/SettingsDatabase.h"

#include <arpa/inet.h>
#include <zlib.h>

#include <climits>
#include <cstring>

namespace {

// Kept as text, so that one list serves bare and quoted numbers. Some fit an int and others
// overflow it: 4294967297 cut to 32 bits would be 1.
constexpr const char* kAbsurdNumbers[] = {"-1000",      "2147483647",          "-2147483648",          "2147483646",
                                          "4294967297", "9223372036854775807", "-9223372036854775808", "1e300",
                                          "-1e300",     "18446744073709551615"};
constexpr const char* kOddValues[] = {
    "null", "true", "-1", "0",     "1",         "2",     "7",      "999",
    "0.5",  "[]",   "{}", "[[0]]", R"({"":0})", R"("")", R"("@")", R"("../\u0000{}")"};

std::string NumberText(const Json& value) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    return ParseNumber<double>(text) ? text : "";
}

// AbsurdNumbers leaves what is no number as it is. WrongTypes draws again until the type differs,
// which ends because the odd values are of several types. All numbers share one type name, so 7 in
// place of 0.5 does not count as a wrong type.
Json Spoilt(const Json& value, Spoil spoil, RandomStream& chance) {
    if (spoil != Spoil::WrongTypes && !NumberText(value).empty() &&
        (spoil == Spoil::AbsurdNumbers || chance.Bits() % 2)) {
        const char* const number = AnyOf(kAbsurdNumbers, chance);
        // A quoted number stays quoted, so only its size is absurd and not its type.
        return value.is_string() ? Json(number) : Json::parse(number);
    }
    if (spoil == Spoil::AbsurdNumbers)
        return value;
    const Json odd = Json::parse(AnyOf(kOddValues, chance));
    const bool isSameType = std::string_view(odd.type_name()) == value.type_name();
    return spoil == Spoil::WrongTypes && isSameType ? Spoilt(value, spoil, chance) : odd;
}

void CollectValues(Json& value, std::vector<Json*>& values) {
    // Only leaves are collected, so an empty list or object adds nothing. The pointers lead into
    // the tree, and stay good while leaves are replaced and no container grows or shrinks.
    if (!value.is_structured())
        return values.push_back(&value);
    for (Json& member : value)
        CollectValues(member, values);
}

std::uint32_t NumberAt(const std::string& bytes, std::size_t at) {
    std::uint32_t number = 0;
    std::memcpy(&number, &bytes[at], sizeof number);
    return ntohl(number);
}

void PutNumber(std::string& bytes, std::size_t at, std::uint32_t number) {
    number = htonl(number);
    std::memcpy(&bytes[at], &number, sizeof number);
}

} // namespace

std::string RandomBytes(int count, RandomStream& chance) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(chance.Bits()); });
    return bytes;
}

std::string MutateBytes(std::string bytes, RandomStream& chance) {
    constexpr int kMostMutations = 4, kLongestRun = 16, kHeaderBytes = 128;
    // Range leaves out its upper end, so left starts at 0 to 3 and one to four mutations are made.
    // An erasure can use up all the bytes, and the loop then stops before it asks for a place in
    // nothing.
    for (int left = chance.Range(0, kMostMutations); left >= 0 && !bytes.empty(); --left) {
        const int size = static_cast<int>(bytes.size());
        // A quarter of the places are drawn from the first 128 bytes, so that headers are hit in
        // long files too.
        const int at = chance.Range(0, chance.Bits() % 4 == 0 ? std::min(size, kHeaderBytes) : size);
        const int run = chance.Range(1, kLongestRun);
        // Five of the eight outcomes flip a single bit. Erasing stops at the end of the bytes, but
        // replacing there still puts in the whole run and so can lengthen them.
        switch (chance.Range(0, 8)) {
        case 0: bytes.erase(at, run); break;
        case 1: bytes.insert(at, bytes.substr(chance.Range(0, size), run)); break;
        case 2: bytes.replace(at, run, RandomBytes(run, chance)); break;
        default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << chance.Range(0, CHAR_BIT));
        }
    }
    return bytes;
}

std::string SpoilJson(const std::string& text, Spoil spoil, float share, RandomStream& chance) {
    Json tree = ParseJson(text).value();
    std::vector<Json*> values;
    CollectValues(tree, values);
    // A value from elsewhere in the file is of the right kind for some place, which takes it further into a loader.
    for (Json* value : values)
        if (chance.Value() <= share)
            *value = spoil == Spoil::AnyOddValue && chance.Bits() % 3 == 0 ? Json(*AnyOf(values, chance))
                                                                           : Spoilt(*value, spoil, chance);
    return tree.dump();
}

void SpoilSettings(const std::filesystem::path& file, Spoil spoil, float share, RandomStream& chance) {
    SettingsDatabase database(file);
    SettingValues values = database.ReadAll().values;
    SettingKeys keys;
    for (auto& [key, value] : values) {
        if (chance.Value() > share)
            continue;
        // A setting holds an int, a float or a text. What fits none of the numbers is stored as
        // its JSON text: null becomes the text "null", and 4294967297 its digits.
        const Json spoilt = Spoilt(std::visit([](const auto& held) { return Json(held); }, value), spoil, chance);
        if (FitsInt(spoilt))
            value = spoilt.get<int>();
        else if (spoilt.is_number_float())
            value = static_cast<float>(spoilt.get<double>());
        else
            value = spoilt.is_string() ? spoilt.get<std::string>() : spoilt.dump();
        keys.insert(key);
    }
    database.Write({.keys = keys, .values = values, .unwritten = {}, .written = {}});
}

// After the signature, each chunk is a length, a type, that many bytes, and the checksum of type and bytes.
std::string MendChecksums(std::string png) {
    constexpr std::size_t kSignature = 8, kField = 4;
    // A first chunk with 13 bytes of data starts at 8: covered is 4 + 13 = 17, the checksum is at
    // 8 + 4 + 17 = 29, and the next chunk at 33.
    for (std::size_t at = kSignature; at + 3 * kField <= png.size();) {
        const std::size_t covered = kField + NumberAt(png, at);
        const std::size_t checksumAt = at + kField + covered;
        // A length that points past the end leaves nowhere to put a checksum, so the rest stays as
        // it is.
        if (checksumAt + kField > png.size())
            break;
        PutNumber(png, checksumAt, crc32_z(0, reinterpret_cast<const Bytef*>(&png[at + kField]), covered));
        at = checksumAt + kField;
    }
    return png;
}

std::string WithAbsurdSize(std::string png, RandomStream& chance) {
    // The width follows the signature's 8 bytes, a length of 4 and a type of 4. The picture needs
    // at least 24 bytes, since PutNumber checks no bounds.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    constexpr std::uint32_t kSides[] = {0, 8192, 65536, 999'999, INT_MAX, UINT_MAX};
    for (const std::size_t at : {kWidthAt, kHeightAt})
        PutNumber(png, at, AnyOf(kSides, chance));
    return MendChecksums(std::move(png));
}
