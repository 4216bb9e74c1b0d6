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

namespace {
/// Pairs of fixed rays tried in turn for the one whose ends a ray of the fan passes between: a guard who has walked
/// half a metre towards an edge a metre or two ahead sees its ends turned by several steps of his fan.
constexpr int rimPairTries = 8;
}  // namespace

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
    // Headings run from half a turn left to half a turn right, so the fixed rays are counted from the leftmost, and
    // from a few further left that a search for the pair crossed may step to.
    const int lowest = static_cast<int>(std::floor(-180.0f / spacing)) - rimPairTries;
    struct rimEnd {
        Vec3 end;  ///< From the fan's origin.
        bool isEdge = false;  ///< Otherwise the ground ran on for the whole length.
    };
    const auto rimEndAt = [&](int bucket) {
        const float radians = static_cast<float>(bucket) * spacing * degreesToRadians;
        const Vec3 direction(std::sin(radians), 0, std::cos(radians));
        const int slot = bucket - lowest;
        if (slot >= static_cast<int>(groundEdges.size())) groundEdges.resize(slot + 1);
        groundEdge& edge = groundEdges[slot];
        if (edge.run < 0) edge = {groundRun(origin, direction, *fanGround), origin};
        if (edge.run >= viewRadius) return rimEnd{direction * viewRadius};
        // The edge stays where it was found in the world, so that a guard walking up to it does not carry the end of
        // his fan out over the drop until it is looked for again.
        return rimEnd{(edge.from + direction * edge.run - origin).withY(0), true};
    };
    // Seen from where he stands now, the ends found from where he stood may have moved round past the ray: the next
    // pair on that side is the one that it crosses.
    const auto cross = [](Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; };
    std::optional<float> run;
    int bucket = lower;
    for (int tries = 0; tries < rimPairTries; ++tries) {
        const rimEnd from = rimEndAt(bucket);
        const rimEnd to = rimEndAt(bucket + 1);
        if (!from.isEdge && !to.isEdge) return std::nullopt;
        const float nearer = std::min(from.end.length(), to.end.length());
        const Vec3 along = to.end - from.end;
        const float across = cross(viewCastDirection, along);
        if (std::abs(across) <= 1e-6f) {
            run = nearer;
            break;
        }
        const float share = cross(from.end, viewCastDirection) / across;
        const float crossing = cross(from.end, along) / across;
        if (share >= 0 && share <= 1) {
            run = std::max(crossing, 0.0f);
            break;
        }
        // Past the ends of the pair: it ends no farther than the nearer end, unless a later pair is crossed.
        run = nearer;
        bucket += share < 0 ? -1 : 1;
    }
    return run && *run < reach ? run : std::nullopt;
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
        std::fill(groundEdges.begin(), groundEdges.end(), groundEdge());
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
