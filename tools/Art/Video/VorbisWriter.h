#pragma once

#include <string>
#include <vector>

namespace art {

/// A mono sound as an Ogg Vorbis stream, in memory. The same samples always give the same bytes.
std::string encodeVorbis(const std::vector<float>& samples, int sampleRate, int serial);

/// One Ogg file of the streams of several: their first pages, then the rest of their headers, then the rest, each
/// stream after the one before.
std::string multiplexed(const std::vector<std::string>& streams);

}  // namespace art
