#pragma once

#include "tools/Art/Source/Value.h"

namespace art {

struct Note {
    float hertz = 0;
    int start = 0;  ///< In steps.
    int length = 1;
};

/// Reads one word for each step: a note such as `C4`, `F#3` or `Bb2`, a chord `C4+E4+G4`, `x` for a drum beat, `-` to
/// hold what came before and `.` for a rest. Bar lines `|` take no time.
std::vector<Note> readNotes(const Value& text);

}  // namespace art
