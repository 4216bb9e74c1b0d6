#pragma once

namespace art {

class BakeJob;

/// Bakes an Ogg Theora file for each video of a `.video.yaml` source.
void bakeVideos(BakeJob& job);

}  // namespace art
