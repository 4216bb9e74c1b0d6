/*
 * Builds the small world the grabbing tests share: a character with camera, carry places and a
 * configured grabber, and factories for the two sorts of object it can take. crate() makes one for
 * the regular grab before the camera, carriedBox() one that is offered by a trigger and carried in
 * the hands. The members depend on their order, since the child objects and the grabber are
 * attached to the hero and refer to the places declared before them.
 */
#pragma once

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {

using namespace engine;

/// A character at the origin with a grabber, its camera 1.5 m up looking along z, and carry places before its chest.
class GrabberTest : public EngineTest {
protected:
    // The lambda is called on the spot, so the reference is bound to a hero that already has its
    // tag and collider when the members below use it.
    SceneObject& hero = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Hero");
        made.setTag("Player");
        made.addComponent<CapsuleCollider>();
        return made;
    }();
    SceneObject& eye = child("Eye", hero, {0, 1.5f, 0});
    SceneObject& carryPlace = child("Carry Place", hero, {0, 1.2f, 0.5f});
    SceneObject& keepPlace = child("Keep Place", hero, {0, 1.3f, -0.3f});
    grabObjects& grabber = hero.addComponent<grabObjects>([&](grabObjects& it) {
        // Both factories leave their objects on the standard layer, where the grabber looks. While
        // held, an object is on "Ignore Raycast" and so outside this mask.
        it.layer = LayerMask::of(Layers::standard);
        it.throwObjectsLayerToCheck = LayerMask::of(Layers::standard);
        // Both factories use this tag. The tag given while an object is held is not in the list.
        it.ableToGrabTags = {"Crate"};
        it.grabbedObjectTag = "Held";
        it.grabbedObjectLayer = "Ignore Raycast";
        it.grabObjectsEnabled = true;
        it.mainCameraTransform = Ref(eye.transform());
        it.placeToCarryPhysicalObjectsThirdPerson = Ref(carryPlace.transform());
        // Both views share one place, so a test does not depend on which view is active.
        it.placeToCarryPhysicalObjectsFirstPerson = Ref(carryPlace.transform());
        it.positionToKeepObject = Ref(keepPlace.transform());
    });

    // The position is in the parent's space, so a child keeps its offset when a test moves or
    // turns the parent.
    static SceneObject& child(const char* name, SceneObject& parent, Vec3 at) {
        SceneObject& made = SceneObject::create(name, Ref(parent.transform()));
        made.transform().setLocalPosition(at);
        return made;
    }

    /// A 0.5 m box with a body of 5 kg, a brass mesh and an outline.
    static SceneObject& crate(const char* name, Vec3 at, float weight = 0) {
        SceneObject& made = SceneObject::create(name);
        made.setTag("Crate");
        made.transform().setPosition(at);
        made.transform().setLocalScale(Vec3::one * 0.5f);
        made.addComponent<Rigidbody>().setMass(5);
        made.addComponent<BoxCollider>();
        Shared<Material> brass = makeShared<Material>();
        brass->color = Color(0.7f, 0.5f, 0.2f);
        made.addComponent<MeshRenderer>().materials = {brass};
        made.addComponent<outlineObjectSystem>();
        made.addComponent<grabObjectProperties>([&](grabObjectProperties& it) { it.objectWeight = weight; });
        return made;
    }

    /// A box carried in the hands, offered by a 1.5 m trigger to the characters on the standard layer.
    static grabPhysicalObjectSystem& carriedBox(const char* name, Vec3 at) {
        SceneObject& made = SceneObject::create(name);
        made.setTag("Crate");
        made.transform().setPosition(at);
        made.addComponent<Rigidbody>().setMass(2);
        BoxCollider& solid = made.addComponent<BoxCollider>();
        // The trigger sits on a child, so it follows the box. With a radius of 1.5 m, a box placed
        // 1 m away has the character in range from the start.
        SceneObject& zone = SceneObject::create("Grab Zone", Ref(made.transform()));
        SphereCollider& trigger = zone.addComponent<SphereCollider>();
        trigger.setRadius(1.5f);
        trigger.setTrigger(true);
        return made.addComponent<grabPhysicalObjectSystem>([&](grabPhysicalObjectSystem& it) {
            it.layerForUsers = LayerMask::of(Layers::standard);
            it.grabObjectTrigger = Ref<Collider>(trigger);
            it.mainCollider = Ref<Collider>(solid);
            // The hero has no animated hands to place on the box, so the hand IK stays off.
            it.IKSystemEnabled = false;
            it.useRightHandForObjectParent = true;
        });
    }

    // Turns the camera alone; the hero's body and the carry places keep their direction.
    void lookAt(Vec3 point) { eye.transform().lookAt(point); }
};

}  // namespace Velmora
