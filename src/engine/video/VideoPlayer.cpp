/*
 * Play starts a routine that fetches the film and then creates the stream; from then on Tick moves
 * the stream along and draws what is due. Failure, the film's end and Stop all pass through End,
 * which drops the stream.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "engine/video/VideoStream.h"

namespace {

constexpr std::size_t kMaxFilmBytes = 32 << 20;
constexpr std::chrono::minutes kFetchTimeLimit{2};

} // namespace

// Both are defined here because the unique_ptr needs the whole VideoStream type, which the header
// only declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& url, std::shared_ptr<RenderTexture> target) {
    // Ends an earlier fetch too, which could otherwise replace the new stream. The target is held
    // by value, so it survives this even if it is the current one.
    Stop();
    if (!App::IsWebAddress(url))
        return End("its address is not a web address");
    mIsPlaying = true;
    mTarget = std::move(target);
    StartRoutine(Fetch(url));
}

void VideoPlayer::Stop() {
    StopAllRoutines();
    End("");
    mFrame.reset();
    mTarget.reset();
}

// The decoder is never told an address: a web request follows redirects only within the web.
Routine VideoPlayer::Fetch(std::string url) {
    WebRequest request = WebRequest::Get(std::move(url));
    request.maxReplyBytes = kMaxFilmBytes;
    request.timeLimit = kFetchTimeLimit;
    co_await request.Send();
    if (!request.HasSucceeded()) {
        End(request.Error());
        co_return;
    }
    mStream = std::make_unique<VideoStream>(
        VideoStream::Setup{App::ExecutableFolder() / moduleName, request.TakeReply(), mTarget->Size(), mIsLooping});
}

void VideoPlayer::Tick() {
    if (!mStream)
        return;
    // The picture comes before the check for the end, or the last frame would be lost.
    if (std::optional<Bitmap> picture = mStream->Advance(Time::RealDelta()))
        Show(std::move(*picture));
    if (mStream->HasEnded())
        End(mStream->Error());
}

void VideoPlayer::Show(Bitmap picture) {
    if (mFrame && mFrame->Size() == picture.Size()) {
        mFrame->Update(picture);
    } else {
        mFrame = std::make_shared<Texture>(std::move(picture));
        // A picture of another shape may not cover the borders of the one before.
        mTarget->Clear();
    }
    const Vec2 area = mTarget->Size();
    const Vec2 size = FittedSize(area);
    mTarget->Draw(mFrame.get(), Rect::At((area - size) / 2.0f, size));
}

Vec2 VideoPlayer::FittedSize(Vec2 area) const {
    if (!mFrame)
        return area;
    const Vec2 size = mFrame->Size();
    // The smaller ratio wins, and it may enlarge: 400 by 200 in an area of 800 by 800 becomes 800
    // by 400.
    return size * glm::min(area.x / size.x, area.y / size.y);
}

void VideoPlayer::End(std::string_view error) {
    if (!error.empty())
        Log::Warning("A video cannot be played: {}", error);
    // The frame and the target stay, so the last picture remains until Stop or the next Play.
    mIsPlaying = false;
    mStream.reset();
}
