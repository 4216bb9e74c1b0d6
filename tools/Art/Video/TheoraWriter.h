#pragma once

#include <memory>
#include <string>

#include "tools/Art/Picture/Image.h"

typedef struct th_enc_ctx th_enc_ctx;

namespace art {

/// Encodes frames of one size into an Ogg Theora file, in memory. The same frames always give the same bytes.
class TheoraWriter {
public:
    /// `quality` runs from 0 to 63.
    TheoraWriter(int width, int height, int framesPerSecond, int quality);
    TheoraWriter(const TheoraWriter&) = delete;
    ~TheoraWriter();

    /// Laid over black where it is see-through.
    void add(const Image& frame);
    /// The whole file; `add` must have been called at least once.
    std::string finish();

private:
    struct Stream;

    void encodeHeld(bool last);

    int width;
    int height;
    th_enc_ctx* encoder = nullptr;
    std::unique_ptr<Stream> stream;
    std::unique_ptr<Image> held;  ///< Each frame waits for the next, so that the last can be marked as such.
};

}  // namespace art
