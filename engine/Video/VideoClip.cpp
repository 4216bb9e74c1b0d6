/*
 * Splits an Ogg file into packets and builds a clip from them. `Demuxer` copies the file into the
 * Ogg library's buffer, and `read` sorts its pages by stream, gathering video and sound packets.
 * `VideoClip::decode` keeps the video packets compressed, with the headers apart from the frames,
 * but turns the sound into samples at once. A trial run of the video decoder supplies the clip's
 * size and rate.
 */
#include "engine/Video/VideoClip.h"

#include <fmt/core.h>
#include <ogg/ogg.h>

#include <cstring>

#include "engine/Content/AssetLoader.h"
#include "engine/Core/Error.h"
#include "engine/Video/Private/SoundDecoder.h"
#include "engine/Video/Private/VideoDecoder.h"

namespace engine {
namespace {

// 1 GiB, which also fits a 32-bit `long`, the type that the file's size is cast to for the Ogg
// library.
constexpr std::size_t largestFile = std::size_t(1) << 30;
constexpr int theoraHeaderCount = 3;

bool startsWith(const ogg_packet& packet, std::string_view header) {
    // The length is compared first, so that a packet shorter than the header is not read past its
    // end.
    return packet.bytes >= std::ssize(header) && std::memcmp(packet.packet, header.data(), header.size()) == 0;
}

/// Takes the packets of the file's first Theora stream and of its first Vorbis stream out of its pages. Every other
/// stream is skipped.
class Demuxer {
public:
    explicit Demuxer(std::string_view file) {
        ogg_sync_init(&sync);
        if (file.size() > largestFile) throw Error("The video is too large.");
        // `read` then finds no page and reports that this is not an Ogg file.
        if (file.empty()) return;
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
        if (!buffer) throw Error("The video is too large.");
        std::memcpy(buffer, file.data(), file.size());
        ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    }
    ~Demuxer() {
        if (video.found) ogg_stream_clear(&videoStream);
        if (sound.found) ogg_stream_clear(&soundStream);
        ogg_sync_clear(&sync);
    }

    /// Reads the whole file.
    void read() {
        ogg_page page;
        bool sawPage = false;
        for (;;) {
            const int result = ogg_sync_pageout(&sync, &page);
            if (result == 0) break;
            if (result < 0) throw Error("The video is damaged: a page is broken.");
            sawPage = true;
            switch (streamOf(page)) {
                case Stream::Video: take(videoStream, page, videoPackets); break;
                case Stream::Sound: takeSound(page); break;
                case Stream::Other: break;
            }
        }
        if (!sawPage) throw Error("This is not an Ogg file.");
        // Bytes left over are the start of an unfinished page: if the last page begins at byte 900
        // and needs 300, a file of 1000 bytes leaves 100 here.
        if (sync.fill > sync.returned) throw Error("The video is cut short.");
        if (!video.found) throw Error("The file holds no Theora video.");
        // A file cut exactly between two pages leaves no spare bytes, but the page with the end
        // mark is absent.
        if (!video.ended || (sound.found && !sound.ended)) throw Error("The video is cut short.");
    }

    std::vector<std::string> videoPackets;
    std::vector<std::string> soundPackets;  ///< Empty without a sound.
    long long lastSample = -1;  ///< Where the sound ends, when its last page says.

private:
    enum class Stream { Video, Sound, Other };

    struct Found {
        bool found = false;
        bool ended = false;
        int serial = 0;

        // Also notes the end mark, so the pages of a stream have to pass through here, or through
        // `start` for its first one, for `read` to know that it is whole.
        bool owns(const ogg_page& page) {
            if (!found || ogg_page_serialno(&page) != serial) return false;
            ended = ended || ogg_page_eos(&page);
            return true;
        }
        void start(const ogg_page& page) {
            found = true;
            serial = ogg_page_serialno(&page);
            ended = ogg_page_eos(&page);
        }
    };

    /// A stream is told by the first packet of the page that begins it.
    Stream streamOf(ogg_page& page) {
        if (video.owns(page)) return Stream::Video;
        if (sound.owns(page)) return Stream::Sound;
        if (!ogg_page_bos(&page)) return Stream::Other;

        // A trial stream looks at the page without using it up: the page goes into the real stream
        // later, in `take`. `first` points into the trial stream, so both comparisons must come
        // before it is cleared.
        ogg_stream_state candidate;
        ogg_stream_init(&candidate, ogg_page_serialno(&page));
        ogg_packet first;
        const bool readable =
            ogg_stream_pagein(&candidate, &page) == 0 && ogg_stream_packetpeek(&candidate, &first) == 1;
        const bool isVideo = readable && !video.found && startsWith(first, "\x80theora");
        const bool isSound = readable && !sound.found && startsWith(first, "\x01vorbis");
        ogg_stream_clear(&candidate);
        if (isVideo) {
            video.start(page);
            ogg_stream_init(&videoStream, video.serial);
            return Stream::Video;
        }
        if (isSound) {
            sound.start(page);
            ogg_stream_init(&soundStream, sound.serial);
            return Stream::Sound;
        }
        return Stream::Other;
    }

    static void take(ogg_stream_state& stream, ogg_page& page, std::vector<std::string>& packets) {
        if (ogg_stream_pagein(&stream, &page) != 0) throw Error("The video is damaged: a page is out of place.");
        ogg_packet packet;
        // A packet may span pages, so one page can complete none or several, and an unfinished
        // packet waits in `stream` for the next page. A negative result marks a gap in the data.
        for (int got; (got = ogg_stream_packetout(&stream, &packet)) != 0;) {
            if (got < 0) throw Error("The video is damaged: a packet is missing.");
            // Copied, because the packet's bytes belong to the stream and last only until it is
            // used again.
            packets.emplace_back(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes));
        }
    }

    void takeSound(ogg_page& page) {
        take(soundStream, page, soundPackets);
        // For Vorbis this position counts samples per channel. It is -1 when no packet ends on the
        // page, which `decodeVorbis` takes as no stated end.
        if (ogg_page_eos(&page)) lastSample = ogg_page_granulepos(&page);
    }

    ogg_sync_state sync;
    ogg_stream_state videoStream;
    ogg_stream_state soundStream;
    Found video;
    Found sound;
};

Shared<VideoClip> loadVideo(const AssetRequest& request) {
    return VideoClip::decode(request.read());
}

// Nothing here uses this object by name: its construction is what pairs `.ogv` with `loadVideo`.
const AssetLoader videos({".ogv"}, loadVideo);

}  // namespace

Shared<VideoClip> VideoClip::decode(std::string_view file) {
    Demuxer demuxer(file);
    demuxer.read();
    std::vector<std::string>& packets = demuxer.videoPackets;
    if (packets.size() < theoraHeaderCount) throw Error("The video's headers are incomplete.");

    const Shared<VideoClip> clip = makeShared<VideoClip>();
    // The strings are moved out, so `packets` is spent after this. Of 303 packets, 3 become
    // headers and 300 become frames.
    clip->headers.assign(std::make_move_iterator(packets.begin()),
                         std::make_move_iterator(packets.begin() + theoraHeaderCount));
    clip->frames.assign(std::make_move_iterator(packets.begin() + theoraHeaderCount),
                        std::make_move_iterator(packets.end()));
    if (clip->frames.empty()) throw Error("The video has no frames.");

    // Every frame is decoded once now, so that a player never meets a damaged one.
    VideoDecoder decoder(clip->headers);
    // Feeding is enough to find damage, so no picture is written. A throw here drops the clip
    // before a caller sees it.
    for (const std::string& frame : clip->frames) decoder.feed(frame);
    clip->columns = decoder.width();
    clip->rows = decoder.height();
    clip->rate = decoder.frameRate();
    // Unlike the frames, the sound is held fully decoded. Without sound packets the track stays
    // null, which marks a silent film.
    if (!demuxer.soundPackets.empty()) clip->soundTrack = decodeVorbis(demuxer.soundPackets, demuxer.lastSample);
    return clip;
}

}  // namespace engine
