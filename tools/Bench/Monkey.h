#pragma once

#include <map>
#include <string>

#include "engine/Core/Random.h"
#include "engine/Input/Key.h"
#include "engine/Scene/Vocabulary.h"

namespace bench {

/// Plays the game with random keys, mouse movements and taps, by turns fighting, building, driving, pausing, dying and
/// travelling. It cheats only to get there: it discovers the catalogue, fetches itself a car and picks the location.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// How often it has got into each state.
    const std::map<std::string, int>& tally() const { return seen; }

private:
    Routine play();
    Routine mash(List<engine::Key> keys, float duration);
    Routine fight();
    Routine build();
    Routine drive();
    Routine pause();
    Routine die();
    Routine travel();
    Routine tapButtons(int count);
    Routine returnToPlay();

    engine::RandomStream random;
    std::map<std::string, int> seen;
    int journeys = 0;
    engine::ScopedTask playing;
};

}  // namespace bench
