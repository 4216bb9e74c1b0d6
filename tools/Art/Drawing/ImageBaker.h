#pragma once

#include "tools/Art/Picture/Image.h"

namespace art {

class BakeJob;

/// Draws one entry of a source's `images`.
Image drawImage(const Value& source, const Value& definition, const Palette& palette);

/// Draws an item of a source as an image of any size: the shorter side spans 100 units, from -50 to 50.
Image drawFrame(const Value& source, const Value& item, const Palette& palette, int width, int height);

/// Bakes a PNG for each image of an `.image.yaml` source.
void bakeImages(BakeJob& job);

}  // namespace art
