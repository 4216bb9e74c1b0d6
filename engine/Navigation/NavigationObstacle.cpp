/*
 * Enters the obstacle in the navigation world while it is enabled; a refit of one not entered
 * there does nothing.
 */
#include "engine/Navigation/NavigationObstacle.h"

#include "engine/Navigation/Private/NavigationWorld.h"

namespace engine {

void NavigationObstacle::refit() {
    NavigationWorld::get().refit(*this);
}

void NavigationObstacle::onEnable() {
    NavigationWorld::get().add(*this);
}

void NavigationObstacle::onDisable() {
    NavigationWorld::get().remove(*this);
}

}  // namespace engine
