#pragma once

namespace art {

class BakeJob;

/// Writes a WAV file for each sound of a .sound.yaml source.
void bakeSounds(BakeJob& job);

}  // namespace art
