/*
 * Tests rays and points against the triangles and boxes of an object's drawn meshes, without using
 * physics. Each public function walks the renderers of the object and its children, passes over
 * those that are inactive or have no mesh, and carries the ray or point into the mesh's own axes,
 * so that the corners need no transforming. Ray distances and the inside test share the triangle
 * helper; the margin test looks at boxes alone. Nothing is kept between calls.
 */
#include "game/ConstructObjects/DrawnPick.h"

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

namespace {

/// Where the ray enters the box, or nothing when it passes by or the box lies behind.
std::optional<float> entryInto(const Bounds& box, Vec3 origin, Vec3 direction) {
    // Starting at 0 makes an origin inside the box give 0, and rejects a box behind, whose
    // `farthest` turns negative.
    float nearest = 0, farthest = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min()[axis] - origin[axis], high = box.max()[axis] - origin[axis];
        // A ray parallel to this pair of faces never crosses them, so it must already lie between
        // them; dividing would give infinities or NaN.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // With low 2, high 4 and direction 0.5 the ray is between the faces from 4 to 8; a
        // negative direction gives the two in reverse, hence the swap.
        float enter = low / direction[axis], leave = high / direction[axis];
        if (enter > leave) std::swap(enter, leave);
        nearest = std::max(nearest, enter);
        farthest = std::min(farthest, leave);
        if (nearest > farthest) return std::nullopt;
    }
    return nearest;
}

/// Along the ray, in units of `direction`, to a triangle seen from either side.
std::optional<float> entryInto(Vec3 a, Vec3 b, Vec3 c, Vec3 origin, Vec3 direction) {
    const Vec3 edge1 = b - a, edge2 = c - a;
    const Vec3 across = cross(direction, edge2);
    const float determinant = dot(edge1, across);
    // Near zero, the ray runs along the triangle's plane or the triangle has no area, and the
    // divisions below would blow up.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = dot(fromA, across) / determinant;
    // `u` and `v` are the weights of `b` and `c` at the hit; the point is in the triangle when
    // neither is negative and their sum is at most 1.
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = cross(fromA, edge1);
    const float v = dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float along = dot(edge2, up) / determinant;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

std::optional<float> distanceToMesh(const MeshRenderer& renderer, const Ray& ray) {
    const Shared<Mesh> mesh = renderer.mesh();
    if (!mesh) return std::nullopt;
    const Affine& placement = renderer.transform().localToWorld();
    const Affine toMesh = placement.inverse();
    const Vec3 origin = toMesh.point(ray.origin);
    // Normalized before the transform and not after: under a scale of 2 the direction becomes 0.5
    // long, so a face 3 mesh units away is reached at 6, its distance in metres.
    const Vec3 direction = toMesh.vector(ray.direction.normalized());
    if (!entryInto(mesh->bounds(), origin, direction)) return std::nullopt;

    std::optional<float> nearest;
    const std::vector<Vec3>& corners = mesh->positions;
    const std::vector<std::uint32_t>& indices = mesh->indices;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::optional<float> along = entryInto(corners[indices[first]], corners[indices[first + 1]],
                                                     corners[indices[first + 2]], origin, direction);
        if (along && (!nearest || *along < *nearest)) nearest = along;
    }
    // The mesh's direction is a metre of the world's carried into it, so the steps along it are metres.
    return nearest;
}

}  // namespace

bool isInsideDrawn(const SceneObject& object, Vec3 point) {
    // A little off the vertical, so that the line does not run along an edge of a box.
    const Vec3 upwards = Vec3(0.013f, 1, 0.017f).normalized();
    for (const Ref<MeshRenderer>& renderer : object.transform().getComponentsInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = renderer->mesh();
        if (!mesh || !renderer->isActiveAndEnabled()) continue;
        const Affine toMesh = renderer->transform().localToWorld().inverse();
        const Vec3 origin = toMesh.point(point);
        // Needed for more than speed: from below a mesh with an open bottom, the line would cross
        // only its top and count as inside.
        if (!mesh->bounds().contains(origin)) continue;
        const Vec3 direction = toMesh.vector(upwards);
        int crossings = 0;
        const std::vector<Vec3>& corners = mesh->positions;
        const std::vector<std::uint32_t>& indices = mesh->indices;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            if (entryInto(corners[indices[first]], corners[indices[first + 1]], corners[indices[first + 2]], origin,
                          direction))
                ++crossings;
        // Judged mesh by mesh, since a point inside two overlapping closed meshes would add up to
        // an even count.
        if (crossings % 2 == 1) return true;
    }
    return false;
}

bool isWithinDrawn(const SceneObject& object, Vec3 point, float margin) {
    for (const Ref<MeshRenderer>& renderer : object.transform().getComponentsInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = renderer->mesh();
        if (!mesh || !renderer->isActiveAndEnabled()) continue;
        const Bounds box = mesh->bounds();
        const Vec3 local = renderer->transform().localToWorld().inverse().point(point);
        if (Bounds{box.center, box.extents + Vec3::one * margin}.contains(local)) return true;
    }
    return false;
}

std::optional<float> distanceToDrawn(const SceneObject& object, const Ray& ray) {
    std::optional<float> nearest;
    for (const Ref<MeshRenderer>& renderer : object.transform().getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const std::optional<float> along = distanceToMesh(*renderer, ray);
        // Distances from differently scaled meshes compare directly, all being in metres.
        if (along && (!nearest || *along < *nearest)) nearest = along;
    }
    return nearest;
}

}  // namespace Quillmark
