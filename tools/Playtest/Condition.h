#pragma once

#include "engine/Reflection/Value.h"
#include "tools/Playtest/Run.h"

namespace playtest {

/// The present value of "Target.member", of a function such as "count(Class)" or of a word such as "scene".
engine::reflection::Value measure(Run& run, const Authored& place, std::string_view probe);

/// Throws, saying what was found instead, unless the condition holds. A list holds when all its items do.
void requireCondition(Run& run, const Authored& condition);

/// Whether the condition holds; throws only where it is malformed or names nothing.
bool holds(Run& run, const Authored& condition);

/// Text that reads back as this value.
std::string toYaml(engine::reflection::View value);

}  // namespace playtest
