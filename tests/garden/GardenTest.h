#pragma once

#include "data/GlobalDefinition.h"
#include "engine/platform/App.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"
#include "framework/utils/GameUtils.h"
#include "garden/pot/FlowerPot.h"
#include "support/game/GameTest.h"

// The started game, about to enter the garden without its tutorial.
class GardenTest : public GameTest {
protected:
    static constexpr int kCoins = 1000;

    void SetUp() override {
        GameTest::SetUp();
        Settings::SetInt("game_guide_enable", 0);
        Settings::SetInt("RateFlowerSell", 1);
        GlobalDefinition::SetCoin(kCoins);
        GlobalDefinition::IsInsectClickTip = true;
    }

    static std::int64_t Now() { return GameFramework::DateTimeManager::nowTime(); }
    static std::string FilePath() { return App::DataFolder() / "Flower.txt"; }
    static int Earned() { return GlobalDefinition::Coin() - kCoins; }
    static int PriceOf(std::string_view flower) { return FlowerTemplate::Tem(flower)->Price; }

    // An entry of the garden file for a flower that is ripe in so many seconds, and has no insect coming.
    static Json Entry(int tag, const char* state, const char* flower, int secondsLeft = -1) {
        return {{"Tag", tag},
                {"State", state},
                {"GrowupTime", std::to_string(Now() + secondsLeft)},
                {"SpawnInsectTime", std::to_string(Now() + 9999)},
                {"FlowerKey", flower},
                {"SeedKey", "seed001"}};
    }

    void Visit(const std::vector<Json>& pots = {}) {
        GameFramework::GameUtils::SaveJson({{"FlowerPotArray", pots}}, App::DataFolder(), "/Flower.txt");
        EnterScene("FlowerScene");
    }

    static Json Stored(int tag) {
        return GameFramework::GameUtils::LoadJson(FilePath()).value()["FlowerPotArray"][tag];
    }
    static std::int64_t StoredRipeTime(int tag) { return std::stoll(Stored(tag)["GrowupTime"].get<std::string>()); }
    static FlowerPot& Pot(int tag) { return *Find(fmt::format("FlowerPot_{}", tag))->Get<FlowerPot>(); }
    static std::string TextOf(Ref<Node> node) { return node->Get<Text>()->GetText(); }
    static void MarkAsKnown(const std::string& flower) { Settings::SetInt("FlowerRipe_" + flower, 1); }

    Ref<Node> Await(std::string_view name) {
        for (int frames = 0; !Find(name) && frames < 600; ++frames)
            RunFrames();
        EXPECT_TRUE(Find(name)) << name << " never came";
        return Find(name);
    }

    // Waits for the node, taps it, and lets whatever that opens or closes come to rest.
    void Tap(std::string_view name) { Tap(Await(name)); }
    void Tap(Ref<Node> node) {
        RunFrames(2);
        mFinger.Tap(node);
        RunSeconds(0.6);
    }

    // Answers the name that the next announcement shows.
    std::string DismissAnnouncement() {
        const std::string name = TextOf(Await("GetTipContainer")->Find("Item_name"));
        RunSeconds(1);
        Tap("GetTipContainer");
        return name;
    }
};
