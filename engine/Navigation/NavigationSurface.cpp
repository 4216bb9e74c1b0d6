#include "engine/Navigation/NavigationSurface.h"

#include "engine/Navigation/Private/NavigationWorld.h"

namespace engine {

void NavigationSurface::bake() {
    NavigationWorld::get().discardMesh();
    NavigationWorld::get().pathfinder();
}

void NavigationSurface::onEnable() {
    NavigationWorld::get().add(*this);
}

void NavigationSurface::onStart() {
    // Asking for it bakes the mesh, before other components start to fill the scene.
    NavigationWorld::get().pathfinder();
}

void NavigationSurface::onDisable() {
    NavigationWorld::get().remove(*this);
}

}  // namespace engine
