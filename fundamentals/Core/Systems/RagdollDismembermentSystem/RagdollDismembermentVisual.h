#pragma once

#include <string>
#include <vector>

#include "engine/Scene/CallbackList.h"
#include "engine/Scene/Component.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/BodyFragment.h"

namespace Fundamentals {

/// Which bones of a renderer `ReplaceBindposes` hands to another.
enum class BindposeReplacementMode {
    ReplaceParents,  ///< Those outside the cracked bone go to it: the piece that falls.
    ReplaceChildren,  ///< The cracked bone and those below it go to its parent: the stump.
};

/// How `GetSelection` treats what is already selected.
enum class SelectionMode { Add, Replace };

/// How much of the mesh the selection holds.
enum class SelectionStatus { Empty, Mixed, Full };

/// Raised with the name of a fragment once it has been cut off.
class DismemberOperationEvent : public engine::CallbackList<std::string> {};

/// Cuts a skinned character apart at its fragments. `Dismember` queues a fragment; it is cut from the skinned meshes
/// of the nearest fragment above it, gets renderers of its own, and its bone leaves the body, so that a joint that lets
/// go then lets the piece fall. Whole triangles go by their centres: the cut adds no vertices and no caps.
class RagdollDismembermentVisual : public engine::Component {
public:
    DismemberOperationEvent OnDismemberCompleted;
    /// The first is the root, the whole body; its bone is this object unless it names one.
    List<Shared<BodyFragment>> Fragments;

    RagdollDismembermentVisual();

    /// Queues the fragment of that name. The first call also gives each renderer of the body a mesh of its own.
    void Dismember(std::string FragmentName);
    /// Marks the vertices of the triangles whose centres lie in the fragment's box.
    void GetSelection(Ref<engine::SkinnedMeshRenderer> skinnedMesh, Shared<BodyFragment> fragment, SelectionMode mode);
    SelectionStatus GetSelectionStatus() const;
    /// Hands bones of the renderer, with their bind poses, to `crackedBone` or to its parent, so that their vertices
    /// follow that one rigidly. Does nothing when the renderer lacks that bone or its pose.
    static void ReplaceBindposes(Ref<engine::SkinnedMeshRenderer> skinnedMesh, Ref<engine::Transform> crackedBone,
                                 BindposeReplacementMode mode);

    /// One for each vertex of the mesh selected last, or more when an earlier mesh was larger: grown, never shrunk.
    std::vector<bool> SelectionMask;
    int SelectionMaskLength = 0;  ///< The vertex count of the mesh selected last.

protected:
    void onCreate() override;

private:
    void initialize();
    /// Cuts the fragments one at a time, in the order asked, for the component's whole life.
    Routine manageOperations();
    /// Sets `cutTookRenderer` when all of the renderer went to the fragment.
    Routine cut(Ref<engine::SkinnedMeshRenderer> renderer, Shared<BodyFragment> fragment);
    /// Hands what the renderer keeps of the severed bones to the bone above them.
    static void reBindStump(const Ref<engine::SkinnedMeshRenderer>& renderer, const Ref<engine::Transform>& bone);
    void spawnEffects(const BodyFragment& fragment) const;
    /// Gives the piece a level-of-detail group like the body's, when the body has one.
    void cloneDetailGroup(const BodyFragment& fragment) const;

    bool isInitialized = false;
    List<Shared<BodyFragment>> operations;  ///< First in, first cut; the head stays while it is cut.
    bool cutTookRenderer = false;
};

}  // namespace Fundamentals
