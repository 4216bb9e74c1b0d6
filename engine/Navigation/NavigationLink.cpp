/*
 * Enters the link in the navigation world while it is enabled, and takes it out afterwards.
 */
#include "engine/Navigation/NavigationLink.h"

#include "engine/Navigation/Private/NavigationWorld.h"

namespace engine {

void NavigationLink::onEnable() {
    NavigationWorld::get().add(*this);
}

void NavigationLink::onDisable() {
    NavigationWorld::get().remove(*this);
}

}  // namespace engine
