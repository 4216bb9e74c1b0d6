/*
 * Makes a mesh shape from the terrain data at the given scale, or a default shape while no data is
 * set.
 */
#include "engine/Physics/TerrainCollider.h"

#include "engine/Assets/TerrainData.h"
#include "engine/Physics/Private/MeshGeometry.h"
#include "engine/Physics/Private/Shape.h"

namespace engine {

using namespace simulation;

void TerrainCollider::setData(Shared<TerrainData> data) {
    terrain = std::move(data);
    reshape();
}

Shape TerrainCollider::makeShape(Vec3 scale) const {
    return terrain ? Shape::mesh(MeshGeometry::of(*terrain, scale), false) : Shape();
}

}  // namespace engine
