/*
 * Sets off a bomb between a barrier in reach and one beyond it, then follows the pieces through
 * flight to removal. The barriers are held by Ref because the broken one is destroyed while the
 * test still asks about it.
 */
#include "engine/Destruction/Bomb.h"

#include "engine/Destruction/Breakable.h"
#include "engine/Rendering/MeshRenderer.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class BombTest : public PhysicsTest {
protected:
    static Breakable& barrier(Vec3 position) {
        SceneObject& object = box(position).object();
        object.transform().setLocalScale({2, 1, 1});
        object.addComponent<MeshRenderer>().setMesh(Mesh::primitive(Primitive::Cube));
        return object.addComponent<Breakable>();
    }
    /// Comes out right only for a closed surface that faces outwards.
    static float volumeOf(const Mesh& mesh) {
        float volume = 0;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const std::uint32_t* index = &mesh.indices[first];
            // Signed volume of the tetrahedron from the origin to this triangle; over a closed
            // surface the parts outside the solid cancel out.
            volume += dot(mesh.positions[index[0]], cross(mesh.positions[index[1]], mesh.positions[index[2]])) / 6;
        }
        return volume;
    }
};

TEST_F(BombTest, ShattersWhatIsInReachIntoSolidPiecesThatFlyAndGo) {
    floor();
    const Ref<Breakable> near = barrier({3, 0.5f, 0});
    const Ref<Breakable> far = barrier({0, 0.5f, 7});
    near->object().addComponent<SphereCollider>();
    int breaks = 0;
    const Connection listener = near->onBroken.connect([&] { ++breaks; });

    Bomb& bomb = make<Bomb>();
    bomb.explode();
    bomb.explode();
    // The second explosion must not break the barrier again, nor may its additional collider make
    // it count twice.
    EXPECT_EQ(breaks, 1);
    const List<Ref<Rigidbody>> pieces = findComponents<Rigidbody>();
    ASSERT_EQ(pieces.count(), 8);
    float volume = 0;
    for (const Ref<Rigidbody> piece : pieces) volume += volumeOf(*piece->getComponent<MeshRenderer>()->mesh());
    // The unit cube was scaled by 2 along x, so a sum of 2 shows that the piece meshes have the
    // scale worked in.
    EXPECT_NEAR(volume, 2, 0.01f);

    run(3s);
    EXPECT_FALSE(near);
    EXPECT_FALSE(far->isBroken());
    for (const Ref<Rigidbody> piece : pieces) {
        // The barrier reached from x = 2 to x = 4, so the pieces have all flown clear of where it
        // stood.
        EXPECT_GT(piece->position().x, 4);
        EXPECT_GT(piece->position().y, 0);
    }
    run(5s);
    EXPECT_TRUE(findComponents<Rigidbody>().empty());
}

}  // namespace
}  // namespace engine
