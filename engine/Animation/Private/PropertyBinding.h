#pragma once

#include "engine/Assets/AnimationClip.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

namespace reflection {
class Type;
}

/// A clip's track, joined to the field or property that it drives.
class PropertyBinding {
public:
    /// One for each track of `clip`, which must outlive them. A track that fits nothing is logged and left out.
    static std::vector<PropertyBinding> bindAll(const AnimationClip& clip, Transform& root);

    void apply(float time) const;

private:
    PropertyBinding(const PropertyTrack& track, Transform& root);

    const PropertyTrack* track = nullptr;
    Ref<Object> target;
    const reflection::Type* type = nullptr;
};

}  // namespace engine
