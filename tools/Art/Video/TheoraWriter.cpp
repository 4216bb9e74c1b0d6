/*
 * Encodes pictures with libtheora and packs the packets into Ogg pages gathered in a string. The
 * constructor writes the stream's headers, each add() encodes the frame before the one it
 * receives, and finish() encodes the held one as the last and hands over the bytes. Frames
 * therefore lag one call behind, and nothing is complete until finish() has run.
 */
#include "tools/Art/Video/TheoraWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <stdexcept>

namespace art {
namespace {

// Theora codes whole blocks of 16 by 16 pixels, so the coded frame's sides must be multiples of
// this.
constexpr int macroBlock = 16;
// Marks the pages of this stream. It is fixed so that the bytes repeat, and must differ from the
// serial of a sound put into the same file.
constexpr int streamSerial = 0x5eed;
constexpr int keyframeShift = 6;  ///< A key frame at least every 64 frames.

// 16 stays 16, and 17 becomes 32.
int roundedUp(int pixels) {
    return (pixels + macroBlock - 1) / macroBlock * macroBlock;
}

std::uint8_t studio(float value) {
    return static_cast<std::uint8_t>(glm::clamp(std::lround(value), 0L, 255L));
}

/// Studio-range BT.601, as Theora expects without a colour space of its own.
vec3 toYCbCr(vec3 rgb) {
    // Black gives 16, 128, 128. White gives 16 + 219 = 235 for luma, while both chroma sums cancel
    // out to 128.
    return {16 + glm::dot(rgb, vec3(65.481f, 128.553f, 24.966f)), 128 + glm::dot(rgb, vec3(-37.797f, -74.203f, 112.0f)),
            128 + glm::dot(rgb, vec3(112.0f, -93.786f, -18.214f))};
}

}  // namespace

struct TheoraWriter::Stream {
    ogg_stream_state state;
    std::string bytes;

    Stream() { ogg_stream_init(&state, streamSerial); }
    ~Stream() { ogg_stream_clear(&state); }

    void add(ogg_packet& packet) {
        if (ogg_stream_packetin(&state, &packet) != 0) throw std::runtime_error("the video could not be written");
    }
    void writePages(bool flush) {
        ogg_page page;
        // Flushing forces out a page that is not full; pageout waits until enough has gathered.
        // The page points into libogg's own buffers, so it is copied before the next call.
        while (flush ? ogg_stream_flush(&state, &page) : ogg_stream_pageout(&state, &page)) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }
};

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond, int quality)
    : width(width), height(height), stream(std::make_unique<Stream>()) {
    th_info info;
    th_info_init(&info);
    // The coded frame is padded to whole blocks, while the picture size tells players which part
    // to show.
    info.frame_width = roundedUp(width);
    info.frame_height = roundedUp(height);
    info.pic_width = width;
    info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    info.keyframe_granule_shift = keyframeShift;
    encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) throw std::runtime_error("the video's settings were refused");

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header has a page of its own, so that a reader sees at once what the stream is.
    for (int number = 0; th_encode_flushheader(encoder, &comment, &packet) > 0; ++number) {
        stream->add(packet);
        if (number == 0) stream->writePages(true);
    }
    // Ends the header pages, so that picture data starts on a fresh one. multiplexed() relies on
    // this when it takes the first two pages of a stream as headers.
    stream->writePages(true);
    th_comment_clear(&comment);
}

TheoraWriter::~TheoraWriter() {
    th_encode_free(encoder);
}

void TheoraWriter::add(const Image& frame) {
    if (frame.width() != width || frame.height() != height) throw std::runtime_error("a frame has another size");
    // A newer frame proves that the held one is not the last.
    if (held) encodeHeld(false);
    held = std::make_unique<Image>(frame);
}

std::string TheoraWriter::finish() {
    if (!held) throw std::runtime_error("a video needs a frame");
    encodeHeld(true);
    held.reset();
    // Forces out the packets still waiting for a full page.
    stream->writePages(true);
    // The bytes are moved out, so a writer yields one file; a second call finds no held frame and
    // throws.
    return std::move(stream->bytes);
}

void TheoraWriter::encodeHeld(bool last) {
    const int frameWidth = roundedUp(width), frameHeight = roundedUp(height);
    std::vector<std::uint8_t> luma(frameWidth * frameHeight, 16);
    // 4:2:0 keeps one chroma sample for each 2 by 2 pixels, a quarter of the luma count. The
    // padded sides are even, so the halves are exact.
    std::vector<std::uint8_t> blue(frameWidth * frameHeight / 4, 128), red(blue);
    const auto colorAt = [&](int x, int y) {
        // Coordinates in the padding repeat the nearest edge pixel, which avoids a hard edge there
        // that would cost bits and smear into the picture.
        const Color color = held->at(std::min(x, width - 1), std::min(y, height - 1));
        return vec3(color) * color.a;
    };
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) luma[y * frameWidth + x] = studio(toYCbCr(colorAt(x, y)).x);
    }
    for (int y = 0; y < frameHeight / 2; ++y) {
        for (int x = 0; x < frameWidth / 2; ++x) {
            // Chroma sample (3, 1) averages the pixels in columns 6 and 7 of rows 2 and 3.
            const vec3 mean = (colorAt(2 * x, 2 * y) + colorAt(2 * x + 1, 2 * y) + colorAt(2 * x, 2 * y + 1) +
                               colorAt(2 * x + 1, 2 * y + 1)) /
                              4.0f;
            const vec3 converted = toYCbCr(mean);
            blue[y * frameWidth / 2 + x] = studio(converted.y);
            red[y * frameWidth / 2 + x] = studio(converted.z);
        }
    }

    th_ycbcr_buffer planes;
    planes[0] = {frameWidth, frameHeight, frameWidth, luma.data()};
    planes[1] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, blue.data()};
    planes[2] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, red.data()};
    if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("a frame could not be encoded");
    ogg_packet packet;
    while (th_encode_packetout(encoder, last, &packet) > 0) stream->add(packet);
    stream->writePages(false);
}

}  // namespace art
