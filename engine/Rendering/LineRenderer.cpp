/*
 * Works out the points of the band in world space; a loop repeats its first, so A, B, C becomes A,
 * B, C, A.
 */
#include "engine/Rendering/LineRenderer.h"

#include "engine/Scene/Scene.h"

namespace engine {

std::vector<Vec3> LineRenderer::path() const {
    std::vector<Vec3> result = points;
    if (!worldSpace)
        for (Vec3& point : result) point = transform().pointToWorld(point);
    if (loop && !result.empty()) result.push_back(result.front());
    return result;
}

}  // namespace engine
