#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentBaseConfiguration.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ConfigurationBase.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraConfiguration.h"

namespace Fundamentals {

class CameraViewController;

/// The view modes of an avatar, by name, for the player camera that controls it. It sits next to the avatar's input.
class CameraViewConfiguration : public ComponentBaseConfiguration {
public:
    struct Entry : ConfigurationBase<CameraConfiguration> {};

    List<Entry> Configurations;
    /// On the angle limits of each mode's settings.
    static constexpr FieldAnnotation<MinMaxField> minMaxAnnotations[] = {{"Configurations.value.XLimit", {-180, 180}},
                                                                         {"Configurations.value.YLimit", {-180, 180}}};

    std::string activeMode() const override { return ActiveMode; }
    /// Switches the camera below the avatar to the mode of that name. An unknown name keeps the present mode, or
    /// falls back to the first one when the present one is unknown too. Without a camera nothing changes.
    void setActiveMode(std::string mode) override;

    /// The settings of the first mode with that key, or null.
    const CameraConfiguration* operator[](std::string_view key) const;

    /// Steps to the next or the previous mode of the selection cycle, if the present place is in the cycle.
    void SelectInCycle(bool scrollForward);
    /// Goes back to the mode at the cycle's place, as after a mode outside the cycle was set directly.
    void ReturnToCycle();

private:
    bool isInCycle(int index) const;

    Ref<CameraViewController> camController;
    int cycleActiveMode = 0;
};

}  // namespace Fundamentals
