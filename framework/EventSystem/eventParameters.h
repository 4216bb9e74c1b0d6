#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The callback lists with arguments that the framework's components offer to content.
class eventParameters {
public:
    using eventToCallWithAmount = CallbackList<float>;
    using eventToCallWithBool = CallbackList<bool>;
    using eventToCallWithVector3 = CallbackList<Vec3>;
    using eventToCallWithGameObject = CallbackList<Ref<SceneObject>>;
    using eventToCallWithTransform = CallbackList<Ref<Transform>>;
    using eventToCallWithString = CallbackList<std::string>;
    using eventToCallWithInteger = CallbackList<int>;
    using eventToCallWithTransformList = CallbackList<List<Ref<Transform>>>;
    using eventToCallWithIntAndFloat = CallbackList<int, float>;
};

}  // namespace Velmora
