/*
 * Gives the physics tests a shared fixture and a component that records contacts as text. The
 * fixture's helpers build on one another: place makes an object with one component on it, box and
 * mesh shape it, bodyOn adds a Rigidbody, and crate and floating join these up for common cases. A
 * test then advances the simulation by hand through step and reads the outcome from the bodies or
 * from a ContactLog.
 */
#pragma once

#include "engine/Assets/MeshSource.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "tests/Support/EngineTest.h"

namespace engine {

/// Writes down the contact hooks of its object.
class ContactLog : public Component {
public:
    /// The enters and exits since the last call, such as "+Crate -Crate".
    std::string take() { return std::exchange(changes, {}); }

    // Counts trigger stays alone; a collision that goes on overwrites lastStay instead.
    int stays = 0;
    Collision lastEnter;
    Collision lastStay;

protected:
    void onTriggerEnter(Collider& other) override { note('+', other); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note('-', other); }
    // The assignment yields lastEnter itself, so the collision is stored before its collider is
    // noted.
    void onCollisionEnter(const Collision& collision) override { note('+', *(lastEnter = collision).collider); }
    void onCollisionStay(const Collision& collision) override { lastStay = collision; }
    void onCollisionExit(const Collision& collision) override { note('-', *collision.collider); }
    void onParticleCollision(SceneObject&) override { changes += "sprayed"; }
    void onJointBreak(float) override { changes += "broke"; }

private:
    void note(char sign, const Collider& other) {
        // The sign is joined to the name before the gap goes in front, so the first entry has no
        // leading space.
        changes += (changes.empty() ? "" : " ") + (sign + other.object().name());
    }

    std::string changes;
};

/// Switches whatever leaves its trigger off and on again, as a hiding place may when it gives a visitor back.
class SwitchesLeaverOffAndOn : public Component {
protected:
    void onTriggerExit(Collider& other) override {
        other.setEnabled(false);
        other.setEnabled(true);
    }
};

class PhysicsTest : public EngineTest {
protected:
    // Fifty steps make one second, which the step counts in the tests rest on.
    static constexpr float stepTime = 0.02f;

    // The position is local to the parent, and so a world position only when there is no parent.
    template <class T>
    static T& place(Vec3 position, std::string name = "Thing", Ref<Transform> parent = nullptr) {
        SceneObject& object = SceneObject::create(std::move(name), parent);
        object.transform().setLocalPosition(position);
        return object.addComponent<T>();
    }
    static BoxCollider& box(Vec3 position, Vec3 size = Vec3::one, std::string name = "Box") {
        BoxCollider& collider = place<BoxCollider>(position, std::move(name));
        collider.setSize(size);
        return collider;
    }
    static MeshCollider& mesh(Vec3 position, Primitive primitive, bool convex = false) {
        MeshSource& source = place<MeshSource>(position, "Mesh");
        source.mesh = Mesh::primitive(primitive);
        // The collider is given no mesh of its own; it sits on the object whose MeshSource holds
        // one.
        return source.object().addComponent<MeshCollider>([&](MeshCollider& collider) { collider.setConvex(convex); });
    }
    /// Its top is at height 0.
    static BoxCollider& floor() { return box({0, -0.5f, 0}, {1000, 1, 1000}, "Floor"); }
    static MeshCollider& meshFloor() {
        MeshCollider& ground = mesh({}, Primitive::Plane);
        ground.transform().setLocalScale({10, 1, 10});
        return ground;
    }
    static Rigidbody& bodyOn(const Component& component) { return component.object().addComponent<Rigidbody>(); }
    static Rigidbody& crate(Vec3 position) { return bodyOn(box(position, Vec3::one, "Crate")); }
    static Rigidbody& floating(Rigidbody& body) {
        body.setUseGravity(false);
        return body;
    }
    static ContactLog& logOf(const Component& component) { return component.object().addComponent<ContactLog>(); }
    static void step(int count = 1) {
        while (count-- > 0) Physics::simulate(stepTime);
    }
};

}  // namespace engine
