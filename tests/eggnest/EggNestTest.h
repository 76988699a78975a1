#pragma once

#include "data/GlobalDefinition.h"
#include "eggnest/EggNestScene.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "framework/utils/GameUtils.h"
#include "support/game/GameTest.h"

// The started game, about to enter the egg nest. A board is written as its nests between blanks: "3" is a fairy of that
// level, "n1", "s1" and "g3" are a normal, a special and a golden egg, and "-" is empty. Empty nests at the end are
// left out.
class EggNestTest : public GameTest {
protected:
    static constexpr std::string_view kEggLetters = "nsg";

    void Visit(std::string_view board, int unlockedLevel) {
        Json records = Json::array();
        for (const std::string& nest : Split(board, " ")) {
            const std::size_t egg = kEggLetters.find(nest[0]);
            const bool isEgg = egg != std::string_view::npos;
            records.push_back({{"Tag", records.size()},
                               {"State", nest == "-" ? "Empty"
                                         : isEgg     ? "EggIdle"
                                                     : "FairyIdle"},
                               {"Level", std::atoi(nest.c_str() + isEgg)},
                               {"EggType", isEgg ? egg : 0}});
        }
        EggNest::SetUnlockFairyMaxLevel(unlockedLevel);
        VisitWithFile(Json{{"EggNestArray", records}}.dump());
    }

    void VisitWithFile(const std::string& text) {
        Files::Write(SaveFile(), text);
        EnterScene("EggNestScene");
    }

    static std::string SaveFile() { return App::DataFolder() / "EggNest.txt"; }

    // What the next start would find.
    static std::string SavedBoard() {
        const Json file = GameFramework::GameUtils::LoadJson(SaveFile()).value();
        std::string board;
        for (const Json& record : file.at("EggNestArray"))
            board += Describe(record.at("State"), record.at("Level"), record.at("EggType"));
        return Trimmed(board);
    }

    static std::string ShownBoard() {
        std::string board;
        for (int tag = 0; tag < EggNestScene::kNestCount; ++tag) {
            const EggNest::Contents& contents = Nest(tag)->Get<EggNest>()->contents();
            const char* state = Fairy(tag)->IsActive() ? "FairyIdle" : Egg(tag)->IsActive() ? "EggIdle" : "Empty";
            board += Describe(state, contents.level, static_cast<int>(contents.eggType));
        }
        return Trimmed(board);
    }

    static Ref<Node> Nest(int tag) { return Find(fmt::format("EggNest_{}", tag)); }
    static Ref<Node> Fairy(int tag) { return Nest(tag)->Find("Fairy"); }
    static Ref<Node> Egg(int tag) { return Nest(tag)->Find("Egg"); }

    // Long enough for any panel, drop or slide.
    void Settle() { RunFrames(45); }

    void Tap(Finger::Place place) {
        mFinger.Tap(place);
        Settle();
    }

    void Drag(int from, int to) {
        mFinger.Drag(Fairy(from), Nest(to));
        Settle();
    }

private:
    static std::string Describe(const std::string& state, int level, int eggType) {
        if (state == "Empty")
            return "- ";
        return fmt::format("{}{} ", state == "EggIdle" ? kEggLetters.substr(eggType, 1) : "", level);
    }

    static std::string Trimmed(const std::string& board) { return board.substr(0, board.find_last_not_of("- ") + 1); }
};
