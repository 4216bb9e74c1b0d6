/*
 * Works through dismemberment requests in a queue served by one long-lived coroutine. A request is
 * looked up by name and queued; the coroutine then finds the nearest fragment above it that owns
 * renderers, selects vertices by box, splits each mesh and rebinds both halves, spawns effects,
 * detaches the bone and raises the completion event. The selection mask and the flag for a taken
 * renderer are shared between cuts, which relies on one cut ending before the next begins. Pieces
 * own their renderers, so a later cut further down starts from the piece that now holds the limb.
 */
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/RagdollDismembermentVisual.h"

#include <algorithm>

#include "engine/Rendering/DetailGroup.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/MeshExtensions.h"

using namespace engine;

namespace Fundamentals {
namespace {

bool isWithinBone(const Ref<Transform>& bone, const Ref<Transform>& ancestor) {
    return bone && ancestor && bone->isWithin(ancestor);
}

void spawnEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent, Vec3 position, Vec3 degrees,
                 Vec3 scale) {
    // A bone at the top of the hierarchy has no parent, hence no stump to carry an effect.
    if (!effect || !parent) return;
    const Ref<SceneObject> made = instantiate(effect, Placement{parent});
    made->transform().setLocalPose(position, Quat::euler(degrees));
    made->transform().setLocalScale(scale);
}

}  // namespace

RagdollDismembermentVisual::RagdollDismembermentVisual() {
    // What a newly placed one starts from: the whole body as the root, on this object.
    const Shared<BodyFragment> root = makeShared<BodyFragment>();
    root->Name = "ROOT";
    root->color = Color::black;
    Fragments.add(root);
}

void RagdollDismembermentVisual::onCreate() {
    startTask(manageOperations());
}

void RagdollDismembermentVisual::Dismember(std::string FragmentName) {
    // Names are compared exactly, and when two fragments share one, the first in the list is
    // taken.
    const int index = Fragments.indexWhere(
        [&](const Shared<BodyFragment>& fragment) { return fragment && fragment->Name == FragmentName; });
    if (index < 0) {
        Log::error("Fragment with name {} not found!", FragmentName);
        return;
    }
    // Must come before the coroutine handles the request: until the root has its renderers, no
    // fragment owns any and the request would be dropped. The match above also guarantees that the
    // list has a first entry.
    if (!isInitialized) initialize();
    operations.add(Fragments[index]);
}

void RagdollDismembermentVisual::initialize() {
    isInitialized = true;
    BodyFragment& root = *Fragments.front();
    if (!root.bone) root.bone = transform();
    // Cutting must never change a mesh that others draw too.
    root.SkinnedMeshes = root.bone->getComponentsInChildren<SkinnedMeshRenderer>();
    for (const Ref<SkinnedMeshRenderer>& renderer : root.SkinnedMeshes)
        if (renderer->mesh) renderer->mesh = MeshExtensions::Copy(renderer->mesh);
}

Routine RagdollDismembermentVisual::manageOperations() {
    while (true) {
        if (operations.count() == 0) {
            // Without this wait an empty queue would keep the loop spinning and the frame would
            // never end.
            co_await nextFrame();
            continue;
        }
        const Shared<BodyFragment> fragment = operations.front();
        List<Shared<BodyFragment>> candidates;
        // Only fragments that own renderers can be cut from. With a hand below a forearm that is
        // still attached, the forearm owns none and the hand is cut from a fragment further up;
        // once the forearm has come off with renderers, the hand is cut from it.
        for (const Shared<BodyFragment>& other : Fragments)
            if (other && other != fragment && isWithinBone(fragment->bone, other->bone) &&
                other->SkinnedMeshes.count() > 0)
                candidates.add(other);
        const Shared<BodyFragment> parent = candidates.count() > 0 ? fragment->GetNearestParent(candidates) : nullptr;
        // Reached by the root, which has nothing above it, and by a fragment asked for twice,
        // whose bone already hangs beside the root's. Such a request is dropped without a
        // completion event.
        if (!parent) {
            operations.removeAt(0);
            continue;
        }

        // The index moves on only when the renderer stays, since a removal shifts the next one
        // into its place. The bone is tested each time because it may be destroyed while a cut is
        // suspended.
        for (int index = 0; index < parent->SkinnedMeshes.count() && fragment->bone;) {
            const Ref<SkinnedMeshRenderer> renderer = parent->SkinnedMeshes[index];
            cutTookRenderer = false;
            if (renderer) co_await cut(renderer, fragment);
            // One destroyed by others, before or during its cut, leaves the list as well.
            if (cutTookRenderer || !renderer)
                parent->SkinnedMeshes.removeAt(index);
            else
                ++index;
        }
        if (fragment->bone) {
            spawnEffects(*fragment);
            cloneDetailGroup(*fragment);
            // The piece leaves the body's hierarchy, so that it can fall and later cuts below it start from it.
            fragment->bone->setParent(Fragments.front()->bone ? Fragments.front()->bone->parent() : nullptr);
            // Raised after the meshes are split and the bone has left the body, because listeners
            // release the joint on this signal.
            OnDismemberCompleted(fragment->Name);
        }
        operations.removeAt(0);
    }
}

Routine RagdollDismembermentVisual::cut(Ref<SkinnedMeshRenderer> renderer, Shared<BodyFragment> fragment) {
    cutTookRenderer = false;
    if (!renderer->mesh) co_return;
    // The fragment's part together with every part still hanging below it.
    bool first = true;
    // Parts cut off earlier are no longer within this bone and are skipped. The first part that
    // qualifies clears the old selection and the rest add to it, so cutting a forearm also takes
    // the hand.
    for (const Shared<BodyFragment>& part : Fragments.snapshot()) {
        if (!part || !isWithinBone(part->bone, fragment->bone)) continue;
        GetSelection(renderer, part, first ? SelectionMode::Replace : SelectionMode::Add);
        first = false;
    }

    const SelectionStatus status = GetSelectionStatus();
    const Ref<Transform> bone = fragment->bone;
    if (status == SelectionStatus::Empty) {
        // Nothing of it falls away, so nothing of it may follow the piece that does.
        reBindStump(renderer, bone);
        co_return;
    }

    const Ref<SkinnedMeshRenderer> piece = MeshExtensions::Copy(renderer, bone);
    fragment->SkinnedMeshes.add(piece);
    if (status == SelectionStatus::Full) {
        destroy(renderer);
        ReplaceBindposes(piece, bone, BindposeReplacementMode::ReplaceParents);
        cutTookRenderer = true;
        co_return;
    }

    const auto split = makeShared<MeshExtensions::SplitResult>();
    const Routine splitting = MeshExtensions::SimpleSplit(renderer->mesh, SelectionMask, split);
    co_await splitting;
    // The split may take several frames, in which the piece or its bone can be destroyed, so both
    // are tested again.
    if (!piece || !bone) co_return;
    // Even when the body's renderer went meanwhile, its piece draws only what was cut off, and only from the piece.
    piece->mesh = split->Separated;
    ReplaceBindposes(piece, bone, BindposeReplacementMode::ReplaceParents);
    if (renderer) reBindStump(renderer, bone);
}

void RagdollDismembermentVisual::reBindStump(const Ref<SkinnedMeshRenderer>& renderer, const Ref<Transform>& bone) {
    ReplaceBindposes(renderer, bone, BindposeReplacementMode::ReplaceChildren);
    // Its simpler meshes for the distance still hold what was cut off, bound to the bones that it no longer follows.
    renderer->detailLevels.clear();
}

void RagdollDismembermentVisual::spawnEffects(const BodyFragment& fragment) const {
    spawnEffect(fragment.BoneEffect, fragment.bone, fragment.BoneEffectPosition, fragment.BoneEffectRotation,
                fragment.BoneEffectSize);
    spawnEffect(fragment.BoneParentEffect, fragment.bone->parent(), fragment.BoneParentEffectPosition,
                fragment.BoneParentEffectRotation, fragment.BoneParentEffectSize);
}

void RagdollDismembermentVisual::cloneDetailGroup(const BodyFragment& fragment) const {
    const Ref<DetailGroup> original = getComponentInChildren<DetailGroup>(Inactive::Include);
    if (!original) return;
    // A renderer belongs to the level of the digit that ends its name, so only levels 0 to 9 get any.
    List<DetailGroupLevel> levels = original->levels;
    for (int level = 0; level < levels.count(); ++level) {
        levels[level].renderers.clear();
        for (const Ref<SkinnedMeshRenderer>& renderer : fragment.SkinnedMeshes) {
            const std::string& name = renderer ? renderer->object().name() : std::string();
            if (level < 10 && !name.empty() && name.back() == char('0' + level))
                levels[level].renderers.add(Ref<Renderer>(renderer));
        }
    }
    fragment.bone->object().addComponent<DetailGroup>([&](DetailGroup& group) { group.levels = levels; });
}

void RagdollDismembermentVisual::GetSelection(Ref<SkinnedMeshRenderer> skinnedMesh, Shared<BodyFragment> fragment,
                                              SelectionMode mode) {
    const Mesh& mesh = *skinnedMesh->mesh;
    const int vertexCount = mesh.vertexCount();
    // Growing the mask clears it entirely, even in Add mode. Within one cut the mesh stays the
    // same, so this can happen only at the first part.
    if (std::ssize(SelectionMask) < vertexCount) SelectionMask.assign(vertexCount, false);
    SelectionMaskLength = vertexCount;
    if (mode == SelectionMode::Replace) std::fill_n(SelectionMask.begin(), vertexCount, false);

    const Vec3 size = fragment->Size;
    // A box without volume selects nothing, and its transform could not be inverted. This comes
    // after the clearing, so Replace still leaves an empty selection.
    if (!fragment->bone || size.x == 0 || size.y == 0 || size.z == 0) return;
    const int boneIndex = skinnedMesh->bones.indexOf(fragment->bone);
    if (boneIndex < 0 || boneIndex >= std::ssize(mesh.bindPoses) || mesh.triangleCount() == 0) return;

    // From the mesh's space into the box's, where it spans -0.5 to 0.5 along each axis.
    const Affine toBox =
        Affine::from(fragment->Position, Quat::euler(fragment->Rotation), size).inverse() * mesh.bindPoses[boneIndex];
    // Both limits are exclusive. With a box 0.2 wide, a centre 0.05 from the middle maps to 0.25
    // and is inside, while one 0.12 away maps to 0.6 and is outside.
    const auto inside = [](float coordinate) { return coordinate > -0.5f && coordinate < 0.5f; };
    for (int part = 0; part < mesh.subMeshCount(); ++part) {
        const SubMesh range = mesh.subMesh(part);
        for (int first = range.firstIndex; first + 2 < range.firstIndex + range.indexCount; first += 3) {
            const std::uint32_t a = mesh.indices[first], b = mesh.indices[first + 1], c = mesh.indices[first + 2];
            const Vec3 centre = toBox.point((mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.0f);
            if (!inside(centre.x) || !inside(centre.y) || !inside(centre.z)) continue;
            // All three vertices are marked, even those outside the box, so a vertex shared with a
            // neighbouring triangle is marked although that neighbour's centre lies outside.
            SelectionMask[a] = SelectionMask[b] = SelectionMask[c] = true;
        }
    }
}

SelectionStatus RagdollDismembermentVisual::GetSelectionStatus() const {
    // Counts only the current mesh's vertices, as the mask may be longer and hold marks from a
    // larger one. A mesh without vertices counts as Empty, since that test comes first.
    const auto selected = std::count(SelectionMask.begin(), SelectionMask.begin() + SelectionMaskLength, true);
    if (selected == 0) return SelectionStatus::Empty;
    return selected == SelectionMaskLength ? SelectionStatus::Full : SelectionStatus::Mixed;
}

void RagdollDismembermentVisual::ReplaceBindposes(Ref<SkinnedMeshRenderer> skinnedMesh, Ref<Transform> crackedBone,
                                                  BindposeReplacementMode mode) {
    List<Ref<Transform>> bones = skinnedMesh->bones;
    Mesh& mesh = *skinnedMesh->mesh;
    const bool children = mode == BindposeReplacementMode::ReplaceChildren;
    const Ref<Transform> replacement = children ? crackedBone->parent() : crackedBone;
    const int kept = replacement ? bones.indexOf(replacement) : -1;
    if (kept < 0 || kept >= std::ssize(mesh.bindPoses)) return;

    // Read once before the loop. Bones that share both a transform and a bind pose move their
    // vertices identically, which makes that part of the mesh rigid.
    const Affine keptPose = mesh.bindPoses[kept];
    for (int bone = 0; bone < bones.count(); ++bone) {
        // With hips, thigh, shin and foot cracked at the shin, ReplaceChildren hands shin and foot
        // to the thigh, and ReplaceParents hands hips and thigh to the shin. An unset bone counts
        // as outside, so only ReplaceParents fills it.
        if (isWithinBone(bones[bone], crackedBone) != children) continue;
        bones[bone] = replacement;
        if (bone < std::ssize(mesh.bindPoses)) mesh.bindPoses[bone] = keptPose;
    }
    skinnedMesh->bones = bones;
    mesh.commit();
}

}  // namespace Fundamentals
