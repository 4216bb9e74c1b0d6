#pragma once

#include "engine/Assets/AnimationClip.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

namespace reflection {
class Type;
class View;
struct Field;
struct Method;
}  // namespace reflection

/// A clip's track, joined to the field or property that it drives.
class PropertyBinding {
public:
    /// One for each track of `clip`, which must outlive them. A track that fits nothing is logged and left out.
    static std::vector<PropertyBinding> bindAll(const AnimationClip& clip, Transform& root);

    void apply(float time) const;

private:
    PropertyBinding(const PropertyTrack& track, Transform& root);
    void set(reflection::View instance, reflection::View value) const;

    const PropertyTrack* track = nullptr;
    Ref<Object> target;
    const reflection::Type* type = nullptr;
    /// Found once, as the target's class cannot change: the field, or else the property's setters.
    const reflection::Field* field = nullptr;
    std::vector<const reflection::Method*> setters;
};

}  // namespace engine
