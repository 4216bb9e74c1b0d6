/*
 * Applies graphics choices to the engine when a menu hands them over. A quality level or
 * resolution comes as a name, is looked up in its list, and moves the `isCurrentSetting` flag and
 * the current index before the engine is asked for a change. The windowed state takes its size
 * from the resolution entry chosen that way, so it depends on `currentResolutionIndex`. Engine
 * setters are called only for values that differ from those in force, and `graphicSettingsEnabled`
 * gates every operation.
 */
#include "framework/Others/graphicQualitySettingsSystem.h"

#include <cctype>
#include <charconv>

#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Window/Window.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void graphicQualitySettingsSystem::setGraphicQualityValue(const std::string& newValue) {
    if (!graphicSettingsEnabled) return;
    const int index = indexOfName(qualitySettingInfoList, newValue);
    if (index < 0) {
        if (showDebugPrint) Log::info("Quality Settings not found {}", newValue);
        return;
    }
    // Choosing the entry that is already flagged ends here, so neither the engine nor the events
    // are touched a second time.
    if (qualitySettingInfoList[index].isCurrentSetting) return;

    for (qualitySettingInfo& entry : qualitySettingInfoList) entry.isCurrentSetting = false;
    qualitySettingInfoList[index].isCurrentSetting = true;
    currentSettingIndex = index;

    const qualitySettingInfo& chosen = qualitySettingInfoList[index];
    // Copied before the events run: a callback that changes the list could leave `chosen`
    // dangling, and the log line still needs the name.
    const std::string name = chosen.Name;
    // Two entries may share a level. Going from one to the other moves the flag and index but
    // fires no event, because the engine's level stays the same.
    if (Graphics::qualityLevel() != chosen.qualityValue) {
        Graphics::setQualityLevel(chosen.qualityValue);
        fireIf(chosen.useEventsOnStateChange, chosen.eventOnStateChange);
    }
    if (showDebugPrint) Log::info("Quality Settings configured as {}", name);
}

void graphicQualitySettingsSystem::setScreenResolution(const std::string& newValue) {
    if (!graphicSettingsEnabled) return;
    const int index = indexOfName(resolutionSettingInfoList, newValue);
    if (index < 0) {
        if (showDebugPrint) Log::info("Resolution Settings not found {}", newValue);
        return;
    }
    if (resolutionSettingInfoList[index].isCurrentSetting) return;

    for (resolutionSettingInfo& entry : resolutionSettingInfoList) entry.isCurrentSetting = false;
    resolutionSettingInfoList[index].isCurrentSetting = true;
    currentResolutionIndex = index;

    const resolutionSettingInfo& chosen = resolutionSettingInfoList[index];
    const std::string name = chosen.Name;
    const Vec2 screen = VLM_Utils::getScreenResolution();
    if (screen.x != chosen.resolutionValues.x || screen.y != chosen.resolutionValues.y)
        Window::setResolution(static_cast<int>(chosen.resolutionValues.x), static_cast<int>(chosen.resolutionValues.y),
                              true);
    // Both events run outside the size test, the entry's own first and then the one shared by all
    // resolutions.
    fireIf(chosen.useEventsOnStateChange, chosen.eventOnStateChange);
    fireIf(useEventsOnResolutionChange, eventOnResolutionChange);
    if (showDebugPrint) Log::info("Resolution Settings configured as {}", name);
}

void graphicQualitySettingsSystem::setGameWindowedState(bool state) {
    if (!graphicSettingsEnabled || !canChangeGameWindowedStateEnabled) return;
    // Without a resolution entry there is no size to give the window.
    if (!resolutionSettingInfoList.hasIndex(currentResolutionIndex)) return;
    const Vec2 size = resolutionSettingInfoList[currentResolutionIndex].resolutionValues;
    // The size is applied only along with a change of mode; a call that asks for the mode already
    // in force leaves the window alone.
    if (state != Window::isFullScreen())
        Window::setResolution(static_cast<int>(size.x), static_cast<int>(size.y), state);
    if (showDebugPrint) Log::info("Windowed Settings configured as {}", state ? "True" : "False");
}

void graphicQualitySettingsSystem::setAntiAliasingState(int newValue) {
    if (!graphicSettingsEnabled || !canChangeAntiAliasingEnabled) return;
    if (Graphics::antiAliasingSamples() != newValue) Graphics::setAntiAliasingSamples(newValue);
    if (showDebugPrint) Log::info("AntiAliasing Settings configured as {}", newValue);
}

void graphicQualitySettingsSystem::setAntiAliasingState(const std::string& valueString) {
    // A whole number, blanks around it allowed, as the drop-downs' texts give it.
    std::string_view text = valueString;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // `std::from_chars` takes a minus sign but no plus, so a leading plus is dropped first: " +4 "
    // ends as 4.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "4x" stops at the x and is rejected, and a number too large
    // for an int reports a failure.
    if (text.empty() || failure != std::errc{} || end != text.data() + text.size()) return;
    setAntiAliasingState(value);
}

}  // namespace Velmora
