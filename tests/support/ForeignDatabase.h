#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// What another program can do to the settings' database, which the game must survive: make its table otherwise, or
// hold it locked.
namespace ForeignDatabase {

// Another shape of the settings' table, which keeps every value in it.
struct Shape {
    std::string name;
    std::string sql;
};
const std::vector<Shape>& OtherShapes();

void Reshape(const std::filesystem::path& file, const Shape& shape);

// While this lives, its own connection holds the database's write lock, as another program's transaction would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

} // namespace ForeignDatabase
