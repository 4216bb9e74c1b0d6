#pragma once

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
