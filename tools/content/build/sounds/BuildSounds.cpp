/*
 * Makes an Ogg file from each .abc score and .sound recipe. MakeOgg turns the source into a
 * recording, finishes it as a loop or an effect and has SoX encode it. BuildSounds reaches it
 * through the cache and writes the result under the source's path.
 */
#include "content/build/Build.h"
#include "content/build/Steps.h"
#include "content/build/sounds/Recipe.h"
#include "content/build/sounds/Score.h"

namespace Content {

namespace {

// Raise it whenever this folder makes another sound from the same source.
constexpr int kCacheVersion = 3;

std::string Encode(const Workshop& workshop, const Recording& recording) {
    const std::string samples = workshop.File("finished.f32");
    const std::string ogg = workshop.File("finished.ogg");
    workshop.WriteSamples(samples, recording.Samples());
    // The raw samples have no header, so SoX must be told their rate and channels.
    workshop.Run({"sox", "-R", "-V1", fmt::format("--rate={}", Recording::kSampleRate),
                  fmt::format("--channels={}", Recording::kChannels), samples, "--compression=5", ogg});
    return workshop.Read(ogg);
}

std::string MakeOgg(const Source& source) {
    const Workshop workshop(source);
    // A recipe gives no loop length, so it is finished as an effect; a score may be either.
    auto [recording, loopSeconds] =
        source.extension == ".abc" ? PerformScore(workshop) : Performance{FollowRecipe(workshop), {}};
    if (recording.IsSilent())
        workshop.Fail(1, "the sound is silent");
    if (loopSeconds)
        recording.FinishAsLoop(*loopSeconds);
    else
        recording.FinishAsEffect();
    return Encode(workshop, recording);
}

} // namespace

void BuildSounds(Build& build) {
    std::vector<Source> sources = build.Take(".abc");
    for (Source& recipe : build.Take(".sound"))
        sources.push_back(std::move(recipe));
    build.ForEach(sources, [&](const Source& source) {
        // The extension is part of the key because the same text would be read differently as a
        // score and as a recipe.
        const std::string key = fmt::format("sound {} {}\n{}", kCacheVersion, source.extension, source.Read());
        const std::string ogg = build.cache.Fetch(key, [&] { return MakeOgg(source); });
        build.output.Write(source.feature, source.path + ".ogg", ogg, source.At());
    });
}

} // namespace Content
