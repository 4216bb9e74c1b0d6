#pragma once

#include <map>
#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

struct CollisionData;

/// Names the physics material that a contact touched, and raises the event of that material. Bind `UpdateMaterial`
/// to a sensor's enter event.
class CollisionMaterialController : public engine::Component {
public:
    struct MaterialEvent {
        std::string name;  ///< Of a physics material.
        CallbackList<> OnCollide;
    };

    bool InvokeEveryCollision = false;  ///< Otherwise touching the material reported last raises nothing.
    List<MaterialEvent> MaterialEvents;

    const std::string& Material() const { return material; }
    void SetMaterial(std::string name);
    /// Reports the material of the record's collider.
    void UpdateMaterial(Shared<CollisionData> data);

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"material", {false}}};

protected:
    void onCreate() override;

private:
    /// What the engine adds to the name of a material that a collider holds a copy of.
    static constexpr std::string_view instanceSuffix = " (Instance)";

    std::string material;  ///< The last one reported.
    std::map<std::string, int> eventsByName;  ///< Places in `MaterialEvents`.
};

}  // namespace Fundamentals
