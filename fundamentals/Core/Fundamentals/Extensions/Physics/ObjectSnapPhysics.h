#pragma once

#include <map>

#include "engine/Scene/Component.h"

namespace Fundamentals {

struct CollisionData;

/// Carries what touches it, as a platform does: `Attach` makes the touching body a child of this object, `Detach`
/// hands it back. Bind them to a sensor's enter and exit events.
class ObjectSnapPhysics : public engine::Component {
public:
    void Attach(Shared<CollisionData> data);
    void Detach(Shared<CollisionData> data);

protected:
    /// A copy of a live one carries nothing.
    void onCreate() override;

private:
    std::map<Ref<engine::Collider>, Ref<Transform>> attached;  ///< The outermost body's transform, by collider.
};

}  // namespace Fundamentals
