#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace Fundamentals {

/// Where the object path of a link starts.
enum class EntryPointMode {
    ThisTransform = 0,
    CustomEntryPoint = 1,  ///< The transform of the component that `CustomEntryComponent` holds.
};

/// What the named parameter of a link's side is.
enum class AnimatorParameterType {
    None = 0,  ///< A member path of public fields and properties.
    Boolean = 1,
    Integer = 2,
    Float = 3,
};

struct LinkedMember;

/// One copy from a source member to a target member, each named by an object path, a component's type name and a
/// member path ("settings.speed") or an animator parameter.
struct ParameterLink {
    std::string name;  ///< A label.

    std::string SourceObjectPath;  ///< As `TransformExtensions::FindByPath` reads it.
    std::string SourceComponentType;
    std::string SourceParameterName;
    EntryPointMode SourceEntryPoint = EntryPointMode::ThisTransform;
    AnimatorParameterType SourceAnimatorParameterType = AnimatorParameterType::None;

    std::string TargetObjectPath;
    std::string TargetComponentType;
    std::string TargetParameterName;
    EntryPointMode TargetEntryPoint = EntryPointMode::ThisTransform;
    AnimatorParameterType TargetAnimatorParameterType = AnimatorParameterType::None;

    Ref<engine::Animator> sourceAnimator;  ///< Kept once found, like the kind.
    Ref<engine::Animator> targetAnimator;
    // Found by name when the link is resolved, and used every frame; not settings.
    std::shared_ptr<LinkedMember> source;
    std::shared_ptr<LinkedMember> target;
};

/// Copies values between components without code: in every frame each link reads its source, converts the value
/// to the target's type and writes it. Drives an animator from a gameplay value, or shows a number in a label.
/// Links are resolved before the first frame and again whenever the object gets another parent.
class ParameterLinkerController : public engine::Component {
public:
    static constexpr std::string_view textPattern = "0.00";  ///< For a float written into text.

    /// Optional: holds, in its public field or property `CustomEntryParameter`, a component whose transform is where
    /// links with `CustomEntryPoint` start.
    Ref<engine::Component> CustomEntryComponent;
    std::string CustomEntryParameter;
    List<ParameterLink> Links;  ///< In this order.

protected:
    void onStart() override;
    void onUpdate() override;
    void onParentChanged() override;

private:
    void findCustomEntryPoint();
    void resolveLinks();

    Ref<Transform> customEntryPoint;
    bool resolved = false;
};

}  // namespace Fundamentals
