#pragma once

// What the source file of nearly every component needs.

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Search.h"
