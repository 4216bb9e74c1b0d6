/*
 * Decodes Theora packets into pictures of red, green, blue and alpha bytes. The constructor reads
 * the headers, checks size, rate and layout, and only then allocates the decoder context. `feed`
 * moves that context on by one frame, and as frames build on earlier ones, packets must come in
 * stream order from the first. `writePicture` converts the frame that the context holds now, so it
 * can be skipped for frames that nobody needs to see.
 */
#include "engine/Video/Private/VideoDecoder.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include "engine/Assets/Image.h"
#include "engine/Core/Error.h"
#include "engine/Video/Private/OggPacket.h"
#include "engine/Video/VideoClip.h"

namespace engine {
namespace {

/// Owns what the header packets fill in.
struct Headers {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;

    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
};

/// A picture of the largest size, at the largest offset that the format can write, rounded up to whole blocks.
constexpr std::uint32_t largestFrameSide = VideoClip::largestSide + 255 + 15;

void checkPicture(const th_info& info) {
    const auto side = [](std::uint32_t pixels) { return pixels >= 1 && pixels <= VideoClip::largestSide; };
    if (!side(info.pic_width) || !side(info.pic_height))
        throw Error(
            fmt::format("The video's picture of {} by {} pixels is out of bounds.", info.pic_width, info.pic_height));
    // The decoder works on the whole frame, so a small picture in a huge frame would cost as much as a huge picture.
    if (info.frame_width > largestFrameSide || info.frame_height > largestFrameSide)
        throw Error(
            fmt::format("The video's frame of {} by {} pixels is out of bounds.", info.frame_width, info.frame_height));
    if (info.pic_x + info.pic_width > info.frame_width || info.pic_y + info.pic_height > info.frame_height)
        throw Error("The video's picture lies outside its frame.");
    if (info.fps_numerator == 0 || info.fps_denominator == 0) throw Error("The video has no frame rate.");
    const double rate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    // The lower bound is one frame a minute. A rate of 30000/1001 gives about 29.97 and passes.
    if (rate > VideoClip::highestFrameRate || rate < 1.0 / 60)
        throw Error(fmt::format("The video's frame rate of {} is out of bounds.", rate));
    if (info.pixel_fmt != TH_PF_420 && info.pixel_fmt != TH_PF_422 && info.pixel_fmt != TH_PF_444)
        throw Error("The video's pixel layout is unknown.");
}

std::uint8_t toByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

VideoDecoder::VideoDecoder(const std::vector<std::string>& headers) {
    Headers read;
    for (const std::string& packet : headers) {
        ogg_packet header = oggPacketOf(packet, headerCount);
        // A header gives a positive result. 0 means that a frame's packet came where a header was
        // due, which is refused like damage.
        if (th_decode_headerin(&read.info, &read.comment, &read.setup, &header) <= 0)
            throw Error("The video's headers are damaged.");
        ++headerCount;
    }
    // The last of the headers fills in the setup, so a null one shows that the packets stopped too
    // early.
    if (!read.setup) throw Error("The video's headers are incomplete.");
    checkPicture(read.info);

    pictureWidth = static_cast<int>(read.info.pic_width);
    pictureHeight = static_cast<int>(read.info.pic_height);
    pictureLeft = static_cast<int>(read.info.pic_x);
    pictureTop = static_cast<int>(read.info.pic_y);
    // These shifts turn luma positions into chroma ones: 4:2:0 halves both axes, 4:2:2 only the
    // columns, 4:4:4 neither. Under 4:2:0, luma column 7 reads chroma column 3.
    chromaShiftX = read.info.pixel_fmt == TH_PF_444 ? 0 : 1;
    chromaShiftY = read.info.pixel_fmt == TH_PF_420 ? 1 : 0;
    rate = static_cast<float>(static_cast<double>(read.info.fps_numerator) / read.info.fps_denominator);
    // The context keeps what it needs, so `read` can free the setup on leaving. It is made last
    // because the destructor does not run for a constructor that throws.
    context = th_decode_alloc(&read.info, read.setup);
    if (!context) throw Error("The video's headers are damaged.");
}

VideoDecoder::~VideoDecoder() {
    th_decode_free(context);
}

void VideoDecoder::feed(const std::string& packet) {
    ogg_packet frame = oggPacketOf(packet, headerCount + fed);
    const int result = th_decode_packetin(context, &frame, nullptr);
    // `TH_DUPFRAME` means that the packet repeats the picture before it. It still counts as a
    // frame, which keeps `fed` in step with the packets.
    if (result != 0 && result != TH_DUPFRAME) throw Error(fmt::format("Frame {} of the video is damaged.", fed));
    ++fed;
}

void VideoDecoder::writePicture(Image& image) const {
    // The planes point into the context's own memory and cover the whole frame, not just the
    // picture, so the picture's offset is added to each row and column below.
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(context, planes) != 0) throw Error("The video has no picture to show.");

    // Studio-range BT.601 in whole numbers (256ths), so that every machine gives the same bytes.
    std::span<std::uint8_t> bytes = image.editBytes();
    for (int row = 0; row < pictureHeight; ++row) {
        const int lumaRow = pictureTop + row;
        const int chromaRow = lumaRow >> chromaShiftY;
        const std::uint8_t* luma = planes[0].data + static_cast<std::ptrdiff_t>(lumaRow) * planes[0].stride;
        const std::uint8_t* blue = planes[1].data + static_cast<std::ptrdiff_t>(chromaRow) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + static_cast<std::ptrdiff_t>(chromaRow) * planes[2].stride;
        // The image keeps its bottom row first.
        std::uint8_t* out =
            bytes.data() + static_cast<std::size_t>(pictureHeight - 1 - row) * pictureWidth * Image::bytesPerPixel;
        for (int column = 0; column < pictureWidth; ++column) {
            const int lumaColumn = pictureLeft + column;
            const int chromaColumn = lumaColumn >> chromaShiftX;
            // Luma 16 is black and 235 is white: 298 * 219 + 128 = 65390, and 65390 >> 8 = 255.
            // The 128 rounds to the nearest value. Strong colours can land below 0 or above 255,
            // which `toByte` clamps.
            const int y = 298 * (luma[lumaColumn] - 16) + 128;
            const int cb = blue[chromaColumn] - 128;
            const int cr = red[chromaColumn] - 128;
            out[0] = toByte((y + 409 * cr) >> 8);
            out[1] = toByte((y - 100 * cb - 208 * cr) >> 8);
            out[2] = toByte((y + 516 * cb) >> 8);
            out[3] = 255;
            out += Image::bytesPerPixel;
        }
    }
}

}  // namespace engine
