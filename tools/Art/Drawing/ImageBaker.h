#pragma once

#include "tools/Art/Picture/Image.h"

namespace art {

class BakeJob;

/// Draws one entry of a source's `images`.
Image drawImage(const Value& source, const Value& definition, const Palette& palette);

/// Draws items of a source as images of any size, on several threads: the shorter side spans 100 units, from -50 to 50.
std::vector<Image> drawFrames(const Value& source, const std::vector<Value>& items, const Palette& palette, int width,
                              int height);

/// Bakes a PNG for each image of an `.image.yaml` source.
void bakeImages(BakeJob& job);

}  // namespace art
