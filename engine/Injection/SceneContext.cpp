/*
 * Injects each scene once it is built. A scene with a context gets its own container under the
 * project's, filled by the installers and then started; any other uses the current container, and
 * only if some component has a Construct.
 */
#include "engine/Injection/SceneContext.h"

#include "engine/Core/Log.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ProjectContext.h"
#include "engine/Scene/Scenes.h"

namespace engine {
namespace {

Ref<SceneContext> activeContext;

const Connection onSceneBuilt = Scenes::built.connect(SceneContext::setUpScene);

template <class T>
List<Ref<T>> componentsIn(const List<Ref<SceneObject>>& roots) {
    List<Ref<T>> found;
    for (const Ref<SceneObject> root : roots)
        for (const Ref<T> component : root->getComponentsInChildren<T>(Inactive::Include)) found.add(component);
    return found;
}

bool needsServices(Ref<Component> component) {
    return !reflection::View::of(*component).type().findMethods("Construct").empty();
}

}  // namespace

Shared<Container> SceneContext::current() {
    return activeContext ? activeContext->services : ProjectContext::container();
}

void SceneContext::setUpScene(const List<Ref<SceneObject>>& roots) {
    const List<Ref<SceneContext>> contexts = componentsIn<SceneContext>(roots);
    if (contexts.empty()) {
        // Leaves early, so that a scene without need of services does not bring the project's
        // container into being.
        if (std::ranges::none_of(componentsIn<Component>(roots), needsServices)) return;
        for (const Ref<SceneObject> root : roots) current()->injectTree(*root);
        return;
    }
    // Only the first context counts; the installers of another run only if they are also below the
    // first.
    if (contexts.count() > 1) Log::error("{} is a second context in its scene", contexts[1]->describe());

    const Shared<Container> container = Container::create(ProjectContext::container());
    // Set before the installers run, so that current() already answers the new container to them.
    activeContext = contexts.front();
    activeContext->services = container.owner();
    for (const Ref<Installer> installer : activeContext->getComponentsInChildren<Installer>(Inactive::Include))
        installer->installInto(container);
    container->start(roots);
}

void SceneContext::onDestroy() {
    // A context that was passed over has no container.
    if (services) services->dispose();
}

}  // namespace engine
