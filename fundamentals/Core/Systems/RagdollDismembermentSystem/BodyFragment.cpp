/*
 * Walks up the bone hierarchy and tests each ancestor against the whole list, so the nearest match
 * wins whatever the order of the list.
 */
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/BodyFragment.h"

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Fundamentals {

Shared<BodyFragment> BodyFragment::GetNearestParent(const List<Shared<BodyFragment>>& Parents) const {
    if (!bone) return nullptr;
    for (Ref<engine::Transform> above = bone->parent(); above; above = above->parent())
        for (const Shared<BodyFragment>& parent : Parents)
            if (parent && parent->bone == above) return parent;
    return nullptr;
}

}  // namespace Fundamentals
