/*
 * Adds up the straight pieces between corners; fewer than two corners give 0.
 */
#include "engine/Navigation/NavigationPath.h"

namespace engine {

float NavigationPath::length() const {
    float total = 0;
    for (int index = 1; index < corners.count(); ++index) total += distance(corners[index - 1], corners[index]);
    return total;
}

}  // namespace engine
