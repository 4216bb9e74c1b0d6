/*
 * Encodes mono samples with libvorbis into Ogg pages, and joins finished Ogg streams into one
 * file. encodeVorbis() sends blocks of samples through analysis and bitrate management into
 * packets, which appendPages() collects as pages. multiplexed() works on whole pages only: it
 * finds their borders and reorders them without touching their bytes. Both depend on headers
 * filling exactly the first two pages of a stream.
 */
#include "tools/Art/Video/VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace art {
namespace {

constexpr float soundQuality = 0.3f;  ///< From -0.1 to 1; about 80 kbit/s for mono.
constexpr int samplesPerPiece = 1024;

void appendPages(ogg_stream_state& stream, std::string& bytes, bool flush) {
    ogg_page page;
    // The page refers to memory of the stream, so its header and body are copied before the next
    // one is asked for.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

/// The pages of one stream, whole.
std::vector<std::string> pagesOf(const std::string& stream) {
    std::vector<std::string> pages;
    for (std::size_t at = 0; at + 27 <= stream.size();) {
        // An Ogg page starts with 27 fixed bytes, the last of which counts the segments. A table
        // with one length byte per segment follows, and their sum is the size of the body. Two
        // segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = static_cast<unsigned char>(stream[at + 26]);
        std::size_t size = 27 + segments;
        for (std::size_t segment = 0; segment < segments; ++segment)
            size += static_cast<unsigned char>(stream[at + 27 + segment]);
        pages.push_back(stream.substr(at, size));
        at += size;
    }
    return pages;
}

}  // namespace

// The serial goes on each page and is how a reader tells the streams of one file apart, so they
// must differ.
std::string encodeVorbis(const std::vector<float>& samples, int sampleRate, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, soundQuality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the sound's settings were refused");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string bytes;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&state, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    // The identification header must stand alone on the first page.
    appendPages(stream, bytes, true);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The other two headers end their page here, because Vorbis sound has to begin on a fresh one.
    appendPages(stream, bytes, true);

    // 2500 samples go in as 1024, 1024, 452 and then 0. The closing 0 tells libvorbis that the
    // sound is over, so it releases what it still holds and marks the last packet. An empty sound
    // sends that 0 at once.
    for (std::size_t at = 0;; at += samplesPerPiece) {
        const std::size_t count = at < samples.size() ? std::min<std::size_t>(samplesPerPiece, samples.size() - at) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&state, static_cast<int>(count));
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
        }
        vorbis_analysis_wrote(&state, static_cast<int>(count));
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            // No packet is taken here, as the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                appendPages(stream, bytes, false);
            }
        }
        if (count == 0) break;
    }
    appendPages(stream, bytes, true);

    // The block and the state go before the info, which the state still refers to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// Pages V0 to V3 and S0 to S2 come out as V0 S0 V1 S1 V2 V3 S2. Ogg wants the first page of every
// stream ahead of all other pages.
std::string multiplexed(const std::vector<std::string>& streams) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& stream : streams) pages.push_back(pagesOf(stream));
    std::string file;
    // Each writer puts its first header alone on a page, and the other headers on the next.
    for (std::size_t index = 0; index < 2; ++index) {
        for (const auto& stream : pages) {
            // A stream with fewer than two pages is passed over here.
            if (index < stream.size()) file += stream[index];
        }
    }
    for (const auto& stream : pages) {
        for (std::size_t index = 2; index < stream.size(); ++index) file += stream[index];
    }
    return file;
}

}  // namespace art
