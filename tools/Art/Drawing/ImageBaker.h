#pragma once

#include "tools/Art/Picture/Image.h"

namespace art {

class BakeJob;

/// Draws one entry of a source's `images`.
Image drawImage(const Value& source, const Value& definition, const Palette& palette);

/// Bakes a PNG for each image of an `.image.yaml` source.
void bakeImages(BakeJob& job);

}  // namespace art
