#include "framework/AI/fieldOfViewMeshSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets/MeshSource.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void fieldOfViewMeshSystem::onStart() {
    if (!fieldOfViewActive) {
        setEnabled(false);
        object().setActive(false);
        return;
    }
    viewMesh = makeShared<Mesh>();
    viewMesh->name = "View Mesh";
    viewMeshFilter->mesh = viewMesh;
    setMaterialColor(originalColor);
}

void fieldOfViewMeshSystem::onLateUpdate() {
    if (fieldOfViewActive) drawFieldOfView();
}

// Colour and activity

void fieldOfViewMeshSystem::setMaterialColor(Color color) {
    mainMeshRenderer->ownMaterial()->color = color;
}

void fieldOfViewMeshSystem::setRegularColor() {
    setMaterialColor(originalColor);
}

void fieldOfViewMeshSystem::setAlertColor() {
    setMaterialColor(alertColor);
}

void fieldOfViewMeshSystem::setActiveState(bool state) {
    if (fieldOfViewActive && object().active() != state) object().setActive(state);
}

// Rays

fieldOfViewMeshSystem::viewCastInfo fieldOfViewMeshSystem::ViewCast(float globalAngle) {
    const float radians = globalAngle * degreesToRadians;
    viewCastDirection = Vec3(std::sin(radians), 0, std::cos(radians));
    const Vec3 origin = transform().position();
    const std::optional<RayHit> hit = Physics::castRay(origin, viewCastDirection, viewRadius, obstacleMask);
    const bool blocked = hit && useObstacleRaycast;
    const float reach = blocked ? hit->distance : viewRadius;
    // Without obstacle rays the fan is whole: nothing, the ground's edge included, cuts it.
    if (const std::optional<float> rim = useObstacleRaycast ? groundRim(origin, reach, globalAngle) : std::nullopt)
        return {true, origin + viewCastDirection * *rim, *rim, globalAngle};
    if (blocked) return {true, hit->point, hit->distance, globalAngle};
    return {false, origin + viewCastDirection * viewRadius, viewRadius, globalAngle};
}

std::optional<float> fieldOfViewMeshSystem::groundBelow(Vec3 point) const {
    // Only solids carry the fan: the top of a trigger, such as another guard's view zone below a roof's edge, is no
    // ground to stand on.
    const std::optional<RayHit> hit = Physics::castRay(point + Vec3::up * groundProbeHeight, Vec3::down,
                                                       groundProbeHeight * 2, obstacleMask, Triggers::Ignore);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

std::optional<float> fieldOfViewMeshSystem::groundRim(Vec3 origin, float reach, float globalAngle) {
    // A fan held up in the air follows no ground; one that stands on ground lies on it and ends where it falls away
    // (a ditch's bank, a roof's edge), so that it never hangs over the drop where it is seen against the sky.
    if (groundStep <= 0 || !fanGround) return std::nullopt;
    // The ground's edge moves little while the guard stays near one spot, so it is looked for along rays fixed in the
    // world, one for each step of the fan's opening, and each is reused for a while. A ray of the fan ends where it
    // crosses the line between the ends found by the two fixed rays either side of it, however the guard turns.
    const float spacing = std::max(stepAngleSize, 0.1f);
    const float turns = std::remainder(globalAngle, 360.0f) / spacing;
    const int lower = static_cast<int>(std::floor(turns));
    // Headings run from half a turn left to half a turn right, so the fixed rays are counted from the leftmost.
    const int lowest = static_cast<int>(std::floor(-180.0f / spacing)) - 1;
    const auto rimEnd = [&](int bucket) {
        const float radians = static_cast<float>(bucket) * spacing * degreesToRadians;
        const Vec3 direction(std::sin(radians), 0, std::cos(radians));
        const int slot = bucket - lowest;
        if (slot >= static_cast<int>(groundRuns.size())) groundRuns.resize(slot + 1, -1.0f);
        float& run = groundRuns[slot];
        if (run < 0) run = groundRun(origin, direction, *fanGround);
        return std::pair(direction * run, run);
    };
    const auto [from, fromRun] = rimEnd(lower);
    const auto [to, toRun] = rimEnd(lower + 1);
    const Vec3 along = to - from;
    const float across = viewCastDirection.x * along.z - viewCastDirection.z * along.x;
    float run = std::min(fromRun, toRun);
    if (std::abs(across) > 1e-6f)
        run = std::clamp((from.x * along.z - from.z * along.x) / across, std::min(fromRun, toRun),
                         std::max(fromRun, toRun));
    return run < reach ? std::optional(run) : std::nullopt;
}

float fieldOfViewMeshSystem::groundRun(Vec3 origin, Vec3 direction, float ground) const {
    // Each look is taken from the ground of the last, so that a ramp or a flight of stairs, which fall away by a little
    // at each look, carry the fan on down to its full length. Where the ground goes on the looks take long strides;
    // where a stride finds none, the stretch is walked again step by step from the last ground found.
    const float stride = groundStep * static_cast<float>(std::max(groundStrideSteps, 1));
    float grounded = 0;
    const auto look = [&](float at) {
        Vec3 point = origin + direction * at;
        point.y = ground;
        const std::optional<float> below = groundBelow(point);
        if (below) ground = *below;
        return below.has_value();
    };
    while (grounded < viewRadius) {
        const float strideEnd = std::min(grounded + stride, viewRadius);
        if (look(strideEnd)) {
            grounded = strideEnd;
            continue;
        }
        for (float along = grounded + groundStep; along < strideEnd + groundStep; along += groundStep) {
            const float at = std::min(along, strideEnd);
            if (!look(at)) return grounded;
            grounded = at;
        }
    }
    return viewRadius;
}

fieldOfViewMeshSystem::edgeInfo fieldOfViewMeshSystem::FindEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast) {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    minPoint = Vec3();
    maxPoint = Vec3();
    for (int iteration = 0; iteration < edgeResolveIterations; ++iteration) {
        const float angle = (minAngle + maxAngle) / 2;
        const viewCastInfo middle = ViewCast(angle);
        const bool distanceJumps = std::abs(minViewCast.dst - middle.dst) > edgeDstThreshold;
        if (middle.hit == minViewCast.hit && !distanceJumps) {
            minAngle = angle;
            minPoint = middle.point;
        } else {
            maxAngle = angle;
            maxPoint = middle.point;
        }
    }
    return {minPoint, maxPoint};
}

// The fan

void fieldOfViewMeshSystem::drawFieldOfView() {
    stepCount = roundToInt(viewAngle * meshResolution);
    viewPoints.clear();
    oldViewCast = viewCastInfo();
    if (stepCount <= 0) {
        // No step to draw: an empty fan instead of a division by zero.
        stepAngleSize = 0;
        vertexCount = 0;
        vertices.clear();
        triangles.clear();
        fillMesh();
        return;
    }
    stepAngleSize = viewAngle / static_cast<float>(stepCount);

    const float heading = transform().eulerAngles().y;
    const Vec3 origin = transform().position();
    fanGround = useObstacleRaycast ? groundBelow(origin) : std::nullopt;
    const float now = Time::now();
    if (!groundSamplesValid || now - groundSamplesAt >= groundRefresh || groundSamplesSpacing != stepAngleSize ||
        (origin - groundSamplesFrom).length() > groundRefreshDistance) {
        std::fill(groundRuns.begin(), groundRuns.end(), -1.0f);
        groundSamplesFrom = origin;
        groundSamplesAt = now;
        groundSamplesSpacing = stepAngleSize;
        groundSamplesValid = true;
    }
    for (int step = 0; step <= stepCount; ++step) {
        const float angle = heading - viewAngle / 2 + stepAngleSize * static_cast<float>(step);
        newViewCast1 = ViewCast(angle);
        if (step > 0) addEdgePoints(oldViewCast, newViewCast1);
        viewPoints.add(newViewCast1.point);
        oldViewCast = newViewCast1;
    }

    vertexCount = viewPoints.count() + 1;
    vertices.assign(vertexCount, Vec3());
    triangles.assign((vertexCount - 2) * 3, 0);
    for (int point = 0; point < viewPoints.count(); ++point)
        vertices[point + 1] = transform().pointToLocal(viewPoints[point]) + Vec3::forward * maskCutawayDst;
    for (int corner = 0; corner < vertexCount - 2; ++corner) {
        triangles[corner * 3] = 0;
        triangles[corner * 3 + 1] = corner + 1;
        triangles[corner * 3 + 2] = corner + 2;
    }
    fillMesh();
}

void fieldOfViewMeshSystem::addEdgePoints(const viewCastInfo& from, const viewCastInfo& to) {
    const bool distanceJumps = std::abs(from.dst - to.dst) > edgeDstThreshold;
    if (from.hit == to.hit && !(from.hit && to.hit && distanceJumps)) return;
    edge = FindEdge(from, to);
    if (edge.pointA != Vec3()) viewPoints.add(edge.pointA);
    if (edge.pointB != Vec3()) viewPoints.add(edge.pointB);
}

void fieldOfViewMeshSystem::fillMesh() {
    if (!viewMesh) return;
    Mesh& mesh = *viewMesh;
    mesh.positions.assign(vertices.begin(), vertices.end());
    mesh.indices.assign(triangles.begin(), triangles.end());
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.uvs.clear();
    mesh.subMeshes.clear();
    mesh.recalculateNormals();
    mesh.commit();
}

}  // namespace Velmora
