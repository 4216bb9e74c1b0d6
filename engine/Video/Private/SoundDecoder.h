#pragma once

#include <string>
#include <vector>

#include "engine/Core/Shared.h"

namespace engine {

class AudioClip;

/// The sound of a Vorbis stream, from its packets: three headers, then the sound. `lastSample`, where the stream gives
/// it, is where the sound ends, since the last packet may hold more than that. Throws an `Error` when the packets are
/// damaged.
Shared<AudioClip> decodeVorbis(const std::vector<std::string>& packets, long long lastSample);

}  // namespace engine
