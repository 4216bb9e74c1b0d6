#pragma once

#include "engine/Assets/Model.h"

namespace engine {

/// Reads the .glb or .gltf file at a content path, and the files that it names. Throws when any is damaged.
Shared<Model> readGltf(const std::string& path);

}  // namespace engine
