#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Assets/Mesh.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/healthManagement.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora::testing {

/// What a cutter hurts or kills: it writes down the hits and kills it is sent, and dies of a kill when told to.
class cutTarget : public healthManagement {
public:
    int hitsTaken = 0;
    int kills = 0;
    bool dead = false;
    bool killTakes = true;  ///< A kill leaves it dead.
    bool character = false;  ///< Answers as a character's body.
    Ref<SceneObject> belongsTo;  ///< The character it is a part of.

    void setDamageWithHealthManagement(float, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>, bool, bool, bool, bool,
                                       bool, bool, int, int) override {
        ++hitsTaken;
    }
    void killCharacterWithHealthManagement() override {
        ++kills;
        if (killTakes) dead = true;
    }
    bool checkIfDeadWithHealthManagement() override { return dead; }
    bool isCharacterWithHealthManagement() override { return character; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return belongsTo; }
};

/// A living dummy that is its own character, sliceable as one; its recorder hears a "ping" for each cut of it.
inline cutTarget& makeDummy(Vec3 position) {
    SceneObject& object = SceneObject::create("Dummy");
    object.transform().setPosition(position);
    object.addComponent<engine::BoxCollider>().setSize({0.6f, 1.8f, 0.6f});
    cutTarget& target = object.addComponent<cutTarget>();
    target.character = true;
    target.belongsTo = Ref(object);
    surfaceToSlice& surface = object.addComponent<surfaceToSlice>();
    surface.objectIsCharacter = true;
    surface.useEventOnCut = true;
    surface.eventOnCut.subscribe(&object.addComponent<Recorder>(), &Recorder::ping);
    return target;
}

/// A closed tube 2 m tall and 0.1 m thick standing on the origin, of `sides` around by `rings` up, skinned on two
/// bones: a vertex at a height goes to the second bone by `secondBoneShare(height)` and to the first by the rest.
inline Shared<engine::Mesh> skinnedTube(int sides, int rings, float (*secondBoneShare)(float height),
                                        std::vector<engine::Affine> bindPoses) {
    Shared<engine::Mesh> mesh = engine::makeShared<engine::Mesh>();
    for (int ring = 0; ring <= rings; ++ring)
        for (int side = 0; side < sides; ++side) {
            const float turn = 6.2831853f * static_cast<float>(side) / static_cast<float>(sides);
            const float height = 2.0f * static_cast<float>(ring) / static_cast<float>(rings);
            mesh->positions.emplace_back(0.1f * std::cos(turn), height, 0.1f * std::sin(turn));
            mesh->normals.emplace_back(std::cos(turn), 0, std::sin(turn));
            const float share = secondBoneShare(height);
            mesh->skinWeights.push_back({{0, 1, 0, 0}, {1 - share, share, 0, 0}});
        }
    const auto at = [sides](int ring, int side) { return static_cast<std::uint32_t>(ring * sides + side % sides); };
    for (int ring = 0; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side)
            mesh->indices.insert(mesh->indices.end(), {at(ring, side), at(ring + 1, side), at(ring, side + 1),
                                                       at(ring, side + 1), at(ring + 1, side), at(ring + 1, side + 1)});
    for (int side = 1; side + 1 < sides; ++side) {
        mesh->indices.insert(mesh->indices.end(), {at(0, 0), at(0, side), at(0, side + 1)});
        mesh->indices.insert(mesh->indices.end(), {at(rings, 0), at(rings, side + 1), at(rings, side)});
    }
    mesh->bindPoses = std::move(bindPoses);
    mesh->commit();
    return mesh;
}

/// An empty floorless room for cutters, with a sliceable crate maker and a dummy character.
class SliceRange : public engine::EngineTest {
protected:
    static constexpr int cutterLayer = 9;  ///< The cutters' own layer, which they do not cut.
    const LayerMask targets = LayerMask::of(engine::Layers::standard);
    Shared<engine::Material> wood = engine::makeShared<engine::Material>();
    Shared<engine::Material> cutFace = engine::makeShared<engine::Material>();

    /// A crate of a cube mesh with a box collider, sliceable unless told otherwise, floating without gravity.
    static SceneObject& crate(const std::string& name, Vec3 position, bool sliceable = true, bool body = true) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::primitive(engine::Primitive::Cube));
        object.addComponent<engine::BoxCollider>();
        if (body) object.addComponent<engine::Rigidbody>().setUseGravity(false);
        if (sliceable) object.addComponent<surfaceToSlice>();
        return object;
    }
};

}  // namespace Velmora::testing
