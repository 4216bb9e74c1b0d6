#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

/// Where `ObjectTeleportableController::Teleport` sends its object.
enum class TeleportMode {
    InitialPosition = 0,
    ActiveTeleport = 1,  ///< The teleport zone entered last.
    Random = 2,  ///< One of `Teleports`.
};

/// Sends its object back to where it started, to the teleport zone it entered last, or to a random point. Without
/// a zone or a point it goes back to the start. A body keeps its velocity.
class ObjectTeleportableController : public engine::Component {
public:
    TeleportMode Mode = TeleportMode::InitialPosition;
    List<Ref<Transform>> Teleports;
    CallbackList<> OnTeleport;
    Vec3 InitialPosition;  ///< In the world, recorded at creation; so is the next.
    Quat InitialRotation;

    void Teleport();

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"activeTeleport", {false}}};

protected:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    Ref<Transform> activeTeleport;
};

}  // namespace Fundamentals
