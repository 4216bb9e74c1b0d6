#pragma once

#include "tools/Art/Picture/Image.h"

namespace art {

class BakeJob;

/// `count` frames of a video, spread evenly from its first to its last, four to a row.
Image drawVideoSheet(const Value& source, const Value& video, const Palette& palette, int count);

/// Bakes an Ogg Theora file for each video of a `.video.yaml` source.
void bakeVideos(BakeJob& job);

}  // namespace art
