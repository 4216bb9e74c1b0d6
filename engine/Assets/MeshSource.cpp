/*
 * Hands out a mesh for editing, copying any that `own` does not already mark as its own.
 */
#include "engine/Assets/MeshSource.h"

namespace engine {

Mesh& MeshSource::ownMesh() {
    if (!mesh) {
        mesh = makeShared<Mesh>();
    } else if (mesh.get() != own.lock().get()) {
        mesh = makeShared<Mesh>(*mesh);
        mesh->assetPath.clear();
    }
    own = mesh.owner();
    return *mesh;
}

}  // namespace engine
