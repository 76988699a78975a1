#pragma once

#include "data/tables/reading/Row.h"
#include "engine/core/Math.h"
#include "engine/core/objects/Delegate.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CharacterUi;
class ParticleSystem;
class SkeletonGraphic;
class SpriteAtlas;
struct DiyTemplate;
struct DressUpScrollViewTemplate;
struct PostTemplate;
struct SigninTemplate;
struct Sprite;

namespace GameFramework {
class Args;
}

// What the whole game shares. Its duties are split over the GlobalDefinition*.cpp files.
class GlobalDefinition {
public:
    static constexpr const char* UIBlueprintPath = "UI/Blueprints/";
    // The loading panel of every change of scene after the launch.
    static constexpr const char* LoadingSceneUI = "LoadingSceneUI";

    // Starts the framework and the game's services. The application object calls it before any scene's logic runs.
    static void Initialize();

    // -- Read from the tables at launch.

    static inline Rows<SigninTemplate> signinTemplateList;
    static inline Rows<DressUpScrollViewTemplate> dressUpScrollViewTemplateList;
    // A pose's place in this list is its index.
    static inline Rows<PostTemplate> postTemplateList;
    // For each skin colour, the shift of hue, saturation and value.
    static inline std::array<glm::vec4, 3> skinChangeHSVArray{};
    static inline std::vector<std::string> headIconList;

    // -- Handed from scene to scene.

    // The hub has offered the sign-in in this run.
    static inline bool isHaveShow = false;
    static inline int characterSkinColorIndex = 0;
    // How the scene was entered: 0 from a building, 1 from a think bubble, 2 from the wardrobe.
    static inline int MainSceneToGameType = 0;
    static inline bool IsMainSceneGuideTip = true;
    static inline bool IsInsectClickTip = true;
    // The painted dress that she puts on next.
    static inline Row<DiyTemplate> needWearDiyTemplate;

    // -- Coins. Every setter in this class saves at once.

    static inline Delegate<void(int balance)> onCoinChanged;

    static int Coin();
    static void SetCoin(int balance);
    // The type is a word for the analytics, such as "shop". There is no floor: check the balance before spending.
    static void AddCoin(int count, const std::string& type);
    static void ReduceCoin(int count, const std::string& type);
    // Short enough for the coin counter: "999", "1.5K", "2M".
    static std::string KM(int n);

    // From a world position. Does nothing in a scene without a coin counter.
    static void FlyCoinFromTo(Vec2 beginPos, Ref<Node> end);
    // Every ParticleSystemTarget of the effect draws its particles to the end.
    static void PlayFlyEffect(std::string_view path, Vec2 beginPos, Ref<Node> end);

    // -- The heroine. Her save file is in character/CharacterUiSave.cpp.

    // Makes her under the parent, dressed as she was saved.
    static Ref<CharacterUi> LoadCharacter(Ref<Node> parent);
    static nlohmann::ordered_json SaveCharacter(Ref<CharacterUi> character);

    // -- The daily sign-in

    static inline Delegate<void()> onSignin;

    // The gifts claimed so far. Setting it closes the sign-in until midnight.
    static int signinTimes() { return sSigninTimes; }
    static void SetSigninTimes(int times);
    // In seconds.
    static std::int64_t signinRemainingTimes();
    static bool canSignin() { return signinRemainingTimes() == 0; }

    // -- The rating prompt

    // The player has just been sent to the store, so the next change of scene is spared its advert.
    static inline bool IsShowRateDialog = false;

    // The local day on which the prompt was last accepted.
    static int RateTimeDay();
    static void SetRateTimeDay(int day);
    // Answers false at once when the channel has no prompt or it was accepted today.
    static void ShowRateDialog(Handler<void(bool isAccepted)> callBack = nullptr);

    // -- Switches and small stored facts

    static bool attAppStoreReview();
    static bool attInduce();

    static int DiyFunctionEnableState();
    static void SetDiyFunctionEnableState(int state);
    // The rewarded adverts watched while that state was 0.
    static int UnlockAdsCountForDiy();
    static void SetUnlockAdsCountForDiy(int count);

    static int PhotoIndex();
    static void SetPhotoIndex(int index);
    static std::int64_t babyBornTime();
    static void SetBabyBornTime(std::int64_t time);
    static int RankingNumber();
    static void SetRankingNumber(int number);
    static int PKLevel();
    static void SetPKLevel(int level);
    static std::string CharacterDataAbsolutePath();

    // -- Helpers for scenes

    // Of the first active node of that name, or none.
    template <class T>
    static Ref<T> GetSceneComponent(std::string_view name) {
        const Ref<Node> node = FindSceneNode(name);
        return node ? node->Get<T>() : nullptr;
    }

    // One after the other. Only the last may loop.
    static void PlaySkeletonAnimation(SkeletonGraphic& skeletonGraphic, bool isLoop,
                                      const std::vector<std::string>& names);
    // A time of 0 means never.
    static Ref<ParticleSystem> PlayParticleSystem(std::string_view path, Ref<Node> parent, float stopTime = 0,
                                                  float destroyTime = 0);

    // A clear sheet over everything, which swallows every touch.
    static Ref<Node> IsCreateFullScreenEventMask();
    static Ref<Node> ShowFullScreenEventMask();
    static void HideFullScreenEventMask();

    // -- Texts and constants. A key that its table lacks is a logged error, and the answer is the key itself.

    static std::string GetText(std::string_view key);
    // With "{0}", "{1}" and so on filled in. Fails when a placeholder has no value.
    static std::string GetText(std::string_view key, const auto& first, const auto&... more) {
        const std::string values[] = {fmt::format("{}", first), fmt::format("{}", more)...};
        return FillPlaceholders(GetText(key), values);
    }
    // Gives every active text on and below the node that is named like "@1004" the text of that key.
    static void FillTextNodes(Node& root);

    static std::string GetMultilingualValue(std::string_view key);
    // Both fail when the class has no texts.
    static std::string GetRandomTextClassifyText(std::string_view textClass);
    static void GetRandomTextClassifyText(std::string_view textClass, std::string& stringKey, std::string& contentStr);

    static std::string GetConstantValue(std::string_view key);

    // Unlike a table's cell, a text that does not parse is a Failure.
    static bool BoolValue(std::string_view text);
    static int IntValue(std::string_view text);
    static float FloatValue(std::string_view text);
    static std::string StringValue(std::string_view text) { return std::string(text); }
    static Vec2 Vector2Value(std::string_view text);
    static Vec3 Vector3Value(std::string_view text);

    // A picture that stands inside a line of text, or none.
    static std::shared_ptr<Sprite> LoadEmojiSprite(std::string_view name);

private:
    static void ReadLaunchTables();
    static void LoadSignin();
    static void ResetHandOvers();
    static void OnSceneStartLoad(const GameFramework::Args*);
    static void OnEndLoadScene(const GameFramework::Args*);
    static void OnRewardsVideoAdsCallBack(bool success);
    static Ref<Node> FindSceneNode(std::string_view name);
    static std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

    static inline std::shared_ptr<SpriteAtlas> emojiSpriteAtlas;
    static inline int sSigninTimes = 0;
    // In the seconds of DateTimeManager.
    static inline std::int64_t sNextSigninTime = 0;
    static inline std::int64_t sNextRankingTime = 0;
};
