#pragma once

#include "framework/Framework.h"

namespace engine {
class Texture;
}

namespace Velmora {

/// The interaction settings of a usable object: what the prompt says about it, where the prompt sits, and how a
/// character may use it.
class deviceStringAction : public engine::Component {
public:
    std::string deviceAction;  ///< What using the device does, as the prompt says it.
    std::string currentDeviceAction;  ///< The action text of the prompt.
    std::string deviceName;
    Shared<engine::Texture> iconTexture;
    std::string objectDescription;
    int descriptionFontSize = 14;
    bool setTextFontSizeActive = false;
    int textFontSize = 17;  ///< Of the name, when `setTextFontSizeActive`.
    bool showIcon = false;
    bool iconEnabled = true;  ///< The prompt is shown only while set.
    bool showTouchIconButton = false;

    bool useTransformForStringAction = false;
    Ref<Transform> transformForStringAction;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForFirstPerson;
    Ref<Transform> transformForThirdPerson;
    float actionOffset = 1;  ///< Metres above the icon transform.
    bool useLocalOffset = true;

    bool useCustomMinDistanceToUseDevice = false;
    float customMinDistanceToUseDevice = 0;  ///< Metres.
    bool useCustomMinAngleToUse = false;
    float customMinAngleToUseDevice = 0;  ///< Degrees.
    bool useRelativeDirectionBetweenPlayerAndObject = false;
    bool ignoreUseOnlyDeviceIfVisibleOnCamera = true;
    bool useCustomDeviceTransformPosition = false;
    Ref<Transform> customDeviceTransformPosition;
    bool useFixedDeviceIconPosition = false;
    bool checkIfObstacleBetweenDeviceAndPlayer = false;
    bool useCustomIconButtonInfo = false;
    std::string customIconButtonInfoName;
    bool useRaycastToDetectDeviceParts = false;

    bool useHoldInteractionButton = false;
    float holdInteractionButtonDuration = 0;  ///< Seconds.
    bool useMultipleInteraction = false;
    List<std::string> multipleInteractionNameList;

    bool setUsingDeviceState = false;
    bool usingDevice = false;
    bool hideIconOnUseDevice = false;
    bool showIconOnStopUseDevice = false;
    bool disableIconOnPress = false;
    bool hideIconOnPress = false;
    bool reloadDeviceActionOnPress = false;

    /// The name size when set, else 0.
    int getTextFontSize() const { return setTextFontSizeActive ? textFontSize : 0; }
    /// `transformForStringAction` when used and present, else the device's own.
    Ref<Transform> getRegularTransformForIcon();
    bool useSeparatedTransformForEveryViewEnabled() const {
        return useTransformForStringAction && useSeparatedTransformForEveryView;
    }
    /// The action text, shown at once.
    void setDeviceAction(const std::string& newDeviceAction) {
        deviceAction = newDeviceAction;
        currentDeviceAction = newDeviceAction;
    }
    void checkSetUsingDeviceState() {
        if (setUsingDeviceState) usingDevice = !usingDevice;
    }
};

}  // namespace Velmora
