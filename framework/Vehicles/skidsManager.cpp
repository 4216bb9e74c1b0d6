/*
 * Collects mark points in a ring of maxMarks slots and turns them into one mesh. AddSkidMark
 * writes a point, works out the edges of the strip there and raises the updated flag; onLateUpdate
 * rebuilds the whole mesh once if the flag is up, however many points came in. Points are known by
 * an ever-growing number, and sectionOf maps that number to its slot.
 */
#include "framework/Vehicles/skidsManager.h"

#include <algorithm>

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void skidsManager::onStart() {
    skidmarks.clear();
    // The slots must exist before AddSkidMark can store anything; until then the empty list makes
    // it return -1. maxMarks should keep its value from here on, since sectionOf wraps by it.
    for (int slot = 0; slot < maxMarks; ++slot) skidmarks.add(markSection{});
    currentMesh = std::make_shared<Mesh>();
    currentMesh->name = "Skid Marks";
    if (!originalMesh) return;
    if (const Ref<MeshRenderer> renderer = originalMesh->getComponent<MeshRenderer>()) renderer->setMesh(currentMesh);
    originalMesh->transform().setParent(Ref(transform()));
    originalMesh->transform().setPosition(Vec3{});
    originalMesh->transform().setRotation(Quat{});
}

int skidsManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    if (!skidsEnabled || intensity < 0 || skidmarks.count() == 0 || maxMarks <= 0) return -1;

    // With 1000 slots, mark 1000 lands in slot 0 again and replaces mark 0. A strip's first point
    // may still hold old edges here, but it draws no quad of its own and gets new edges with the
    // second point.
    markSection& current = sectionOf(numMarks);
    current.position = pos + normal * groundOffset;
    current.normal = normal;
    current.intensity = intensity;
    current.lastIndex = lastIndex;

    if (lastIndex != -1) {
        markSection& previous = sectionOf(lastIndex);
        // Travel crossed with the ground normal points sideways along the ground. At unit length
        // it keeps the mark's width constant: a markWidth of 0.3 puts each edge 0.15 from the
        // centre.
        const Vec3 across = cross(current.position - previous.position, normal).normalized();
        const Vec3 halfWidth = across * (markWidth / 2);
        current.positionLeft = current.position + halfWidth;
        current.positionRight = current.position - halfWidth;
        current.tangent = engine::Vec4{across.x, across.y, across.z, 1};
        if (previous.lastIndex == -1) {
            // The strip's first point takes its edges from the second, which is the first to know the direction.
            previous.tangent = current.tangent;
            previous.positionLeft = current.position + halfWidth;
            previous.positionRight = current.position - halfWidth;
        }
    }
    updated = true;
    return numMarks++;
}

void skidsManager::onLateUpdate() {
    if (skidsEnabled && updated) rebuildMesh();
}

void skidsManager::rebuildMesh() {
    updated = false;
    Mesh& mesh = *currentMesh;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.uvs.clear();
    mesh.indices.clear();

    const int sections = std::min(numMarks, maxMarks);
    auto makesQuad = [&](const markSection& section) {
        // Rejects strip starts and links to overwritten points. With 1200 marks in 1000 slots,
        // numbers 200 to 1199 are held and a previous number from 201 up passes. Without the test,
        // a quad could stretch to an unrelated newer mark in the reused slot.
        return section.lastIndex != -1 && section.lastIndex > numMarks - maxMarks;
    };
    int quads = 0;
    for (int slot = 0; slot < sections; ++slot)
        if (makesQuad(skidmarks[slot])) ++quads;
    mesh.positions.reserve(4 * quads);
    mesh.indices.reserve(6 * quads);

    for (int slot = 0; slot < sections; ++slot) {
        const markSection& current = skidmarks[slot];
        if (!makesQuad(current)) continue;
        const markSection& previous = sectionOf(current.lastIndex);
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const Color previousShade{0, 0, 0, previous.intensity};
        const Color currentShade{0, 0, 0, current.intensity};
        mesh.positions.insert(mesh.positions.end(), {previous.positionLeft, previous.positionRight,
                                                     current.positionLeft, current.positionRight});
        mesh.normals.insert(mesh.normals.end(), {previous.normal, previous.normal, current.normal, current.normal});
        mesh.colors.insert(mesh.colors.end(), {previousShade, previousShade, currentShade, currentShade});
        mesh.uvs.insert(mesh.uvs.end(), {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}});
        // Two triangles with the same winding share the edge from current left to previous right.
        // The second quad starts at vertex 4 and gives 4, 6, 5 and 6, 7, 5.
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    mesh.commit();
}

}  // namespace Velmora
