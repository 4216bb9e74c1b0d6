#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Applies the graphics options of an options menu: a quality level and a screen resolution, each chosen by the name
/// of an entry listed here, the full-screen state and the anti-aliasing samples. Bind the option controls to its
/// operations; the choices are not stored.
class graphicQualitySettingsSystem : public engine::Component {
public:
    /// A quality level offered by name.
    struct qualitySettingInfo {
        std::string Name;
        int qualityValue = 0;  ///< The engine's quality level: 0 low, 1 high.
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        CallbackList<> eventOnStateChange;  ///< Only when the level changes.
    };

    /// A screen resolution offered by name.
    struct resolutionSettingInfo {
        std::string Name;
        Vec2 resolutionValues;  ///< Width and height in pixels.
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        CallbackList<> eventOnStateChange;  ///< Also when the resolution was in force already.
    };

    bool graphicSettingsEnabled = true;  ///< Every operation acts only while set.
    bool canChangeGameWindowedStateEnabled = true;
    bool canChangeAntiAliasingEnabled = true;
    int currentSettingIndex = 0;  ///< Of the current quality entry.
    int currentResolutionIndex = 0;  ///< Of the current resolution entry.
    bool showDebugPrint = false;
    List<qualitySettingInfo> qualitySettingInfoList;
    List<resolutionSettingInfo> resolutionSettingInfoList;
    bool useEventsOnResolutionChange = false;
    CallbackList<> eventOnResolutionChange;

    void setGraphicQualityValue(const std::string& newValue);
    /// Always full screen, whatever the state was.
    void setScreenResolution(const std::string& newValue);
    /// True is full screen, false a window, at the size of the current resolution entry; the menus have always
    /// passed it so.
    void setGameWindowedState(bool state);
    void setAntiAliasingState(int newValue);
    /// Text that is not a whole number changes nothing.
    void setAntiAliasingState(const std::string& valueString);
};

}  // namespace Velmora
