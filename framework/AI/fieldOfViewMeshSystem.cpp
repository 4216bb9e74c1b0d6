#include "framework/AI/fieldOfViewMeshSystem.h"

#include <cmath>

#include "engine/Assets/MeshSource.h"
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
    if (hit && useObstacleRaycast) return {true, hit->point, hit->distance, globalAngle};
    return {false, origin + viewCastDirection * viewRadius, viewRadius, globalAngle};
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
