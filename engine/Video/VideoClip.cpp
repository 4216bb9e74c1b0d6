#include "engine/Video/VideoClip.h"

#include <fmt/core.h>
#include <ogg/ogg.h>

#include <cstring>

#include "engine/Content/AssetLoader.h"
#include "engine/Core/Error.h"
#include "engine/Video/Private/VideoDecoder.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = std::size_t(1) << 30;
constexpr int theoraHeaderCount = 3;

bool isTheoraHeader(const ogg_packet& packet) {
    return packet.bytes >= 7 && std::memcmp(packet.packet, "\x80theora", 7) == 0;
}

/// Takes the packets of the file's first Theora stream out of its pages, and skips every other stream.
class Demuxer {
public:
    explicit Demuxer(std::string_view file) {
        ogg_sync_init(&sync);
        if (file.size() > largestFile) throw Error("The video is too large.");
        if (file.empty()) return;
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
        if (!buffer) throw Error("The video is too large.");
        std::memcpy(buffer, file.data(), file.size());
        ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    }
    ~Demuxer() {
        if (found) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    /// Every packet of the stream, in order.
    std::vector<std::string> packets() {
        std::vector<std::string> all;
        ogg_page page;
        bool sawPage = false;
        for (;;) {
            const int result = ogg_sync_pageout(&sync, &page);
            if (result == 0) break;
            if (result < 0) throw Error("The video is damaged: a page is broken.");
            sawPage = true;
            if (!takes(page)) continue;
            if (ogg_stream_pagein(&stream, &page) != 0) throw Error("The video is damaged: a page is out of place.");
            ogg_packet packet;
            for (int got; (got = ogg_stream_packetout(&stream, &packet)) != 0;) {
                if (got < 0) throw Error("The video is damaged: a packet is missing.");
                all.emplace_back(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes));
            }
        }
        if (!sawPage) throw Error("This is not an Ogg file.");
        if (sync.fill > sync.returned) throw Error("The video is cut short.");
        if (!found) throw Error("The file holds no Theora video.");
        if (!ended) throw Error("The video is cut short.");
        return all;
    }

private:
    /// Whether the page belongs to the Theora stream, which is chosen at the first page that begins one.
    bool takes(ogg_page& page) {
        if (found) {
            if (ogg_page_serialno(&page) != serial) return false;
            ended = ended || ogg_page_eos(&page);
            return true;
        }
        if (!ogg_page_bos(&page)) return false;
        ogg_stream_state candidate;
        ogg_stream_init(&candidate, ogg_page_serialno(&page));
        ogg_packet first;
        const bool theora = ogg_stream_pagein(&candidate, &page) == 0 &&
                            ogg_stream_packetpeek(&candidate, &first) == 1 && isTheoraHeader(first);
        ogg_stream_clear(&candidate);
        if (!theora) return false;
        found = true;
        serial = ogg_page_serialno(&page);
        ended = ogg_page_eos(&page);
        ogg_stream_init(&stream, serial);
        return true;
    }

    ogg_sync_state sync;
    ogg_stream_state stream;
    bool found = false;
    bool ended = false;
    int serial = 0;
};

Shared<VideoClip> loadVideo(const AssetRequest& request) {
    return VideoClip::decode(request.read());
}

const AssetLoader videos({".ogv"}, loadVideo);

}  // namespace

Shared<VideoClip> VideoClip::decode(std::string_view file) {
    std::vector<std::string> packets = Demuxer(file).packets();
    if (packets.size() < theoraHeaderCount) throw Error("The video's headers are incomplete.");

    const Shared<VideoClip> clip = makeShared<VideoClip>();
    clip->headers.assign(std::make_move_iterator(packets.begin()),
                         std::make_move_iterator(packets.begin() + theoraHeaderCount));
    clip->frames.assign(std::make_move_iterator(packets.begin() + theoraHeaderCount),
                        std::make_move_iterator(packets.end()));
    if (clip->frames.empty()) throw Error("The video has no frames.");

    // Every frame is decoded once now, so that a player never meets a damaged one.
    VideoDecoder decoder(clip->headers);
    for (const std::string& frame : clip->frames) decoder.feed(frame);
    clip->columns = decoder.width();
    clip->rows = decoder.height();
    clip->rate = decoder.frameRate();
    return clip;
}

}  // namespace engine
