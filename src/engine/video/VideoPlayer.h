#pragma once

#include "engine/render/pictures/RenderTexture.h"
#include "engine/scene/Behaviour.h"

class VideoStream;

// Plays a short film from the web into a render texture, fitted and centred, in real time and without sound. The file
// is fetched whole and then decoded beside the frames. What cannot be played is a warning, and leaves the target clear.
class VideoPlayer : public Behaviour {
public:
    // Beside the program. The first film loads it, and the game runs without it.
    static inline std::string moduleName = "petalwick-video.so";

    VideoPlayer();
    ~VideoPlayer() override;

    void SetLooping(bool isLooping) { mIsLooping = isLooping; }
    // Takes only an http or https address.
    void Play(const std::string& url, std::shared_ptr<RenderTexture> target);
    // Lets go of the film and the target.
    void Stop();

    // From Play until the film has ended or failed.
    bool IsPlaying() const { return mIsPlaying; }
    // The frame that is shown; none before the first.
    const std::shared_ptr<Texture>& GetTexture() const { return mFrame; }
    // How much of an area that frame covers when it is fitted into it. All of it while there is none.
    Vec2 FittedSize(Vec2 area) const;

    void Tick() override;
    void OnDestroyed() override { Stop(); }

private:
    Routine Fetch(std::string url);
    void Show(Bitmap picture);
    void End(std::string_view error);

    bool mIsLooping = false;
    bool mIsPlaying = false;
    std::unique_ptr<VideoStream> mStream;
    std::shared_ptr<Texture> mFrame;
    std::shared_ptr<RenderTexture> mTarget;
};
