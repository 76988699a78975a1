#pragma once

#include "engine/scene/Blueprint.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

class Animator;
class Camera;
class Image;
class Texture;

namespace GameFramework {

// The save files, and small tools for what is in a scene.
class GameUtils {
public:
    using Json = nlohmann::ordered_json;

    // -- Files. A full path is the folder and the name joined with nothing between them. A save makes the folder and
    // is all or nothing. A file that is missing loads as none, and so does one that holds nothing but null; one that
    // is damaged is set aside first, and one that cannot be read is left as it is and not saved over. Records have the
    // JSON library's to_json and from_json.

    // Answers whether the file will hold the value, which is false only when it cannot be written as JSON; the file
    // then stays as it was. Otherwise the game reads the value back from now on, and it reaches the disk at the end of
    // the frame, or, if the disk refuses it, once the disk takes it again. In the place of a file that could not be
    // read it is held only while the game runs.
    static bool SaveJson(const Json& jsonData, const std::string& path, const std::string& lastName);
    static std::optional<Json> LoadJson(const std::string& fullPath);

    // Members that the record lacks are skipped, and those that the file lacks keep their first values.
    template <class Record>
    static std::optional<Record> LoadJson(const std::string& fullPath) {
        Record record{};
        const auto assign = [&record](const auto& file) {
            std::remove_cvref_t<decltype(file)> members = record;
            members.update(file);
            members.get_to(record);
        };
        return LoadRecord(fullPath, assign) ? std::optional(std::move(record)) : std::nullopt;
    }

    // Written at once, and answers whether the picture is on the disk. Without a texture nothing is written.
    static bool SaveTexture(Texture* texture, const std::string& path, const std::string& lastName);
    static std::shared_ptr<Texture> LoadTexture(const std::string& fullPath);

    static void DeleteFile(const std::string& fullPath);
    static void DeleteDirectory(const std::string& folder);

    // -- Scene

    // Zero without an animator or such a clip.
    static float GetClipLength(Ref<Animator> animator, std::string_view clip);
    // During a cross-fade both states count.
    static bool IsPlaying(Ref<Animator> animator, std::string_view name, int layerIndex);

    enum class Fit { None, Fill, Height, Width };
    // Scales a picture's node to what the camera sees.
    static void AdaptSpriteRender(Image& spriteRenderer, Camera& camera, Fit mode);

    // Hues are degrees, and nothing is clamped: a hue of 360 or more is black.
    static Vec3 RGBConvertToHSV(float R, float G, float B);
    static Vec3 HSVConvertToRGB(float H, float S, float V);

    // Three numbers between commas; anything less is a Failure.
    static Vec3 ConvertParseToVector3(std::string_view text);

    template <class T>
    static Ref<T> CreateNodeAndComponent(std::string_view path, Ref<Node> parent) {
        const Ref<Node> node = Blueprint::Instantiate(path, parent);
        return node ? node->GetOrAdd<T>() : nullptr;
    }

private:
    static bool LoadRecord(const std::string& fullPath, const std::function<void(const Json&)>& assign);
};

} // namespace GameFramework
