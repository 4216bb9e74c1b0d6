#pragma once

#include <limits>
#include <string_view>

#include "engine/Core/List.h"
#include "engine/Scene/CallbackList.h"

// Moves that the framework's components make again and again, written once.
namespace Velmora {

/// The first record whose `Name` is exactly `name`, or null. The pointer lasts until the list changes.
template <class Record>
Record* findByName(engine::List<Record>& records, std::string_view name) {
    return records.find([&](const Record& record) { return record.Name == name; });
}

/// The index of the first record whose `Name` is exactly `name`, or -1.
template <class Record>
int indexOfName(const engine::List<Record>& records, std::string_view name) {
    return records.indexWhere([&](const Record& record) { return record.Name == name; });
}

/// Invokes `list` when its switch is on.
template <class... Args, class... Given>
void fireIf(bool use, const engine::CallbackList<Args...>& list, Given&&... arguments) {
    if (use) list(std::forward<Given>(arguments)...);
}

/// Invokes `list` when its switch is on and the scene gave it a listener of its own.
template <class... Args, class... Given>
void fireIfAuthored(bool use, const engine::CallbackList<Args...>& list, Given&&... arguments) {
    if (use && list.authoredCount() > 0) list(std::forward<Given>(arguments)...);
}

/// A finger came down on the screen in this frame. On a touch device the left mouse button is a finger, so a screen
/// that waits for any key or button counts this as that button going down.
bool fingerCameDown();
/// A finger is on the screen: the left mouse button held, on a touch device.
bool fingerIsDown();

/// What a glide of `duration` seconds gains in `frameTime`, as a part of the whole way. A glide without a length (no
/// way to go, or a speed of 0, which makes the duration infinite) is over at once, rather than never or at a NaN.
inline float glideStep(float frameTime, float duration) {
    return duration > 0 && duration < std::numeric_limits<float>::infinity() ? frameTime / duration : 1;
}

}  // namespace Velmora
