#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

class TerrainData;

/// The ground of a terrain, centred on the object.
class TerrainCollider : public Collider {
public:
    Shared<TerrainData> data() const { return terrain; }
    void setData(Shared<TerrainData> data);

protected:
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Shared<TerrainData> terrain;
};

}  // namespace engine
