// make_test_clip FILE: writes a second of film, 160 x 120, as MP4. A sun crosses a sky that is blue for the first half
// and pink for the second, above a green meadow.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Also the time base's denominator, so the clip lasts one second at any count. The sky changes at
// half of it, frame 10.
constexpr int kFrames = 20;

struct Yuv {
    // Brightness first, then the two colour differences, in the order of the picture's planes.
    std::uint8_t planes[3];
};
constexpr Yuv kBlue{{166, 166, 84}}, kPink{{176, 128, 172}}, kYellow{{205, 60, 150}}, kGreen{{146, 106, 90}};

Yuv ColourAt(int x, int y, int frame) {
    if (y > 92 + 6 * std::sin(x / 20.0))
        return kGreen;
    // The sun's centre moves from x 40 to 116 over the 20 frames. Its lowest point is about y 76
    // and the meadow starts no higher than 86, so the two never meet.
    if (std::hypot(x - 40 - 4 * frame, y - 56) < 20)
        return kYellow;
    return frame < kFrames / 2 ? kBlue : kPink;
}

void Paint(AVFrame& picture, int frame) {
    for (int plane = 0; plane < 3; ++plane) {
        // In YUV420P the colour planes have half the width and height, here 80 x 60. Their sample
        // (10, 5) takes the colour at pixel (20, 10).
        const int step = plane == 0 ? 1 : 2;
        for (int y = 0; y < kHeight / step; ++y)
            for (int x = 0; x < kWidth / step; ++x)
                picture.data[plane][y * picture.linesize[plane] + x] =
                    ColourAt(x * step, y * step, frame).planes[plane];
    }
}

void Check(int result) {
    // The libraries report failure as a negative number. The exit code passes it on to whoever
    // started the program.
    if (result < 0)
        std::exit(EXIT_FAILURE);
}

AVCodecContext* OpenEncoder() {
    AVCodecContext* const encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    encoder->width = kWidth;
    encoder->height = kHeight;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, kFrames};
    // MP4 keeps the codec's setup in the file's header and not in the packets, so this must be set
    // before the encoder is opened.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder, nullptr, nullptr));
    return encoder;
}

// This encoder gives a packet for each frame at once.
void WriteFrame(AVCodecContext* encoder, AVFormatContext* file, int frame) {
    AVFrame* picture = av_frame_alloc();
    picture->width = kWidth;
    picture->height = kHeight;
    picture->format = encoder->pix_fmt;
    // Counted in the encoder's time base, so frame 10 is shown at half a second.
    picture->pts = frame;
    Check(av_frame_get_buffer(picture, 0));
    Paint(*picture, frame);

    AVPacket* packet = av_packet_alloc();
    Check(avcodec_send_frame(encoder, picture));
    Check(avcodec_receive_packet(encoder, packet));
    packet->duration = 1;
    // Writing the header may have changed the stream's time base, so times are converted to the
    // one in force: at 1/10000, a duration of 1/20 becomes 500.
    av_packet_rescale_ts(packet, encoder->time_base, file->streams[0]->time_base);
    Check(av_write_frame(file, packet));
    av_packet_free(&packet);
    av_frame_free(&picture);
}

} // namespace

int main(int count, char** words) {
    if (count != 2)
        return EXIT_FAILURE;
    AVCodecContext* encoder = OpenEncoder();
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", words[1]));
    // Copied only after the encoder was opened, since opening it produces the setup data that the
    // header needs.
    Check(avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, encoder));
    Check(avio_open(&file->pb, words[1], AVIO_FLAG_WRITE));
    Check(avformat_write_header(file, nullptr));
    for (int frame = 0; frame < kFrames; ++frame)
        WriteFrame(encoder, file, frame);
    // Writes the index without which an MP4 cannot be played, so it must come after the last frame
    // and before the file is closed.
    Check(av_write_trailer(file));
    Check(avio_closep(&file->pb));
    avformat_free_context(file);
    avcodec_free_context(&encoder);
}
