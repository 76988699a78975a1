// How a piece is shown: its pictures, its pose and its effects.

#include "character/CharacterUi.h"

#include "data/GlobalDefinition.h"
#include "engine/platform/App.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ObjectHelper.h"
#include "framework/utils/UiAtlas.h"

#include <algorithm>

using namespace GameFramework;

namespace {

// The comma lists of a piece run in parallel: entry i of Slot goes with entry i of Sprite. A list
// that is too short throws here with its own text in the message, and entries beyond those asked
// for are ignored.
std::string EntryOf(std::string_view list, std::string_view separator, std::size_t index) {
    const std::vector<std::string> entries = Split(list, separator);
    if (index >= entries.size())
        throw Failure("\"{}\" has no entry {}", list, index);
    return entries[index];
}

// There is a set of positions for each pose, or one for all.
Vec2 PositionOf(std::string_view positionSets, int postIndex, std::size_t slotIndex) {
    // A text without a colon holds one set, which serves every pose. With "a|b:c|d", pose 1 and
    // slot 0 give "c"; with "a|b", slot 0 gives "a" whatever the pose. Once there is a colon, a
    // pose beyond the last set makes EntryOf throw.
    const bool isForAll = Split(positionSets, ":").size() == 1;
    const std::string set = EntryOf(positionSets, ":", isForAll ? 0 : postIndex);
    return GlobalDefinition::Vector3Value(EntryOf(set, "|", slotIndex));
}

// Null means that the file gave no texture, which ShowPictures turns into a refusal of the whole
// piece.
std::shared_ptr<Sprite> LoadPainting(const std::string& name) {
    const auto texture = GameUtils::LoadTexture(App::DataFolder() / "Diy" / (name + ".png"));
    return texture ? Sprite::From(texture, name) : nullptr;
}

std::shared_ptr<Sprite> LoadPicture(const DressUpTemplate& piece, const std::string& name) {
    // Asked before the type, so a painted background is also read from the data folder and not
    // from the resources.
    if (piece.IsDiy)
        return LoadPainting(name);
    if (piece.DressUpType == DressUpType::Bg)
        return Resources::Load<Sprite>("UI/Sprites/Bg/" + name);
    return UiAtlas::GetSprite(UiAtlas::AtlasType::DressUp, name);
}

// The sprite has to be set first, because the native size is taken from it. The scale then applies
// on top: a picture 200 wide at scale 0.5 shows 100 wide.
void ShowAtScale(Image& image, std::shared_ptr<Sprite> sprite, float scale) {
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
    image.GetNode().SetScale(scale);
}

} // namespace

Image& CharacterUi::SlotImage(std::string_view name) const {
    const auto slot = mDressUpImageMap.find(name);
    if (slot == mDressUpImageMap.end())
        throw Failure("{} has no slot \"{}\"", GetNode().Path(), name);
    return *slot->second;
}

// Looks among the nodes and not in mDressUpImageMap, so an effect can hang on a node that is no
// picture slot.
Ref<Node> CharacterUi::EffectSlot(std::string_view name) const {
    const Ref<Node> slot = GetNode().Find(name);
    if (!slot)
        throw Failure("{} has no node \"{}\" for effects", GetNode().Path(), name);
    return slot;
}

// Changes nothing, and answers false, when a painting cannot be read.
bool CharacterUi::ShowPictures(const DressUpTemplate& piece) {
    const std::vector<std::string> slots = Split(piece.Slot, ",");
    std::vector<std::shared_ptr<Sprite>> pictures;
    // Every picture is loaded before the first slot is touched, so a painting that fails cannot
    // leave her half changed.
    for (std::size_t i = 0; i < slots.size(); ++i)
        pictures.push_back(LoadPicture(piece, EntryOf(piece.Sprite, ",", i)));
    if (piece.IsDiy && std::ranges::count(pictures, nullptr) > 0)
        return false;

    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A background that is not painted keeps the size and scale its image already has, and its
        // Scale is not used. A painted one is sized like any other piece.
        if (piece.DressUpType == DressUpType::Bg && !piece.IsDiy)
            SlotImage(slots[i]).SetSprite(pictures[i]);
        else
            ShowAtScale(SlotImage(slots[i]), pictures[i], piece.Scale);
    }
    return true;
}

void CharacterUi::PlaceSlots(std::string_view slots, std::string_view positionSets) {
    std::size_t index = 0;
    for (const std::string& slot : Split(slots, ",")) {
        Image& image = SlotImage(slot);
        // The position is picked by mPostIndex, so it is right only for the pose that is current
        // at the time of the call.
        image.GetNode().SetLocalPosition(PositionOf(positionSets, mPostIndex, index++));
        image.SetEnabled(true);
    }
}

void CharacterUi::EnableSlots(const DressUpTemplate& piece, bool enable) {
    // Slots that belong to the piece's pose are switched along with its own. Without a pose the
    // joined text ends in a comma, as in "a,b,", so this relies on Split giving no empty name, for
    // which SlotImage would throw.
    const std::string poseSlots = piece.PostTemplate ? piece.PostTemplate->Slot : "";
    for (const std::string& slot : Split(piece.Slot + ',' + poseSlots, ","))
        SlotImage(slot).SetEnabled(enable);
}

int CharacterUi::FindPostIndex(std::string_view postKey) {
    const Rows<PostTemplate>& posts = GlobalDefinition::postTemplateList;
    const auto found = std::ranges::find_if(posts, [postKey](const auto& post) { return post->key == postKey; });
    // The row number in the table is also the number of the position set, so reordering the rows
    // means reordering the sets in every Pos. An unknown key counts as pose 0.
    return found == posts.end() ? 0 : static_cast<int>(found - posts.begin());
}

void CharacterUi::TakePost(const PostTemplate& post) {
    std::size_t index = 0;
    for (const std::string& slot : Split(post.Slot, ",")) {
        const std::string picture = EntryOf(post.Sprite, ",", index++);
        ShowAtScale(SlotImage(slot), UiAtlas::GetSprite(UiAtlas::AtlasType::DressUp, picture), 1);
    }
    PlaceSlots(post.Slot, post.Pos);

    const int postIndex = FindPostIndex(post.key);
    // The new index is stored before the loop below, which places pieces by it. If the pose stays
    // the same, the other pieces already stand where they should and are left alone.
    if (std::exchange(mPostIndex, postIndex) == postIndex)
        return;
    // AffectedByPost lists types of pieces, and a type of which she wears nothing is skipped.
    for (const std::string& type : Split(post.AffectedByPost, ","))
        if (const auto worn = mDressUpTemplateMap.find(type); worn != mDressUpTemplateMap.end())
            AffectedByPost(*worn->second);
}

// Lasting effects have positions for each pose too, so they are made anew along with the move. The
// wear effect is not played again.
void CharacterUi::AffectedByPost(const DressUpTemplate& piece) {
    PlaceSlots(piece.Slot, piece.Pos);
    AddPersistentEffect(piece);
}

void CharacterUi::AddEffects(std::string_view blueprints, std::string_view slots, std::string_view positionSets) {
    const std::vector<std::string> paths = Split(blueprints, ",");
    // Path, slot and position share the index i. The slot is looked up before the effect is made,
    // so a missing one throws, while an effect that cannot be made is passed over.
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (const Ref<Node> effect = ZelkUtils::Instantiate(paths[i], EffectSlot(EntryOf(slots, ",", i))))
            effect->SetLocalPosition(PositionOf(positionSets, mPostIndex, i));
}

void CharacterUi::AddWearEffect(const DressUpTemplate& piece) {
    AddEffects(piece.WearEffect, piece.WearEffectSlot, piece.WearEffectPos);
}

void CharacterUi::AddPersistentEffect(const DressUpTemplate& piece) {
    // Clearing first lets this be called again for a piece already worn, as after a change of
    // pose, without a second copy on top of the first.
    RemovePersistentEffect(piece);
    AddEffects(piece.PersistentEffect, piece.PersistentEffectSlot, piece.PersistentEffectPos);
}

void CharacterUi::RemovePersistentEffect(const DressUpTemplate& piece) {
    if (const Ref<Node> slot = PersistentEffectSlot(piece))
        ObjectHelper::DestroyChildObj(slot);
}

// None for a piece without lasting effects.
Ref<Node> CharacterUi::PersistentEffectSlot(const DressUpTemplate& piece) const {
    return piece.PersistentEffect.empty() ? nullptr : EffectSlot(EntryOf(piece.PersistentEffectSlot, ",", 0));
}
