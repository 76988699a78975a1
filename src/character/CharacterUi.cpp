// What she wears. How it is shown is in CharacterUiSlots.cpp.

#include "character/CharacterUi.h"

#include "data/GlobalDefinition.h"
#include "engine/core/errors/Log.h"
#include "engine/render/materials/Material.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"

#include <algorithm>

using namespace GameFramework;

namespace {

constexpr auto kWearSound = "2014";

Rows<DressUpTemplate> PiecesOf(std::string_view keys) {
    Rows<DressUpTemplate> pieces;
    for (const std::string& key : Split(keys, ","))
        pieces.push_back(DressUpTemplate::Tem(key));
    return pieces;
}

} // namespace

CharacterUi::CharacterUi() {
    Answer("OnAnimationFinish", Handler<void(std::string_view)>{this, &CharacterUi::OnAnimationFinish});
}

void CharacterUi::OnCreated() {
    for (const Ref<Image>& image : GetNode().GetAllBelow<Image>()) {
        // Slots are found by node name alone. Of two images with the same name only the later one
        // stays in the map.
        mDressUpImageMap[image->GetNode().Name()] = image;
        image->SetEnabled(false);
        image->SetRaycastTarget(false);
    }
    for (const std::string& slot : Split(GlobalDefinition::GetConstantValue("SkinSlotSet"), ",")) {
        // Each slot has its own copy, so that colouring this figure does not change others that
        // use the shared material.
        mSkinColorMap[slot] = UiAtlas::UiMaterial::ChangeHSV()->Copy();
        SlotImage(slot).SetMaterial(mSkinColorMap[slot]);
    }
    // Every kind starts with an entry at zero, because ChangeCharm only changes entries that are
    // there.
    for (int kind = 0; kind < static_cast<int>(CharmEnum::Quantity); ++kind)
        mCharmInfoMap.emplace(EnumName(CharmEnum(kind)), CharmInfo{CharmEnum(kind), 0});
}

void CharacterUi::Wear(std::string_view type, Piece piece) {
    if (!ShowPictures(*piece)) {
        Log::Warning("The painting of {} is lost", piece->key);
        WearDefaultOf(piece->DressUpType);
        return;
    }
    if (piece->PostTemplate)
        TakePost(*piece->PostTemplate);
    PlaceSlots(piece->Slot, piece->Pos);
    AddPersistentEffect(*piece);
    // Writing over an entry does not take back the old piece's charm; TakeOff does that.
    mDressUpTemplateMap[std::string(type)] = piece;
    ChangeCharm(*piece, +1);
}

void CharacterUi::PutOn(std::string_view type, Piece piece, bool isPlayWearEffect, bool checkDefault) {
    // The old picture has to be copied before Wear changes the front one. Later, the new
    // background would fade in over itself.
    if (piece->DressUpType == DressUpType::Bg)
        KeepBackgroundBehind();
    for (const std::string& excluded : Split(piece->Mutex, ","))
        TakeOff(excluded);
    Wear(type, piece);
    // The defaults come after the piece is worn, so that one whose Mutex names the piece's type
    // stays off.
    if (checkDefault)
        FinalDefault();
    PlayAnimation(*piece);
    if (isPlayWearEffect)
        AddWearEffect(*piece);
}

void CharacterUi::TakeOff(std::string_view type) {
    const auto worn = mDressUpTemplateMap.find(type);
    if (worn == mDressUpTemplateMap.end())
        return;
    // Copied out first, since erasing makes the iterator invalid and the piece is still needed for
    // its slots, effects and charm.
    const Piece piece = worn->second;
    mDressUpTemplateMap.erase(worn);
    EnableSlots(*piece, false);
    RemovePersistentEffect(*piece);
    ChangeCharm(*piece, -1);
}

bool CharacterUi::ChangeDressUp(std::string_view dressUpKey, bool isSelected) {
    const Piece piece = DressUpTemplate::Tem(dressUpKey);
    const std::string_view type = EnumName(piece->DressUpType);
    if (!IsDressUpItem(type, dressUpKey)) {
        PutOn(type, piece, true, true);
        SampleSound2D::PlayEffect(kWearSound);
        return true;
    }

    TakeOff(type);
    FinalDefault();
    // Unlike in PutOn, the copy is made after the change: behind is then whatever the front holds
    // once the defaults are back.
    if (piece->DressUpType == DressUpType::Bg)
        KeepBackgroundBehind();
    // A default piece comes straight back, and its tile has just been selected: to the player it was put on.
    if (isSelected) {
        PlayAnimation(*piece);
        AddWearEffect(*piece);
    }
    return false;
}

void CharacterUi::ClearDressUp(bool isFinalDefault) {
    if (mDressUpImageMap.empty())
        return;
    // Goes through a copy, because TakeOff erases from the map itself and would pull the current
    // entry from under the loop.
    for (const auto& [type, piece] : Outfit(mDressUpTemplateMap))
        TakeOff(type);
    if (isFinalDefault)
        FinalDefault();
}

void CharacterUi::FinalDefault() {
    if (mSkinColorIndex == kNoSkin)
        SetSkinColor(GlobalDefinition::characterSkinColorIndex);
    // The test is made anew for each default, so one that was just worn can keep a later one off.
    // If the first is a "Dress" and the second has "Dress" in its Mutex, the second is skipped.
    for (const Piece& piece : DefaultPieces())
        if (!IsAnyWorn(piece->Mutex))
            Wear(EnumName(piece->DressUpType), piece);
}

void CharacterUi::Serialize(const std::string& dressUpKeys) {
    Serialize(PiecesOf(dressUpKeys));
}

void CharacterUi::Serialize(const Rows<DressUpTemplate>& pieces) {
    for (const Piece& piece : pieces)
        Wear(EnumName(piece->DressUpType), piece);
}

bool CharacterUi::IsDressUpItem(std::string_view type, std::string_view dressUpKey) const {
    const auto worn = mDressUpTemplateMap.find(type);
    return worn != mDressUpTemplateMap.end() && worn->second->key == dressUpKey;
}

void CharacterUi::SetDressUpTypeEnable(const std::vector<DressUpType>& types, bool enable) {
    for (const DressUpType type : types) {
        const auto worn = mDressUpTemplateMap.find(EnumName(type));
        if (worn == mDressUpTemplateMap.end())
            continue;
        // Only pictures and effects are switched. The piece keeps its entry and its charm, so a
        // hidden piece still counts as worn and is saved.
        EnableSlots(*worn->second, enable);
        if (const Ref<Node> effects = PersistentEffectSlot(*worn->second))
            effects->SetActive(enable);
    }
}

void CharacterUi::SetSkinColor(int index) {
    if (index == mSkinColorIndex)
        return;
    // Checked before a material is touched, so a refused index leaves the old colour whole.
    if (!IsSkin(index))
        throw Failure("There is no skin colour {}", index);
    // These are the very materials that OnCreated gave to the slots, so changing them is enough to
    // recolour the images.
    for (const auto& [slot, material] : mSkinColorMap)
        material->SetVector("_ChangeHSV", GlobalDefinition::skinChangeHSVArray[index]);
    mSkinColorIndex = index;
}

// Takes the wide type so that a number from the save file can be tested before it is narrowed to
// int.
bool CharacterUi::IsSkin(std::int64_t index) {
    return index >= 0 && index < std::ssize(GlobalDefinition::skinChangeHSVArray);
}

Rows<DressUpTemplate> CharacterUi::DefaultPieces() {
    return PiecesOf(GlobalDefinition::GetConstantValue("DefaultCharacter"));
}

bool CharacterUi::IsAnyWorn(std::string_view types) const {
    return std::ranges::any_of(Split(types, ","),
                               [this](const std::string& type) { return mDressUpTemplateMap.contains(type); });
}

void CharacterUi::WearDefaultOf(DressUpType type) {
    for (const Piece& piece : DefaultPieces())
        if (piece->DressUpType == type && !IsAnyWorn(piece->Mutex))
            Wear(EnumName(type), piece);
}

void CharacterUi::ChangeCharm(const DressUpTemplate& piece, int sign) {
    // Values go by position, in the order of CharmEnum. With "5,0,3" and a sign of -1, kind 0
    // loses 5 and kind 2 loses 3. Kinds beyond the end of the list stay as they are.
    const std::vector<std::string> values = Split(piece.Charm, ",");
    for (auto& [name, charm] : mCharmInfoMap)
        if (const auto kind = static_cast<std::size_t>(charm.charmType); kind < values.size())
            charm.charmValue += sign * GlobalDefinition::IntValue(values[kind]);
}
