// The video module. FFmpeg pulls in some hundred libraries, so it is kept out of the game's own program.

#include "engine/video/VideoDecoder.h"
#include "engine/video/module/MemoryInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Each further decoder is more code that a stranger's file can reach.
constexpr AVCodecID kCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4,
                                 AV_CODEC_ID_VP8,  AV_CODEC_ID_VP9,  AV_CODEC_ID_AV1};
// About 8.3 million pixels, counted as a product, so a tall picture may use them as well as a wide
// one.
constexpr std::int64_t kMaxPixels = 3840 * 2160;
// A file of a few kilobytes can claim an index of gigabytes.
constexpr std::size_t kMaxAllocationBytes = 64 << 20;
// Whatever its time stamps say, a film neither races nor stands still.
constexpr double kShortestDelay = 1.0 / 120;
constexpr double kLongestDelay = 5;
// Holds until two time stamps have given a real distance.
constexpr double kUsualDelay = 1.0 / 25;

// Lets unique_ptr release each FFmpeg object with the function that belongs to its type.
struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Turns a failed FFmpeg call into the exception that VideoDecoder promises. The complaints are
// worded to follow the player's warning.
void Require(bool holds, const char* complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// Reads packets from the film in memory, decodes those of one stream and scales the pictures to
// RGBA. ReadFrame drives it all: it asks the codec for a picture and feeds it packets until one
// comes out.
class FfmpegDecoder final : public VideoDecoder {
public:
    FfmpegDecoder(std::string_view file, IVec2 bounds, const std::stop_token& stop)
        : mInput(file, stop), mContainer(mInput.Open()), mBounds(bounds), mStop(stop) {
        Require(mContainer && mPacket && mDecoded, "it is neither an MP4 nor a WebM file");
        ChooseStream();
        OpenCodec();
    }

    bool ReadFrame(VideoFrame& frame) override {
        while (!mStop.stop_requested()) {
            // Packets and pictures do not pair up: a packet may yield no picture yet, or several,
            // so the codec is emptied before it is fed.
            const int result = avcodec_receive_frame(mCodec.get(), mDecoded.get());
            if (result == 0) {
                Convert(frame);
                frame.delay = NextDelay();
                return true;
            }
            // Comes only after FeedCodec has announced the end and the codec has handed out the
            // pictures it held back.
            if (result == AVERROR_EOF)
                break;
            Require(result == AVERROR(EAGAIN), "its pictures are damaged");
            FeedCodec();
        }
        return false;
    }

    void Rewind() override {
        // The flag allows a key frame at or before the start, from which decoding can begin.
        Require(av_seek_frame(mContainer, mStream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0, "it cannot be rewound");
        // Once drained, the codec takes no more packets until it is flushed.
        avcodec_flush_buffers(mCodec.get());
        mLastTime.reset();
    }

private:
    void ChooseStream() {
        for (unsigned index = 0; index < mContainer->nb_streams; ++index) {
            AVStream* const stream = mContainer->streams[index];
            // The first stream of a listed kind is taken. The rest, such as sound, are marked so
            // that the reader can drop their packets.
            if (!mStream && std::ranges::count(kCodecs, stream->codecpar->codec_id) > 0)
                mStream = stream;
            else
                stream->discard = AVDISCARD_ALL;
        }
        Require(mStream, "it holds no pictures of a known kind");
    }

    void OpenCodec() {
        const AVCodec* const codec = avcodec_find_decoder(mStream->codecpar->codec_id);
        mCodec.reset(avcodec_alloc_context3(codec));
        Require(codec && mCodec && avcodec_parameters_to_context(mCodec.get(), mStream->codecpar) >= 0,
                "there is no decoder for it");
        // Has to be set before the codec is opened, since opening already checks the size.
        mCodec->max_pixels = kMaxPixels;
        Require(avcodec_open2(mCodec.get(), codec, nullptr) == 0, "its pictures are damaged or too large");
    }

    // A damaged packet is passed over, since the next key frame mends the picture.
    void FeedCodec() {
        // A read error counts as the end, so a film that breaks off still shows what came before.
        // The null packet tells the codec to hand out its remaining pictures.
        if (av_read_frame(mContainer, mPacket.get()) < 0) {
            Require(avcodec_send_packet(mCodec.get(), nullptr) == 0, "its end is damaged");
            return;
        }
        // An empty packet would be taken for the end of the film.
        if (mPacket->stream_index == mStream->index && mPacket->size > 0)
            avcodec_send_packet(mCodec.get(), mPacket.get());
        // The packet is used again for each read, so its data must be released whether or not it
        // was sent.
        av_packet_unref(mPacket.get());
    }

    void Convert(VideoFrame& frame) {
        const Vec2 full(mDecoded->width, mDecoded->height);
        // At most 1, so small pictures are not enlarged here.
        const float scale = std::min({1.0f, mBounds.x / full.x, mBounds.y / full.y});
        // A very flat picture keeps at least one row: 1000 by 2 at a scale of 0.1 would otherwise
        // round to no height.
        const IVec2 size = glm::max(IVec2(glm::round(full * scale)), 1);
        // The call takes the old scaler and answers either that one or a new one, having freed the
        // old. Hence the release, and a film may change its picture size midway.
        mScaler.reset(sws_getCachedContext(mScaler.release(), mDecoded->width, mDecoded->height,
                                           static_cast<AVPixelFormat>(mDecoded->format), size.x, size.y,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the ends of rows, so it gets a padded picture of FFmpeg's own.
        const Owned<AVFrame> scaled(av_frame_alloc());
        Require(mScaler && scaled, "its pictures cannot be converted");
        scaled->width = size.x;
        scaled->height = size.y;
        scaled->format = AV_PIX_FMT_RGBA;
        // The size and format must be set by now, as the buffer is laid out from them.
        Require(av_frame_get_buffer(scaled.get(), 0) == 0, "there is no memory for its pictures");
        sws_scale(mScaler.get(), mDecoded->data, mDecoded->linesize, 0, mDecoded->height, scaled->data,
                  scaled->linesize);

        // Rows are packed without padding for the caller: 800 pixels make 3200 bytes, though the
        // scaled picture's own rows may be longer.
        const int rowBytes = av_image_get_linesize(AV_PIX_FMT_RGBA, size.x, 0);
        frame.size = size;
        frame.bytes.resize(static_cast<std::size_t>(rowBytes) * size.y);
        av_image_copy_plane(frame.bytes.data(), rowBytes, scaled->data[0], scaled->linesize[0], rowBytes, size.y);
    }

    // Where the time stamps do not tell, as after a rewind, the pace stays as it was.
    double NextDelay() {
        if (mDecoded->best_effort_timestamp == AV_NOPTS_VALUE)
            return mDelay;
        const double time = static_cast<double>(mDecoded->best_effort_timestamp) * av_q2d(mStream->time_base);
        // Stamps of 1.00 and 1.04 give a delay of 0.04, and a gap of 60 seconds is cut to 5. A
        // stamp that does not advance leaves the delay alone.
        if (mLastTime && time > *mLastTime)
            mDelay = std::clamp(time - *mLastTime, kShortestDelay, kLongestDelay);
        // Also stored when time went backwards, so that the next distance is measured from there.
        mLastTime = time;
        return mDelay;
    }

    // Declared first, since opening the container needs it, and so destroyed after the codec, the
    // packet and the frames.
    MemoryInput mInput;
    AVFormatContext* mContainer;
    AVStream* mStream = nullptr;
    Owned<AVCodecContext> mCodec;
    Owned<AVPacket> mPacket{av_packet_alloc()};
    Owned<AVFrame> mDecoded{av_frame_alloc()};
    Owned<SwsContext> mScaler;

    Vec2 mBounds;
    // A copy shares the stop state, so the caller's token need not outlive the constructor.
    std::stop_token mStop;
    std::optional<double> mLastTime;
    double mDelay = kUsualDelay;
};

} // namespace

VideoDecoder* OpenVideoDecoder(std::string_view file, const IVec2& bounds, const std::stop_token& stop) {
    // These settings hold for all of FFmpeg in the process. A local static is set up once, even if
    // two films open on different threads, and before the first decoder allocates anything.
    [[maybe_unused]] static const bool isSetUp =
        (av_log_set_level(AV_LOG_QUIET), av_max_alloc(kMaxAllocationBytes), true);
    return new FfmpegDecoder(file, bounds, stop);
}
