/*
 * Feeds VideoClip::decode copies of one good Ogg file that were cut, altered or replaced, and
 * checks which error comes back. OggPages splits the file into pages; a test alters bytes inside a
 * page, seals that page and joins the pages again. Sealing has to come after the last change,
 * since the checksum covers the whole page and a stale one is itself a reason for refusal. One
 * test expects a given reason for each kind of damage, one scatters repeatable damage over the
 * pages, and one checks that loading through the content system names the file.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Error.h"
#include "engine/Video/VideoClip.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

/// The pages of an Ogg file, to damage one and seal it again.
struct OggPages {
    // Whole pages in file order, header included, so that appending them gives the file back byte
    // for byte.
    std::vector<std::string> pages;

    // Walks from page to page by computing each length: a header of 27 bytes, a table with one
    // byte for each segment, then the segments. With 2 segments of 255 and 40 bytes a page takes
    // 27 + 2 + 295 = 324 bytes. The input must be made of whole pages, because the lengths are
    // read without a look at the file's end.
    explicit OggPages(const std::string& file) {
        for (std::size_t at = 0; at < file.size();) {
            // The cast to unsigned keeps counts above 127 from turning negative where char is
            // signed.
            const std::size_t segments = static_cast<unsigned char>(file[at + 26]);
            std::size_t body = 0;
            for (std::size_t segment = 0; segment < segments; ++segment)
                body += static_cast<unsigned char>(file[at + 27 + segment]);
            const std::size_t size = 27 + segments + body;
            pages.push_back(file.substr(at, size));
            at += size;
        }
    }

    /// Where the first packet of a page begins.
    static std::size_t bodyOf(const std::string& page) { return 27 + static_cast<unsigned char>(page[26]); }

    /// Writes the checksum that Ogg keeps in each page.
    static void seal(std::string& page) {
        // The checksum is computed with its own field, bytes 22 to 25, set to zero.
        std::fill_n(page.begin() + 22, 4, '\0');
        std::uint32_t crc = 0;
        for (const char byte : page) {
            // Each byte enters at the top of the register and the bits leave from the top,
            // starting from zero and with no final inversion. A CRC-32 routine of the reflected
            // kind gives other values.
            crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
            for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
        }
        // The checksum is stored with its lowest byte first, unlike the big-endian fields of the
        // Theora header.
        for (int index = 0; index < 4; ++index) page[22 + index] = static_cast<char>(crc >> (8 * index));
    }

    // Joins the first pages only, to cut the file exactly between two pages; a count beyond the
    // end means the whole file.
    std::string joined(std::size_t count = SIZE_MAX) const {
        std::string file;
        for (std::size_t index = 0; index < std::min(count, pages.size()); ++index) file += pages[index];
        return file;
    }
};

/// The identification header starts the first page: "\x80theora", the version, then big-endian fields.
void writeBigEndian(std::string& page, std::size_t offset, std::uint32_t value, int bytes) {
    // The highest byte goes first: 512 in 2 bytes is written as 2, 0.
    for (int index = 0; index < bytes; ++index)
        page[OggPages::bodyOf(page) + offset + index] = static_cast<char>(value >> (8 * (bytes - 1 - index)));
}

// Byte offsets from the start of the packet. The marker byte and "theora" fill 7 bytes and the
// version 3 more, so the frame width begins at 10.
constexpr std::size_t frameWidthInBlocks = 10, pictureWidth = 14, pictureHeight = 17, frameRateNumerator = 22;

class VideoClipTest : public EngineTest {
protected:
    VideoClipTest() : good(ContentFiles::read("framework/art/tutorials/jumpOverCrate.ogv")) {}

    /// The error that loading these bytes gives.
    std::string refusal(const std::string& bytes) {
        // Only an engine Error counts as a refusal. An exception of another type passes through
        // and fails the test.
        try {
            VideoClip::decode(bytes);
        } catch (const Error& error) {
            return error.what();
        }
        return "nothing";
    }

    std::string good;
};

TEST_F(VideoClipTest, RefusesDamagedFilesWithAReason) {
    OggPages pages(good);
    ASSERT_GT(pages.pages.size(), 3u);
    // Shows that splitting and joining lose nothing, so later refusals come from the damage alone.
    EXPECT_EQ(pages.joined(), good);

    OggPages otherCodec = pages;
    // Offset 1 skips the marker byte. The new name is as long as the old one, so the page's
    // segment table still fits.
    otherCodec.pages[0].replace(OggPages::bodyOf(otherCodec.pages[0]) + 1, 6, "vorbis");
    OggPages::seal(otherCodec.pages[0]);

    OggPages hugePicture = pages;
    // 512 blocks of 16 make a frame 8192 wide, and the picture of 8000 still fits into it, so the
    // size itself is what gets refused.
    writeBigEndian(hugePicture.pages[0], frameWidthInBlocks, 8192 / 16, 2);
    writeBigEndian(hugePicture.pages[0], pictureWidth, 8000, 3);
    OggPages::seal(hugePicture.pages[0]);

    OggPages hugeFrame = pages;
    // 65535 blocks make a frame over a million pixels wide, while the picture keeps its small
    // size: the frame has to be checked as well.
    writeBigEndian(hugeFrame.pages[0], frameWidthInBlocks, 0xffff, 2);
    OggPages::seal(hugeFrame.pages[0]);

    OggPages tallPicture = pages;
    // The frame height stays as it was, so the picture no longer fits into its frame. That counts
    // as damage rather than as a size out of bounds.
    writeBigEndian(tallPicture.pages[0], pictureHeight, 0xffffff, 3);
    OggPages::seal(tallPicture.pages[0]);

    OggPages fastFrames = pages;
    writeBigEndian(fastFrames.pages[0], frameRateNumerator, 100000, 4);
    OggPages::seal(fastFrames.pages[0]);

    // The sound's first page follows the picture's; its identification header gives the version after "\x01vorbis".
    OggPages badSound = pages;
    badSound.pages[1][OggPages::bodyOf(badSound.pages[1]) + 7] = 9;
    OggPages::seal(badSound.pages[1]);

    std::string flipped = good;
    // Flipping bits with a nonzero mask is sure to change the byte. The page is not sealed again,
    // so its checksum no longer matches.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);

    // The reason is a part of the message to look for, not the whole of it.
    const struct {
        std::string name, bytes, reason;
    } cases[] = {
        {"empty", "", "not an Ogg file"},
        {"not Ogg", "PNG and friends", "not an Ogg file"},
        {"cut in a page", good.substr(0, good.size() / 2), "cut short"},
        {"cut between pages", pages.joined(pages.pages.size() - 1), "cut short"},
        {"headers only", pages.joined(1), "cut short"},
        {"a byte changed", flipped, "damaged"},
        {"another codec", otherCodec.joined(), "no Theora video"},
        {"a damaged sound", badSound.joined(), "sound is damaged"},
        {"a picture too wide", hugePicture.joined(), "out of bounds"},
        {"a small picture in a huge frame", hugeFrame.joined(), "out of bounds"},
        {"a picture too tall", tallPicture.joined(), "damaged"},
        {"too many frames a second", fastFrames.joined(), "frame rate"},
    };
    for (const auto& file : cases) {
        const std::string reason = refusal(file.bytes);
        EXPECT_NE(reason.find(file.reason), reason.npos) << file.name << ": " << reason;
    }
    EXPECT_EQ(refusal(good), "nothing");
}

TEST_F(VideoClipTest, DamageInsideSealedPagesIsRefusedOrDecodedWithoutHarm) {
    const OggPages pages(good);
    // A fixed start makes the damage the same in each run, so a failure can be repeated.
    std::uint32_t draw = 12345;
    int refused = 0, taken = 0;
    for (std::size_t index = 0; index < pages.pages.size(); ++index) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            OggPages damaged = pages;
            std::string& page = damaged.pages[index];
            const std::size_t body = OggPages::bodyOf(page);
            // A page without a body has nothing to damage, and the remainder below would divide by
            // zero.
            if (page.size() == body) continue;
            for (int byte = 0; byte < 4; ++byte) {
                draw = draw * 1664525u + 1013904223u;
                // The remainder picks a place behind the header and the segment table, which stay
                // intact; the top eight bits of the same draw give the new value.
                page[body + draw % (page.size() - body)] = static_cast<char>(draw >> 24);
            }
            OggPages::seal(page);
            try {
                const Shared<VideoClip> clip = VideoClip::decode(damaged.joined());
                // Damage that is let through may spoil pictures but must not change the number of
                // frames.
                EXPECT_EQ(clip->frameCount(), 45);
                ++taken;
            } catch (const Error&) {
                ++refused;
            }
        }
    }
    // Both outcomes have to occur, or the loop would have tried only one of the two paths.
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

TEST_F(VideoClipTest, ContentNamesTheFileThatItRefuses) {
    // The first 1000 bytes stand in the content under a name of their own, which the error has to
    // repeat.
    ContentFiles::provide("broken.ogv", good.substr(0, 1000));
    try {
        loadAsset<VideoClip>("broken.ogv");
        ADD_FAILURE() << "the clip was taken";
    } catch (const Error& error) {
        EXPECT_NE(std::string_view(error.what()).find("broken.ogv"), std::string_view::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine
