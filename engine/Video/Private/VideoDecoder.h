#pragma once

#include <string>
#include <vector>

typedef struct th_dec_ctx th_dec_ctx;

namespace engine {

class Image;

/// Decodes the frames of a Theora stream, in order.
class VideoDecoder {
public:
    /// Reads the stream's header packets. Throws an `Error` when they are damaged or describe a picture that is
    /// too large, a frame rate out of bounds or an unknown pixel layout.
    explicit VideoDecoder(const std::vector<std::string>& headers);
    VideoDecoder(const VideoDecoder&) = delete;
    ~VideoDecoder();

    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    float frameRate() const { return rate; }

    /// Takes in the packet of the next frame. Throws when it is damaged.
    void feed(const std::string& packet);
    /// Frames taken in so far.
    int framesFed() const { return fed; }
    /// Writes the picture of the frame taken in last into `image`, which has the picture's size.
    void writePicture(Image& image) const;

private:
    th_dec_ctx* context = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int pictureLeft = 0;
    int pictureTop = 0;
    int chromaShiftX = 0;
    int chromaShiftY = 0;
    float rate = 1;
    int headerCount = 0;
    int fed = 0;
};

}  // namespace engine
