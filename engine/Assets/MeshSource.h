#pragma once

#include "engine/Assets/Mesh.h"
#include "engine/Scene/Component.h"

namespace engine {

/// The shape of an object, for its renderer and its mesh collider alike.
class MeshSource : public Component {
public:
    Shared<Mesh> mesh;

    /// The mesh, safe to edit: one that came from elsewhere is first replaced by a copy. Empty if there was none.
    Mesh& ownMesh();

private:
    std::weak_ptr<Mesh> own;
};

}  // namespace engine
