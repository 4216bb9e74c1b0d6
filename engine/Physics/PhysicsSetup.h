#pragma once

#include "engine/Physics/PhysicsSettings.h"
#include "engine/Scene/Component.h"

namespace engine {

/// Applies physics settings before anything else in its scene is created.
class PhysicsSetup : public Component {
public:
    Shared<PhysicsSettings> settings;

    int executionOrder() const override { return -10000; }

protected:
    void onCreate() override { settings->apply(); }
};

}  // namespace engine
