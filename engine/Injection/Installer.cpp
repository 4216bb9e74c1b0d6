/*
 * Gives an installer its container before InstallBindings runs, as container() dereferences that
 * pointer.
 */
#include "engine/Injection/Installer.h"

#include "engine/Core/Guard.h"

namespace engine {

void Installer::installInto(const Shared<Container>& container) {
    target = container;
    guarded(this, "InstallBindings", [this] { InstallBindings(); });
}

}  // namespace engine
