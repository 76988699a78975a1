#pragma once

#include "data/items/CharmInfo.h"
#include "data/tables/DressUpTables.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

class Material;

// The paper doll: the heroine and every other dressed figure. It shows rows of DressUpTemplate on the images below it,
// its slots, and wears at most one row of each type. Types go by their names, such as "Hair".
//
// Every image below it is switched off when it is created. A figure without backgrounds needs only the blueprint
// "Entities/Blueprints/Doll" below it.
class CharacterUi : public Behaviour {
public:
    using Piece = Row<DressUpTemplate>;
    using Outfit = std::map<std::string, Piece, std::less<>>;
    using Charms = std::map<std::string, CharmInfo, std::less<>>;

    CharacterUi();

    void OnCreated() override;

    // -- Dressing

    // Only shows the piece: it takes nothing off. A painted piece whose picture is lost gives way to the default one.
    void Wear(std::string_view type, Piece piece);
    // Takes off what the piece excludes, wears it, and plays its animation.
    void PutOn(std::string_view type, Piece piece, bool isPlayWearEffect, bool checkDefault);
    void TakeOff(std::string_view type);
    // Puts the piece on and answers true, or takes it off when it is worn already.
    bool ChangeDressUp(std::string_view dressUpKey, bool isSelected);
    void ClearDressUp(bool isFinalDefault);
    // Gives her the player's skin if she has none, and each default piece that nothing worn stands in the way of.
    void FinalDefault();

    // Both wear the pieces in turn, over what is worn. Keys stand between commas.
    void Serialize(const std::string& dressUpKeys);
    void Serialize(const Rows<DressUpTemplate>& pieces);

    bool IsDressUpItem(std::string_view type, std::string_view dressUpKey) const;
    const Outfit& dressUpTemplateMap() const { return mDressUpTemplateMap; }
    const Charms& GetCharmInfoMap() const { return mCharmInfoMap; }
    // Shows or hides worn pieces without taking them off.
    void SetDressUpTypeEnable(const std::vector<DressUpType>& types, bool enable);

    // An index of GlobalDefinition::skinChangeHSVArray; any other is a Failure.
    void SetSkinColor(int index);
    int GetSkinColorIndex() const { return mSkinColorIndex; }

    // -- The save file

    // Dresses a bare figure as the player left her. Defaults stand in for whatever is missing or damaged.
    void WearSavedOutfit();
    void Serialize(const nlohmann::ordered_json& saved);
    nlohmann::ordered_json ToJson() const;

    // -- Motion

    // The one action is "idle", her hovering.
    void PlayAction(std::string_view action);
    void StopAction(std::string_view action);
    // Makes room for the wardrobe's panel, and fills the screen again.
    void MoveIn();
    void MoveOut();

private:
    static constexpr int kNoSkin = -1;

    static bool IsSkin(std::int64_t index);
    static Rows<DressUpTemplate> DefaultPieces();
    static int FindPostIndex(std::string_view postKey);

    bool IsAnyWorn(std::string_view types) const;
    void WearDefaultOf(DressUpType type);
    bool WearSavedPieces(const nlohmann::ordered_json& pieces);
    void ChangeCharm(const DressUpTemplate& piece, int sign);

    Image& SlotImage(std::string_view name) const;
    Ref<Node> EffectSlot(std::string_view name) const;
    bool ShowPictures(const DressUpTemplate& piece);
    void PlaceSlots(std::string_view slots, std::string_view positionSets);
    void EnableSlots(const DressUpTemplate& piece, bool enable);
    void TakePost(const PostTemplate& post);
    void AffectedByPost(const DressUpTemplate& piece);

    void AddEffects(std::string_view blueprints, std::string_view slots, std::string_view positionSets);
    void AddWearEffect(const DressUpTemplate& piece);
    void AddPersistentEffect(const DressUpTemplate& piece);
    void RemovePersistentEffect(const DressUpTemplate& piece);
    Ref<Node> PersistentEffectSlot(const DressUpTemplate& piece) const;

    void KeepBackgroundBehind();
    void PlayAnimation(const DressUpTemplate& piece);
    void OnAnimationFinish(std::string_view triggerName);
    void MoveTo(float y, float scale);

    StringMap<Ref<Image>> mDressUpImageMap;
    Outfit mDressUpTemplateMap;
    StringMap<std::shared_ptr<Material>> mSkinColorMap;
    Charms mCharmInfoMap;
    int mPostIndex = 0;
    int mSkinColorIndex = kNoSkin;

    Binding<Node> ccCharacterRoot{this, "CharacterRoot"};
    Binding<Node> ccImportantNode{this, "ImportantNode", Presence::Optional};
    Binding<Image> ccBgFront_Image{this, "BgFront", Presence::Optional};
    Binding<Image> ccBgBehind_Image{this, "BgBehind", Presence::Optional};
};
