#pragma once

#include <string>

#include "engine/Core/Asset.h"
#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/List.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Shared.h"
#include "engine/Scene/CallbackList.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Routine.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

// The words that nearly every header above the engine needs. Source files say `using namespace engine` for the rest.
using engine::CallbackList;
using engine::Color;
using engine::Event;
using engine::LayerMask;
using engine::List;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Shared;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
