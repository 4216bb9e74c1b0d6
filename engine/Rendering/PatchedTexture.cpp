/*
 * Collects image pieces on the processor and sends them to the device when the texture is asked
 * for there. write only checks and stores a piece; onDevice uploads what came since its last call,
 * and image builds a full copy from the stored pieces without the device. Both go through the
 * pieces in the order they were written, so where two overlap the later one shows.
 */
#include "engine/Rendering/PatchedTexture.h"

#include "engine/Assets/Image.h"
#include "engine/Rendering/Private/Device/GpuTexture.h"

namespace engine {

struct PatchedTexture::Pieces {
    struct Piece {
        int left = 0;
        int bottom = 0;
        Image image;
    };

    std::vector<Piece> all;  ///< Kept, in case the device is replaced.
    // How many pieces at the front of `all` are in `texture` already.
    std::size_t uploaded = 0;
    std::unique_ptr<GpuTexture> texture;
};

PatchedTexture::PatchedTexture(int width, int height)
    : columns(width), rows(height), pieces(std::make_unique<Pieces>()) {}

PatchedTexture::~PatchedTexture() = default;

void PatchedTexture::write(int left, int bottom, Image piece) {
    if (left < 0 || bottom < 0 || left + piece.width() > columns || bottom + piece.height() > rows)
        throw Error("A piece lies outside its texture.");
    pieces->all.push_back({left, bottom, std::move(piece)});
}

Shared<Image> PatchedTexture::image() const {
    const auto whole = makeShared<Image>(columns, rows);
    for (const auto& [left, bottom, piece] : pieces->all)
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) whole->setPixel(left + x, bottom + y, piece.pixel(x, y));
    return whole;
}

const GpuTexture& PatchedTexture::onDevice() const {
    if (!pieces->texture || !pieces->texture->isUsable()) {
        pieces->texture = std::make_unique<GpuTexture>();
        pieces->texture->allocateClear(columns, rows);
        // A new texture holds none of the pieces: with three stored and `uploaded` at 3, going
        // back to 0 sends all three again.
        pieces->uploaded = 0;
    }
    for (const auto& [left, bottom, piece] : std::span(pieces->all).subspan(pieces->uploaded))
        pieces->texture->uploadPart(piece, left, bottom);
    pieces->uploaded = pieces->all.size();
    return *pieces->texture;
}

}  // namespace engine
