#include "framework/utils/GameUtils.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/Texture.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveFiles.h"

namespace fs = std::filesystem;

namespace GameFramework {

namespace {

template <class Decode>
auto LoadOrSetAside(const std::string& fullPath, Decode decode) -> decltype(decode("")) {
    const std::optional<std::string> bytes = SaveFiles::Read(fullPath);
    if (!bytes)
        return std::nullopt;
    auto value = decode(*bytes);
    if (!value)
        SaveFiles::SetAside(fullPath);
    return value;
}

void ReportDeletion(const std::string& path, const std::error_code& error) {
    if (error)
        Log::Error("Cannot delete {}: {}", path, error.message());
}

} // namespace

bool GameUtils::SaveJson(const Json& jsonData, const std::string& path, const std::string& lastName) {
    std::string text;
    if (!Guarded([&] { text = PrettyJson(jsonData); }))
        return false;
    // Whether the bytes are on the disk yet is not the caller's concern: what waits for the end of the frame, or for a
    // disk that refused it, is held, read back and written as soon as it can be.
    SaveFiles::Write(path + lastName, text);
    return true;
}

std::optional<Json> GameUtils::LoadJson(const std::string& fullPath) {
    std::optional<Json> file = LoadOrSetAside(fullPath, ParseJson);
    // Nothing but null is nothing saved yet, not damage.
    return file && file->is_null() ? std::nullopt : file;
}

bool GameUtils::LoadRecord(const std::string& fullPath, const std::function<void(const Json&)>& assign) {
    const std::optional<Json> file = LoadJson(fullPath);
    if (!file)
        return false;
    try {
        assign(*file);
        return true;
    } catch (const std::exception&) {
        SaveFiles::SetAside(fullPath);
        return false;
    }
}

bool GameUtils::SaveTexture(Texture* texture, const std::string& path, const std::string& lastName) {
    std::string bytes;
    return texture && Guarded([&] { bytes = Png::Encode(texture->Pixels()); }) &&
           SaveFiles::WriteAlone(path + lastName, bytes);
}

std::shared_ptr<Texture> GameUtils::LoadTexture(const std::string& fullPath) {
    std::optional<Bitmap> picture = LoadOrSetAside(fullPath, Png::Decode);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

void GameUtils::DeleteFile(const std::string& fullPath) {
    std::error_code error, ignored;
    if (fs::is_regular_file(fullPath, ignored))
        fs::remove(fullPath, error);
    ReportDeletion(fullPath, error);
}

void GameUtils::DeleteDirectory(const std::string& folder) {
    std::error_code error, ignored;
    if (fs::is_directory(folder, ignored))
        fs::remove_all(folder, error);
    ReportDeletion(folder, error);
}

} // namespace GameFramework
