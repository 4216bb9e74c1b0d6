#include "engine/Scene/Hook.h"

namespace engine {

HookSet overriddenHooks(const std::type_info&) {
    return ~HookSet{0};
}

}  // namespace engine
