#pragma once

#include <optional>

#include "engine/Assets/MeshCut.h"
#include "engine/Scene/Component.h"

namespace engine {

class Material;
class SkinnedMeshRenderer;

/// The collider that each piece of a cut gets.
enum class PieceCollider {
    None,  ///< The caller gives it one, or none.
    ConvexMesh,  ///< The hull of the piece's mesh.
    Box,  ///< The box round the piece's mesh.
};

/// What a cut makes of its pieces.
struct SliceSettings {
    /// Drawn on the cut faces; unset, they take the object's last material.
    Shared<Material> crossSectionMaterial;
    PieceCollider collider = PieceCollider::ConvexMesh;
    /// Each piece gets a body of its own, which shares out the mass by the pieces' volumes.
    bool addRigidbody = false;
    /// The pieces' bodies move on as the object did: at `velocity` when it is set, otherwise as the object's body
    /// moved where they are, spin included.
    bool keepVelocity = false;
    std::optional<Vec3> velocity;  ///< Metres a second: that of a body whose parts move the object, such as a ragdoll.
    /// Kilograms for all the pieces together; 0 takes the mass of the object's body, or 1 without one.
    float mass = 0;
    /// The pieces of a skinned object stay skinned on its bones, which carry them, so they get no collider and no
    /// body. Otherwise the pose of the moment is baked into plain meshes.
    bool keepSkinning = false;
    MeshCutSettings cut;
};

/// The two pieces of a cut: both set, or neither when nothing was cut.
struct SlicedPieces {
    Ref<SceneObject> front;  ///< On the side that the plane's normal points to.
    Ref<SceneObject> behind;

    explicit operator bool() const { return front && behind; }
};

/// How `MeshSlicer::shatter` breaks an object.
struct ShatterSettings {
    /// Random planes, each of which cuts every piece that it meets: at most 2 to the power of this many pieces.
    int cuts = 3;
    /// How far from the position the planes may pass, as a share of the object's size along each of its axes.
    float spread = 0.25f;
    SliceSettings pieces;
};

/// Cuts what an object draws into pieces that are objects of their own. The object is left as it was: switching it
/// off or destroying it, and giving the pieces tags, layers, forces and settings of their own, is up to the caller.
/// Switch it off at once: until it is gone its colliders overlap the pieces' and push at them.
/// The object's own `MeshRenderer` or `SkinnedMeshRenderer` is cut; the pieces are made beside it, with the same
/// parent, pose, scale, name, tag and layer, and with its materials, the cut faces taking one more.
class MeshSlicer {
public:
    /// Cuts along the plane through `point` with `normal`, both in the world. Nothing when the object draws no mesh or
    /// the plane misses it; a plane that is not finite, or has no normal, is an error.
    static SlicedPieces slice(SceneObject& object, Vec3 point, Vec3 normal, const SliceSettings& settings = {});
    /// Breaks the object by planes through points about `position`, drawn from the game's random numbers, so that the
    /// same seed breaks it alike. A skinned object breaks as it stands. Empty when no plane met it.
    static List<Ref<SceneObject>> shatter(SceneObject& object, Vec3 position, const ShatterSettings& settings = {});
    /// Hands what `bones` move of the renderer's mesh to `to`, as it stands now, so that from here on it follows `to`
    /// rigidly: the stump of a severed limb keeps what the limb's bones moved, and a skinned piece takes along what the
    /// body's moved. Gives the renderer a mesh of its own, since others may draw the one it has.
    static void handOver(SkinnedMeshRenderer& renderer, const List<Ref<Transform>>& bones, const Ref<Transform>& to);
};

}  // namespace engine
