#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Container;

/// Gives a scene services of its own, on top of the project's: those that the `Installer`s on this object and below it
/// bind. They end with the scene. A scene that binds nothing needs no context to be injected.
class SceneContext : public Component {
public:
    /// The container of the loaded scene, or else the project's.
    static Shared<Container> current();
    /// Runs the installers among these dormant objects and injects them all. Every scene load does this.
    static void setUpScene(const List<Ref<SceneObject>>& roots);

protected:
    void onDestroy() override;

private:
    std::shared_ptr<Container> services;
};

}  // namespace engine
