/*
 * Turns text into notes on a grid of steps: `readNotes` splits it at white space and counts the
 * steps, and `pitchOf` gives each name in a chord its frequency.
 */
#include "tools/Art/Sound/Notes.h"

#include <sstream>

namespace art {
namespace {

float pitchOf(const std::string& name, const Value& source) {
    // The position of a letter is its distance from C in semitones; the dots hold the places of
    // the sharps.
    constexpr std::string_view octave = "C.D.EF.G.A.B";
    constexpr float concertPitch = 440;
    constexpr int concertKey = 4 * 12 + 9;
    if (name == "x") return concertPitch;

    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (name.size() != (accidental == 0 ? 2 : 3) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8')
        source.fail(fmt::format("'{}' is not a note", name));
    // `F#3` is key 3 * 12 + 5 + 1 = 42, which is 15 semitones below A4 at 57, so about 185 Hz.
    const int key = (name.back() - '0') * 12 + static_cast<int>(octave.find(name[0])) + accidental;
    return concertPitch * std::exp2((key - concertKey) / 12.0f);
}

}  // namespace

std::vector<Note> readNotes(const Value& text) {
    std::vector<Note> notes;
    std::istringstream words(text.text());
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // The comparison adds 1 just to notes that end at this step, so a whole chord is held,
            // and a `-` after a rest lengthens nothing.
            for (Note& note : notes) note.length += note.start + note.length == step;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) notes.push_back({pitchOf(name, text), step});
        }
        ++step;
    }
    return notes;
}

}  // namespace art
