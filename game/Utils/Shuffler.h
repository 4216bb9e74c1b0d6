#pragma once

#include "engine/Core/Random.h"
#include "game/Game.h"

namespace Quillmark {

struct Shuffler {
    /// Each item changes places with an earlier one, never with itself, so that none of two or more stays where it was.
    template <class Items>
    static void Shuffle(Items& items) {
        for (int index = 0; index < std::ssize(items); ++index)
            std::swap(items[index], items[engine::Random::range(0, index)]);
    }
};

}  // namespace Quillmark
