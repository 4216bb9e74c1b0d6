#pragma once

#include "engine/Injection/Installer.h"
#include "engine/Scene/SceneObject.h"

namespace engine {

/// Holds the container of the services that last for the whole run, on a persistent object of its own.
/// It is made with the first scene that has a `SceneContext` or a component with a `Construct`.
class ProjectContext : public Component {
public:
    /// Makes and starts it, with every `ProjectInstaller`, if it is not there yet.
    static Shared<Container> container();
    /// Makes and starts it with these bindings instead, as a test may want. Throws when it is there already.
    static Shared<Container> createWith(const std::function<void(Container&)>& install);

protected:
    void onDestroy() override;

private:
    std::shared_ptr<Container> services;
};

/// Names an installer of the project's services. Define one beside it:
/// `const auto registration = ProjectInstaller::of<AppRoot>();`
class ProjectInstaller {
public:
    template <class T>
    static ProjectInstaller of() {
        return ProjectInstaller([](SceneObject& context) -> Installer& { return context.addComponent<T>(); });
    }

    using Maker = Installer& (*)(SceneObject& context);

private:
    explicit ProjectInstaller(Maker maker);
};

}  // namespace engine
