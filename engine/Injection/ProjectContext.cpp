/*
 * Makes the project's container when it is first asked for and ties it to a persistent object,
 * whose destruction disposes of it. The registered installers become components of that object and
 * fill the container before it starts.
 */
#include "engine/Injection/ProjectContext.h"

#include "engine/Injection/Container.h"

namespace engine {
namespace {

Ref<ProjectContext> context;

// A static inside a function exists by the first registration, whatever order the files' globals
// are initialised in.
std::vector<ProjectInstaller::Maker>& installers() {
    static std::vector<ProjectInstaller::Maker> all;
    return all;
}

}  // namespace

ProjectInstaller::ProjectInstaller(Maker maker) {
    installers().push_back(maker);
}

Shared<Container> ProjectContext::container() {
    if (context) return context->services;
    return createWith([](Container&) {
        for (const auto make : installers()) make(context->object()).installInto(context->services);
    });
}

Shared<Container> ProjectContext::createWith(const std::function<void(Container&)>& install) {
    if (context) throw Error("the project's services have been installed already");
    SceneObject& object = SceneObject::create("ProjectContext");
    object.makePersistent();
    // Both context and its services must be set before install runs, since container() reads them
    // there.
    context = object.addComponent<ProjectContext>();

    const Shared<Container> services = Container::create();
    services->outlivesScenes = true;
    context->services = services.owner();
    install(*services);
    services->start();
    return services;
}

void ProjectContext::onDestroy() {
    if (services) services->dispose();
}

}  // namespace engine
