#pragma once

#include <functional>

#include "engine/Core/Connection.h"

/// A pass in every frame, after the late updates and before the widgets are laid out, for code that writes what it
/// shows straight into its widgets each time instead of when something changes. Main thread only.
namespace engine::ImmediateGui {

/// `pass` runs in every frame for as long as the connection is kept.
[[nodiscard]] Connection subscribe(std::function<void()> pass);

}  // namespace engine::ImmediateGui
