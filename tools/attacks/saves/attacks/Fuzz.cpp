// Mutants of each save go to its loader, and mutants of each reply to the game that asked for it.

#include "attacks/saves/Attacks.h"

#include "Game.h"
#include "app/AdsManager.h"
#include "app/platform/ZelkApplication.h"
#include "app/promo/MoreGameManager.h"
#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Mutations.h"
#include "attacks/saves/Round.h"
#include "attacks/saves/Saves.h"
#include "attacks/saves/Sitting.h"
#include "data/variants/ABTestManager.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsDatabase.h"
#include "framework/utils/GameUtils.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace fs = std::filesystem;

namespace {

// MutantOf hands this share to SpoilJson. The settings' values are spoiled by a half instead, see
// FuzzSettingsValues.
constexpr float kShareOfValues = 0.15f;
// The one scene that writes no file. It reads only her outfit.
constexpr const char* kBakery = "DessertScene";

// A batch of mutants shares one process and one data folder.
struct Batch {
    // A throw from an attempt leaves the loop, so the first mutant to fail ends its batch and
    // stays the last in the log.
    void ForEachMutant(const std::function<void()>& attempt) const {
        for (int mutant = 0; mutant < size; ++mutant) {
            GameProcess::ShowLife();
            attempt();
        }
    }

    // The log's last mutant is the one to blame.
    std::string MutantOf(const std::string& json) const {
        // One mutant in four is changed as plain bytes and may no longer parse. The others go
        // through SpoilJson, to get past the parser with odd values inside.
        std::string mutant = chance.Bits() % 4 == 0 ? MutateBytes(json, chance)
                                                    : SpoilJson(json, Spoil::AnyOddValue, kShareOfValues, chance);
        // Logged before anyone reads it, so that it is on record even if the reader crashes.
        // FuzzUnwrittenFiles may log up to four for one attempt.
        Log::Info("Mutant: {}", mutant);
        return mutant;
    }

    fs::path folder;
    // A reference, so that const methods can still draw from it. The stream must outlive the
    // batch.
    RandomStream& chance;
    int size = 0;
};

// The monkey makes the scene use what it has read.
void FuzzScene(const Batch& batch, const std::string& save, const std::string& scene) {
    // Each mutant is made from these bytes, not from the mutant before it, so changes do not pile
    // up.
    const std::string sound = Files::Read(batch.folder / save).value();
    Sitting sitting(batch.folder, kBakery, {"Character Json"});
    batch.ForEachMutant([&] {
        // Written while she is in the bakery, which writes no file and so cannot replace the
        // mutant before the scene reads it. The script below therefore has to end there again.
        Files::Write(batch.folder / save, batch.MutantOf(sound));
        sitting.Play(
            {"goto " + scene, "expect scene " + scene, "monkey 6", "focus on", std::string("goto ") + kBakery});
    });
    sitting.Quit();
}

void FuzzPainting(const Batch& batch) {
    // Needs a folder with at least one painting in it: the first one is taken without a look at
    // whether there is any.
    const fs::path file = batch.folder / *FilesIn(batch.folder, ".png").begin();
    const std::string sound = Files::Read(file).value();
    batch.ForEachMutant([&] {
        // Clears away what lies beside the painting too. A .damaged file from an earlier mutant
        // would otherwise let the check below pass.
        fs::remove_all(file.parent_path());
        // PNG chunks carry checksums. Without mending them, nearly any changed byte would be
        // turned down there and the decoding behind it would hardly be tried.
        Files::Write(file, MendChecksums(MutateBytes(sound, batch.chance)));
        if (!GameFramework::GameUtils::LoadTexture(file) && FilesIn(batch.folder, ".damaged").empty())
            throw Failure("the painting was neither read nor set aside");
    });
}

void FuzzSettingsFile(const Batch& batch) {
    const fs::path file = batch.folder / Saves::kSettings;
    const std::string sound = Files::Read(file).value();
    batch.ForEachMutant([&] {
        // The whole folder goes, since SQLite keeps its log in a file beside the database and
        // could apply an old one to the new mutant.
        fs::remove_all(batch.folder);
        Files::Write(file, MutateBytes(sound, batch.chance));
        Settings::Open(file);
        Settings::SetInt("Proof", 1);
        // Opened a second time so that the proof has to come from the disk, not from what the
        // first opening held in memory.
        Settings::Open(file);
        if (!Settings::HasKey("Proof"))
            throw Failure("nothing can be saved any more");
        // The next mutant deletes the folder, so the database must not be open by then.
        Settings::Close();
    });
}

// Spoils once and never calls ForEachMutant, which is why its target has a batch size of 1.
void FuzzSettingsValues(const Batch& batch) {
    SpoilSettings(batch.folder / Saves::kSettings, Spoil::AnyOddValue, 1.0f / 2, batch.chance);
    Sitting sitting(batch.folder, kBakery);
    // The tour runs on the values as spoiled. Only then are the balances raised to zero: -5
    // becomes 0, while 7 stays.
    sitting.Tour();
    // The monkey would blame the game for a debt.
    for (const char* balance : {"Coin", "AdventurePowerNumer", "flower_muck_count"})
        Settings::SetInt(balance, std::max(0, Settings::GetInt(balance)));
    for (const Visit& visit : Visit::All())
        sitting.Play({"goto " + visit.scene, "expect scene " + visit.scene, "monkey 20", "focus on"});
    sitting.Quit();
}

void AwaitReplies(Engine& engine) {
    // A reply may lead the game to ask again, so one wait is not enough. Each turn runs one frame
    // of normal length, in which a request can start, then frames of no length until none is under
    // way. Game time thus moves on by four frames, however slow the server is.
    constexpr int kRequestsInARow = 4;
    for (int request = 0; request < kRequestsInARow; ++request) {
        engine.RunFrame(1.0 / Player::kFramesPerSecond);
        for (; WebRequest::IsAnyUnderWay(); std::this_thread::yield())
            engine.RunFrame(0);
    }
}

// Without a window, which makes a start cheap enough for every mutant to have its own.
void StartAndAsk(const Batch& batch, const std::function<void(Engine&)>& use, const char* alsoAllowed = nullptr) {
    // Outlives the engine in the block below, so that errors logged while the game shuts down
    // count as well.
    ErrorWatch errors;
    errors.Allow("cloud data parse error");
    if (alsoAllowed)
        errors.Allow(alsoAllowed);
    {
        Engine engine;
        StartGame({.dataFolder = batch.folder, .firstScene = kBakery});
        AwaitReplies(engine);
        use(engine);
    }
    if (!errors.Unallowed().empty())
        throw Failure("the game logged an error: {}", errors.Unallowed().front().text);
}

void FuzzConfiguration(const Batch& batch) {
    // A first start tells what the game is called and which limits are meant for it.
    std::string variant;
    // Must come before the server's address is set and the sound reply is built, since the variant
    // begins the name of each limit.
    StartAndAsk(batch, [&](Engine&) { variant = ABTestManager::abtValue(); });
    Json sound{{"game_run", true}, {"ads", true}, {"log", true}, {"cheating", true}, {"change_scene_interads", true}};
    for (const char* placement : {"banner_game", "inter_ui", "reward_power_add"})
        for (const char* limit : {"maxTimes", "cdSeconds", "startAdSeconds"})
            sound[fmt::format("{}_{}_{}", variant, placement, limit)] = 2;

    LoopbackServer server;
    ZelkApplication::appServer = server.Address();
    batch.ForEachMutant([&] {
        server.Answer("/api/game/v1/config/cloudconfig/" + App::Identifier(), {batch.MutantOf(sound.dump())});
        // The replies are in by the time this runs, so the adverts are asked for under the spoiled
        // limits.
        StartAndAsk(batch, [](Engine&) {
            AdsManager::ShowBanner();
            AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, "");
            AdsManager::PlayRewardsVideoAds(eAdsTag::reward_power_add, nullptr);
        });
    });
}

void FuzzPromos(const Batch& batch) {
    const std::string launch = R"({"code": 0, "msg": "", "data": [{"site": "home"}, {"site": "pause"}]})";
    // The @ stands for the format, filled in per mutant. It must stay the only one in the text, as
    // the first found is replaced.
    const std::string adList = R"({"code": 0, "data": {"siteId": 7, "adsetId": "5000000000", "adFormat": "@",
        "closableDelay": "5", "frequencyDuration": 3600, "frequencyLimit": 2, "material": {"adId": "9", "videoUrl": "",
        "url": "", "appId": "example.sunny", "title": "Sunny Hill", "description": "Roll the sun home!"}}})";

    LoopbackServer server;
    MoreGameManager::c_UrlHost = server.Address() + "/";
    batch.ForEachMutant([&] {
        std::string offer = adList;
        offer.replace(offer.find('@'), 1, batch.chance.Bits() % 2 == 0 ? "Native" : "Splash");
        // One reply is spoiled at a time, the launch in one case of four. The other stays sound,
        // so that a bad launch does not hide what a bad list would do.
        const bool spoilsLaunch = batch.chance.Bits() % 4 == 0;
        server.Answer("/appLaunch", {spoilsLaunch ? batch.MutantOf(launch) : launch});
        server.Answer("/adList", {spoilsLaunch ? offer : batch.MutantOf(offer)});
        StartAndAsk(batch, [](Engine& engine) {
            MoreGameManager& promos = MoreGameManager::Instance();
            promos.Setup("key");
            AwaitReplies(engine);
            promos.ShowNative(nullptr);
            promos.ShowSplash(nullptr);
            // Showing an offer may send requests of its own, and their replies should arrive
            // before the engine goes.
            AwaitReplies(engine);
        });
    });
}

// Bytes that a killed game left for its files in the settings, under the names of its saves and some hostile ones.
void FuzzUnwrittenFiles(const Batch& batch) {
    const std::string saves[] = {"CharacterData/character.txt", "Flower.txt", "EggNest.txt", "Adventure.txt"};
    const fs::path outside = batch.folder.parent_path() / "outside.txt";
    // The first three lead to the same file beside the data folder. The fourth needs its length,
    // 10 letters and the null, or the string would end before the null.
    const std::string hostile[] = {
        "../outside.txt", outside.string(), "Flower.txt/../../outside.txt", std::string("Flower.txt\0", 11), "", "."};
    std::map<std::string, std::string> sounds;
    for (const std::string& save : saves)
        sounds[save] = Files::Read(batch.folder / save).value();

    batch.ForEachMutant([&] {
        UnwrittenFiles planted;
        for (const auto& [save, sound] : sounds)
            if (batch.chance.Bits() % 2 == 0)
                planted[save] = batch.MutantOf(sound);
        planted[AnyOf(hostile, batch.chance)] = "{}";
        // The temporary database is gone at the end of this statement, before the game opens the
        // same file.
        SettingsDatabase(batch.folder / Saves::kSettings)
            .Write({.keys = {}, .values = {}, .unwritten = planted, .written = {}});

        // The bakery shows her, so her outfit is read.
        StartAndAsk(
            batch, [](Engine&) {}, "Character Json");
        if (std::error_code ignored; fs::exists(outside, ignored))
            throw Failure("a file was written outside the data folder");
        // Holds for the hostile names too: the start must clear them out, not just refuse to write
        // them.
        if (!SettingsDatabase::Peek(batch.folder / Saves::kSettings).files.empty())
            throw Failure("bytes for a file outlived the start");
        // Hostile names are passed over here, as they have no sound save.
        for (const auto& [save, bytes] : planted)
            if (sounds.contains(save) && Files::Read(batch.folder / save) != bytes &&
                FilesIn(batch.folder, save + ".damaged").empty())
                throw Failure("{} was neither written nor set aside", save);
    });
}

struct Target {
    const char* name;
    int batchSize;
    std::function<void(const Batch&)> fuzz;
};

Target SceneTarget(const char* save, const char* scene) {
    // Captures by value, because the function outlives this call and its parameters.
    return {save, 10, [=](const Batch& batch) { FuzzScene(batch, save, scene); }};
}

} // namespace

void AttackWithFuzzer(Round& round) {
    const Target targets[] = {SceneTarget("CharacterData/character.txt", "DressUpScene"),
                              SceneTarget("Flower.txt", "FlowerScene"),
                              SceneTarget("EggNest.txt", "EggNestScene"),
                              SceneTarget("Adventure.txt", "AdventureScene"),
                              {"the painting", 50, FuzzPainting},
                              {"the settings' file", 100, FuzzSettingsFile},
                              {"the settings' values", 1, FuzzSettingsValues},
                              {"the files' unwritten bytes", 20, FuzzUnwrittenFiles},
                              {"the app server's reply", 20, FuzzConfiguration},
                              {"the promo server's replies", 20, FuzzPromos}};
    // GoesOn is asked between trials only, so a trial once begun goes through all ten targets, 251
    // mutants by their batch sizes.
    for (int trial = 0; round.GoesOn(trial); ++trial) {
        for (const Target& target : targets) {
            // A stream for each target, so that the number of draws in one does not shift what the
            // next one gets.
            RandomStream chance(round.Chance().Bits());
            const Batch batch{round.FreshFolder(), chance, target.batchSize};
            round.Tally(fmt::format("mutants of {}", target.name), batch.size);
            // The server addresses that the fuzzers set are never set back. They end with the
            // process, as does a crash.
            round.Try(target.name, [&] { GameProcess([&] { target.fuzz(batch); }).Finish(); });
        }
    }
}
