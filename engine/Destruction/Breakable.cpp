/*
 * Turns what an object draws into flying debris. `shatter` gathers the visible meshes into one
 * chunk in metres, halves it again and again by random planes, and makes an object with a
 * renderer, box collider and body from each chunk. Each piece then runs its own routine that
 * shrinks and destroys it. One material list is shared by all the chunks, which refer to it by
 * index, so its order must hold from gathering until the last piece is made.
 */
#include "engine/Destruction/Breakable.h"

#include "engine/Destruction/Private/Chunk.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace engine {

using destruction::Chunk;

namespace {

constexpr float shrinkTime = 0.6f;
constexpr float kilogramsPerCubicMetre = 150;
constexpr float lightestPiece = 0.5f;
constexpr float heaviestPiece = 40;
/// A chunk does not fill its box.
constexpr float colliderShare = 0.8f;
constexpr float fastestTumble = 8;

using Materials = List<Shared<Material>>;

/// All that the object draws, along its own axes but in metres.
Chunk gatherSurface(const Transform& root, Materials& materials) {
    // Position and rotation only: the scale stays in the vertices, so sizes, masses and the
    // unscaled pieces come out in metres.
    const Affine toRoot = Affine::from(root.position(), root.rotation()).inverse();
    Chunk whole;
    for (const Ref<MeshRenderer> renderer : root.getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh()) continue;
        // A renderer without materials still takes one empty slot, so the indices of those after
        // it stay in step.
        const Materials own = renderer->materials.empty() ? Materials{nullptr} : renderer->materials;
        // The count is read before this renderer's materials are appended, so it is the index of
        // its first one: 2 after a renderer with two.
        whole.add(*renderer->mesh(), toRoot * renderer->transform().localToWorld(), renderer->tint, materials.count(),
                  own.count());
        materials.insert(materials.end(), own.begin(), own.end());
    }
    return whole;
}

/// Cuts across the longest side, a little askew, and again until there are `count` chunks.
void cutUp(const Chunk& chunk, int count, RandomStream& random, std::vector<Chunk>& chunks) {
    // A plane can leave one side empty, so there may be fewer chunks than asked for.
    if (chunk.isEmpty()) return;
    if (count <= 1) return chunks.push_back(chunk);

    const Bounds box = chunk.bounds();
    const int longest = std::ranges::max({0, 1, 2}, {}, [&](int axis) { return box.extents[axis]; });
    Vec3 normal = random.insideUnitSphere() * 0.45f;
    // The other two axes hold at most 0.45, so the cut leans no more than about 24 degrees from
    // straight across.
    normal[longest] = 1;
    const Vec3 point = box.center + box.extents * random.insideUnitSphere() * 0.25f;
    cutUp(chunk.clipped(Plane::through(point, normal)), count / 2, random, chunks);
    // The remainder goes to this side, so odd counts add up: 5 splits into 2 and 3.
    cutUp(chunk.clipped(Plane::through(point, -normal)), count - count / 2, random, chunks);
}

Routine shrinkAway(Ref<SceneObject> piece, float lifetime) {
    // The shrinking is part of the lifetime: 6 seconds are 5.4 of waiting and 0.6 of shrinking.
    co_await seconds(lifetime - shrinkTime);
    for (float left = shrinkTime; left > 0; left -= Time::delta()) {
        piece->transform().setLocalScale(Vec3::one * (left / shrinkTime));
        co_await nextFrame();
    }
    destroy(piece);
}

Rigidbody& makePiece(const Breakable& source, const Chunk& chunk, const Materials& materials) {
    const Bounds box = chunk.bounds();
    const Transform& root = source.transform();
    SceneObject& piece = SceneObject::create(source.object().name() + " piece");
    piece.setLayer(source.pieceLayer);
    // The piece's origin is the middle of its chunk, and the mesh is built about that same point,
    // so it appears where it was cut.
    piece.transform().setPose(root.position() + root.rotation() * box.center, root.rotation());

    std::vector<int> used;
    MeshRenderer& renderer = piece.addComponent<MeshRenderer>();
    // Fills `used` with the materials that this chunk needs, so it has to run before the loop
    // below.
    renderer.setMesh(chunk.makeMesh(box.center, used));
    for (const int material : used) renderer.materials.add(materials[material]);

    const Vec3 size = box.size() * colliderShare;
    BoxCollider& collider = piece.addComponent<BoxCollider>();
    collider.setSize(size);
    collider.setIgnoreGroup(source.object());  // The boxes of neighbours overlap at first.

    Rigidbody& body = piece.addComponent<Rigidbody>();
    // A box of 0.5 m a side shrinks to 0.4, which is 0.064 cubic metres and 9.6 kg. The limits
    // keep slivers and slabs manageable.
    body.setMass(clamp(size.x * size.y * size.z * kilogramsPerCubicMetre, lightestPiece, heaviestPiece));
    body.interpolate = true;
    return body;
}

}  // namespace

void Breakable::shatter(Vec3 origin, float speed) {
    // The flag is set before anything else, so a call made from `onBroken` returns here.
    if (std::exchange(broken, true)) return;

    // One draw from the shared stream seeds a private one, so the number of pieces does not change
    // what others draw next.
    RandomStream random(Random::stream().bits());
    Materials materials;
    std::vector<Chunk> chunks;
    cutUp(gatherSurface(transform(), materials), pieceCount, random, chunks);

    const Ref<Rigidbody> whole = getComponentInParent<Rigidbody>();
    for (const Chunk& chunk : chunks) {
        Rigidbody& piece = makePiece(*this, chunk, materials);
        // The upward part outweighs the random one, so even a piece centred on the origin gets a
        // direction.
        const Vec3 away = (piece.position() - origin).normalized() + Vec3::up * 0.6f + random.insideUnitSphere() * 0.4f;
        piece.setVelocity(away.normalized() * (speed * random.range(0.6f, 1.1f)) +
                          (whole ? whole->velocity() : Vec3()));
        piece.setAngularVelocity(random.insideUnitSphere() * fastestTumble);
        piece.start(shrinkAway(piece.object(), pieceLifetime * random.range(0.75f, 1.25f)));
    }

    onBroken();
    // A callback may have destroyed this object, so it is checked before being touched again.
    if (!isAlive()) return;
    object().setActive(false);
    destroy(object());
}

}  // namespace engine
