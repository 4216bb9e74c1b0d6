#pragma once

#include "engine/Reflection/View.h"
#include "engine/Scene/SceneObject.h"

namespace engine {

/// Makes one copy of a tree of objects: first every object and component, so that references have somewhere to point,
/// then the fields.
class TreeCopier {
public:
    /// The copy is a dormant root.
    SceneObject& copy(const SceneObject& original);
    /// `id` itself when it names nothing in the copied tree.
    ObjectId counterpartOf(ObjectId id) const;

    /// From now on copies point at this record instead of getting their own.
    static void neverCopy(const std::shared_ptr<void>& record);

private:
    using View = reflection::View;

    struct Pair {
        View copy;
        View original;
    };
    struct CopiedRecord {
        std::shared_ptr<void> owner;
        View instance;
    };

    void copyStructure(SceneObject& copy, const SceneObject& original);
    void copyComponent(SceneObject& copy, Component& original);
    void copyValue(View copy, View original);
    void copyShared(View copy, View original);
    void copyCalls(AuthoredCalls& copy, const AuthoredCalls& original);

    std::unordered_map<std::uint32_t, ObjectId> counterparts;  ///< By the original's serial number.
    std::unordered_map<const void*, CopiedRecord> records;  ///< By the original's address.
    std::vector<Pair> unfilled;
};

}  // namespace engine
