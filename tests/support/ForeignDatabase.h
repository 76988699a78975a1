#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What another program can do to the settings' database, which the game must survive: make its table otherwise.
namespace ForeignDatabase {

// Another shape of the settings' table, which keeps every value in it.
struct Shape {
    std::string name;
    std::string sql;
};
const std::vector<Shape>& OtherShapes();

void Reshape(const std::filesystem::path& file, const Shape& shape);

} // namespace ForeignDatabase
