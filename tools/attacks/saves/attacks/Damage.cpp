// One save is damaged, and she goes through every scene.

#include "attacks/saves/Attacks.h"

#include "attacks/saves/FaultyDisk.h"
#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Mutations.h"
#include "attacks/saves/Round.h"
#include "attacks/saves/Saves.h"
#include "attacks/saves/Sitting.h"
#include "engine/storage/Files.h"
#include "support/ForeignDatabase.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// The settings may also have their table made otherwise, in each of the shapes that another program might give it.
enum class Harm {
    Empty,
    CutOff,
    RandomBytes,
    DeeplyNested,
    WrongTypes,
    AbsurdNumbers,
    Unreadable,
    Pipe,
    LinkToZeros,
    OtherShape
};
constexpr const char* kHarmNames[] = {
    "empty",          "cut off",    "random bytes", "deeply nested",       "wrong types",
    "absurd numbers", "unreadable", "a pipe",       "a link to /dev/zero", "another shape"};
constexpr int kNesting = 200'000;

struct Case {
    std::string save;
    Harm harm = Harm::Empty;
    // Of the settings' table, for another shape.
    const ForeignDatabase::Shape* shape = nullptr;

    std::string Name() const {
        const char* const harmName = kHarmNames[static_cast<int>(harm)];
        return shape ? fmt::format("{}, {}: {}", save, harmName, shape->name) : fmt::format("{}, {}", save, harmName);
    }

    bool SpoilsValues() const { return harm == Harm::WrongTypes || harm == Harm::AbsurdNumbers; }
    // Only bytes that were read can be found wrong. A save that cannot be read may come back whole once the card or
    // the permission is mended, so it stays where it is and nothing is written over it.
    bool IsLeftInPlace() const { return harm == Harm::Unreadable || IsNoFile(); }
    // Nor is anything found wrong in what is no file. A game that read the pipe would wait for ever, and one that read
    // the device would fill its memory.
    bool IsNoFile() const { return harm == Harm::Pipe || harm == Harm::LinkToZeros; }
    // An empty database is a sound one, and so is one with odd values.
    bool CallsForSettingAside() const {
        return !IsLeftInPlace() && (save != Saves::kSettings || (!SpoilsValues() && harm != Harm::Empty));
    }
};

// SQLite would put its log beside the device, which is no place for it.
bool MayBeTried(const Case& trial) {
    return trial.save != Saves::kSettings || trial.harm != Harm::LinkToZeros;
}

std::string Damaged(const Case& trial, const fs::path& file, RandomStream& chance) {
    const std::string bytes = Files::Read(file).value();
    const int size = static_cast<int>(bytes.size());
    const Spoil spoil = trial.harm == Harm::WrongTypes ? Spoil::WrongTypes : Spoil::AbsurdNumbers;
    switch (trial.harm) {
    case Harm::Empty: return "";
    case Harm::CutOff: return bytes.substr(0, chance.Range(2, size / 2));
    case Harm::RandomBytes: return RandomBytes(size, chance);
    case Harm::DeeplyNested: return std::string(kNesting, '[') + std::string(kNesting, ']');
    case Harm::Unreadable:
    case Harm::Pipe:
    case Harm::LinkToZeros: return bytes;
    case Harm::OtherShape: ForeignDatabase::Reshape(file, *trial.shape); return Files::Read(file).value();
    case Harm::WrongTypes:
    case Harm::AbsurdNumbers: break;
    }
    if (trial.save.ends_with(".txt"))
        return SpoilJson(bytes, spoil, 1, chance);
    if (trial.save.ends_with(".png"))
        return trial.harm == Harm::WrongTypes ? "<svg/>" : WithAbsurdSize(bytes, chance);
    SpoilSettings(file, spoil, 1, chance);
    return Files::Read(file).value();
}

// Twice, since a save that is set aside at every look would fill the folder.
void Tour(const fs::path& folder) {
    GameProcess([&] {
        FaultyDisk::ObeyPermissions();
        Sitting sitting(folder, Visit::All().back().scene, {"Character Json", "Cannot read", "Cannot open"});
        sitting.Tour();
        sitting.Tour();
        sitting.Quit();
    }).Finish();
}

// The adventure's marks belong to its record, and start again with it.
Saves OthersThan(const std::string& save, Saves saves) {
    std::erase_if(saves.values, [&](const auto& entry) {
        return entry.first.starts_with(save) ||
               (save == "Adventure.txt" && entry.first.starts_with("settings.db/AdventureScene_Award"));
    });
    return saves;
}

void ExpectKeptAside(const Case& trial, const fs::path& folder, const std::string& bytes) {
    std::set<std::string> aside = FilesIn(folder, ".damaged");
    std::erase_if(aside, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
    if (aside.size() != (trial.CallsForSettingAside() ? 1 : 0))
        throw Failure("{} files were set aside", aside.size());
    if (!aside.empty() && Files::Read(folder / *aside.begin()) != bytes)
        throw Failure("{} is not what was found", *aside.begin());
}

void PutInPlace(const Case& trial, const fs::path& file) {
    fs::remove(file);
    if (trial.harm == Harm::LinkToZeros)
        fs::create_symlink("/dev/zero", file);
    else if (mkfifo(file.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw Failure("no pipe can be made: {}", std::strerror(errno));
}

// It is still there, and the save goes back in its place.
void PutBack(const Case& trial, const fs::path& file, const std::string& bytes) {
    const fs::file_type expected = trial.harm == Harm::Pipe ? fs::file_type::fifo : fs::file_type::symlink;
    if (fs::symlink_status(file).type() != expected)
        throw Failure("{} has been replaced", trial.save);
    fs::remove(file);
    Files::Write(file, bytes);
}

// Nothing was written over it, and the settings hold nothing that the next start would write there.
void ExpectLeftAlone(const Case& trial, const fs::path& folder, const std::string& bytes) {
    if (Files::Read(folder / trial.save) != bytes)
        throw Failure("{} has been written over", trial.save);
    if (const Saves saves = Saves::In(folder);
        saves.values.contains(trial.save) && saves.values.at(trial.save) != bytes)
        throw Failure("the settings hold other bytes for {}", trial.save);
}

void Attack(const Case& trial, Round& round, const Saves& undamaged) {
    const fs::path folder = round.FreshFolder();
    const std::string bytes = Damaged(trial, folder / trial.save, round.Chance());
    Files::Write(folder / trial.save, bytes);
    if (trial.harm == Harm::Unreadable)
        fs::permissions(folder / trial.save, fs::perms::none);
    if (trial.IsNoFile())
        PutInPlace(trial, folder / trial.save);

    Tour(folder);
    for (const std::string& name : FilesIn(folder))
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write);
    ExpectKeptAside(trial, folder, bytes);
    if (trial.IsNoFile())
        PutBack(trial, folder / trial.save, bytes);
    if (trial.IsLeftInPlace())
        ExpectLeftAlone(trial, folder, bytes);
    OthersThan(trial.save, Saves::In(folder)).Expect(OthersThan(trial.save, undamaged));
}

} // namespace

void AttackWithDamage(Round& round) {
    const fs::path folder = round.FreshFolder();
    std::vector<Case> cases;
    for (const std::string& save : FilesIn(folder))
        for (std::size_t harm = 0; harm < std::size(kHarmNames) - 1; ++harm)
            if (const Case trial{save, Harm(harm)}; MayBeTried(trial))
                cases.push_back(trial);
    for (const ForeignDatabase::Shape& shape : ForeignDatabase::OtherShapes())
        cases.push_back({Saves::kSettings, Harm::OtherShape, &shape});
    cases = Shuffled(cases, round.Chance());
    Tour(folder);
    const Saves undamaged = Saves::In(folder);

    for (int number = 0; round.GoesOn(number); ++number) {
        const Case& trial = cases[number % cases.size()];
        round.Tally("damaged copies of " + trial.save);
        round.Try(trial.Name(), [&] { Attack(trial, round, undamaged); });
    }
}
