// The heroine's save file: {"SkinColor": 1, "DressUpArray": [{"DressUpKey": "dress_tulip"}, ...]}

#include "character/CharacterUi.h"

#include "data/GlobalDefinition.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kFileName = "character.txt";
constexpr auto kSkin = "SkinColor";
constexpr auto kPieces = "DressUpArray";
constexpr auto kPieceKey = "DressUpKey";

std::string SaveFolder() {
    return App::DataFolder().string() + "/CharacterData/";
}

void LogMissingData() {
    Log::Error("Character Json is missing data");
}

// Negative, as no skin is, for anything but a whole number.
std::int64_t SkinIn(const Json& saved) {
    return saved.contains(kSkin) && saved[kSkin].is_number_integer() ? saved[kSkin].get<std::int64_t>() : -1;
}

bool NamesPiece(const Json& entry) {
    // The key is looked for first, because a const Json must not be indexed with a missing one. An
    // entry that is no object contains nothing, so it fails here too.
    return entry.contains(kPieceKey) && entry[kPieceKey].is_string();
}

bool AreAllKnown(const Json& pieces) {
    const auto isKnown = [](const Json& entry) {
        return NamesPiece(entry) && DressUpTemplate::Tem(entry[kPieceKey].get<std::string>());
    };
    // An empty list passes: a figure saved with nothing on is not damaged.
    return pieces.is_array() && std::all_of(pieces.begin(), pieces.end(), isKnown);
}

} // namespace

Ref<CharacterUi> GlobalDefinition::LoadCharacter(Ref<Node> parent) {
    const auto character = ZelkUtils::Instantiate("Entities/Blueprints/CharacterUi", parent)->Get<CharacterUi>();
    character->WearSavedOutfit();
    return character;
}

Json GlobalDefinition::SaveCharacter(Ref<CharacterUi> character) {
    Json saved = character->ToJson();
    GameUtils::SaveJson(saved, SaveFolder(), kFileName);
    return saved;
}

void CharacterUi::WearSavedOutfit() {
    const std::optional<Json> saved = GameUtils::LoadJson(SaveFolder() + kFileName);
    if (!saved)
        return FinalDefault();
    // SaveCharacter writes to this same path, so a file that cannot be worn just as it stands is
    // copied before the next save replaces it.
    if (!IsSkin(SkinIn(*saved)) || !AreAllKnown(saved->value(kPieces, Json())))
        Files::SetCopyAside(SaveFolder() + kFileName);
    Serialize(*saved);
}

void CharacterUi::Serialize(const Json& saved) {
    // Nothing is taken off in this case; the defaults only fill what is free.
    if (!saved.contains(kSkin) || !saved.contains(kPieces)) {
        FinalDefault();
        LogMissingData();
        return;
    }

    const std::int64_t skin = SkinIn(saved);
    // The test comes before the cast, so a huge number cannot wrap round into a valid index.
    SetSkinColor(IsSkin(skin) ? static_cast<int>(skin) : GlobalDefinition::characterSkinColorIndex);

    // No defaults yet: Wear takes nothing off, so they would stay on beneath the saved pieces.
    ClearDressUp(false);
    if (!WearSavedPieces(saved[kPieces])) {
        // Pieces before the damaged entry are already on, so she is undressed again and gets the
        // defaults alone.
        ClearDressUp(true);
        LogMissingData();
    }
}

// False when the list is damaged. A piece that the game no longer has leaves its place to a default.
bool CharacterUi::WearSavedPieces(const Json& pieces) {
    if (!pieces.is_array())
        return false;
    bool isAnyUnknown = false;
    for (const Json& entry : pieces) {
        if (!NamesPiece(entry))
            return false;
        const auto key = entry[kPieceKey].get<std::string>();
        if (const Piece piece = DressUpTemplate::Tem(key)) {
            Wear(EnumName(piece->DressUpType), piece);
        } else {
            Log::Error("Character Json has no {}", key);
            isAnyUnknown = true;
        }
    }
    // When every piece is known no default is added, and a type that was saved empty stays empty.
    if (isAnyUnknown)
        FinalDefault();
    return true;
}

Json CharacterUi::ToJson() const {
    // Made an array at once, so that an empty outfit is written as [] and not as null, which
    // WearSavedPieces would refuse.
    Json pieces = Json::array();
    // The map is sorted by type name, so pieces are saved, and later worn, in that order and not
    // in the order she put them on.
    for (const auto& [type, piece] : mDressUpTemplateMap)
        pieces.push_back({{kPieceKey, piece->key}});
    return {{kSkin, mSkinColorIndex}, {kPieces, pieces}};
}
