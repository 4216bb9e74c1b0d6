#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Container;

/// Binds services. In a scene it goes on the object of the `SceneContext`, or below it.
class Installer : public Component {
public:
    /// Runs before any `onCreate` of the scene.
    virtual void InstallBindings() = 0;
    void installInto(const Shared<Container>& container);

protected:
    /// The one that is being filled.
    Container& container() const { return *target; }

private:
    Shared<Container> target;
};

}  // namespace engine
