// The heroine's save file: {"SkinColor": 1, "DressUpArray": [{"DressUpKey": "dress_tulip"}, ...]}

#include "character/CharacterUi.h"

#include "data/GlobalDefinition.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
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
    if (const std::optional<Json> saved = GameUtils::LoadJson(SaveFolder() + kFileName))
        Serialize(*saved);
    else
        FinalDefault();
}

void CharacterUi::Serialize(const Json& saved) {
    if (!saved.contains(kSkin) || !saved.contains(kPieces)) {
        FinalDefault();
        LogMissingData();
        return;
    }

    const Json& skin = saved[kSkin];
    const bool isSkinSound = skin.is_number_integer() && IsSkin(skin.get<std::int64_t>());
    SetSkinColor(isSkinSound ? skin.get<int>() : GlobalDefinition::characterSkinColorIndex);

    ClearDressUp(false);
    if (!WearSavedPieces(saved[kPieces])) {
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
        if (!entry.contains(kPieceKey) || !entry[kPieceKey].is_string())
            return false;
        const auto key = entry[kPieceKey].get<std::string>();
        if (const Piece piece = DressUpTemplate::Tem(key)) {
            Wear(EnumName(piece->DressUpType), piece);
        } else {
            Log::Error("Character Json has no {}", key);
            isAnyUnknown = true;
        }
    }
    if (isAnyUnknown)
        FinalDefault();
    return true;
}

Json CharacterUi::ToJson() const {
    Json pieces = Json::array();
    for (const auto& [type, piece] : mDressUpTemplateMap)
        pieces.push_back({{kPieceKey, piece->key}});
    return {{kSkin, mSkinColorIndex}, {kPieces, pieces}};
}
