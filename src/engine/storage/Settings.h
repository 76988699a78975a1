#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The player's small facts, such as coins and switches, each under a key. They are read and changed in memory, which is
// cheap enough for every frame, and reach the disk with Save. The engine also saves on loss of focus and at quit.
class Settings {
public:
    // Forgets what is in memory and reads this database. A damaged one, also one whose tables the game did not make so,
    // is set aside and a fresh one begun. Until a database is open, as in most tests, the settings live in memory only.
    // A database that cannot be written to, as on a full disk, is only read, and tried again at each save. So is one
    // that is out of reach altogether, which is taken up unless it turns out to hold an earlier save.
    static void Open(const std::filesystem::path& file);
    // Saves, lets go of the database and forgets everything.
    static void Close();
    // Answers whether there is a database that the settings cannot be saved to for now, as when its folder is not one
    // or its path is too long.
    static bool IsOutOfReach();

    // A key that is missing, or holds something that cannot be read as asked, gives the fallback. An integer can also
    // be read as a float, and any number as a text.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    // In order.
    static std::vector<std::string> Keys();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    // Writes all changes in one transaction. When that fails it is logged, and the next save tries them again. A lock
    // that another program holds on the database makes it fail at once, so that no frame waits. While saves are held,
    // it only notes that one is wanted.
    static bool Save();
    // The same, but a lock that another program holds on the database is waited for a moment, as no frame is held up
    // any more once the game quits, and what is refused then is lost.
    static bool SaveAtQuit();
    // Saves if the last save failed. That has been logged once, so another failure is not. Answers whether the
    // settings are on the disk, or need not be.
    static bool Retry();

    // When the database is no longer where it was opened, as when its folder was deleted or moved while the game ran,
    // lets go of it, so that the next save begins a fresh one there and writes every setting into it. Until then the
    // saves would go on into a file that the next start never sees. A database that is back in its place by then, as
    // when the folder was moved back or a backup restored, is of an earlier moment: the save makes it hold what a
    // fresh one would. Answers whether it was gone.
    static bool BeginAnewIfGone();

    // While held, saves wait until the hold is let go, and then happen as one.
    static void HoldSaves();
    // Answers whether the settings are on the disk, or need not be.
    static bool LetGoOfSaves();

    // Bytes that are bound for a file in the database's folder go into the database with the next save, so that they
    // reach the disk with the settings of the same moment even when the program ends before the file is written.
    // Answers false for a file elsewhere, and while the settings live in memory only.
    static bool AddUnwrittenFile(const std::filesystem::path& file, std::string_view bytes);
    // The file holds them now, so the next save may forget them.
    static void ForgetUnwrittenFile(const std::filesystem::path& file);
    // What the database held when it was opened, under each file's full path, once.
    static std::map<std::filesystem::path, std::string> TakeUnwrittenFiles();
};
