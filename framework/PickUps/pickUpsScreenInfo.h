#pragma once

#include "framework/Framework.h"

namespace engine {
class Texture;
class Widget;
}  // namespace engine

namespace Velmora {

/// A character's stack of short message lines on the HUD: pickups taken, rewards, objects given. A new line goes on
/// top; the oldest leaves once the lines have been still for a while, and the rest move down into its place.
class pickUpsScreenInfo : public engine::Component {
public:
    /// One line.
    struct pickupScreenInfo {
        Ref<engine::Widget> pickupText;
        bool hasIcon = false;
        Ref<engine::Widget> pickupIcon;
        float verticalOffset = 0;  ///< Above the first line's place.
        float infoHeight = 0;  ///< The height that the line takes.
    };

    bool pickUpScreenInfoEnabled = false;
    bool usedByAI = false;  ///< An AI character never shows lines.
    float durationTimerPerText = 0;  ///< Seconds between one line leaving and the next.
    float verticalDistance = 0;  ///< Height of a text line.
    float horizontalOffset = 0;
    bool adjustTextSizeDelta = true;  ///< Long texts widen their line.
    float textSizeDeltaOffsetMultiplier = -1;  ///< Times half the width, to the right.
    bool useIconsEnabled = false;
    float iconHeight = 0;
    float verticalIconOffset = 0;  ///< Height of a line with an icon.
    float horizontalIconOffset = 0;
    Ref<SceneObject> originalText;  ///< Template of a text line, with a `Label`.
    Ref<SceneObject> originalIcon;  ///< Template of a line's icon, with a `RawPicture`.
    Ref<Transform> pickupsInfoParent;
    Ref<playerController> mainPlayerController;
    std::string textToAddFromEditor;

    List<pickupScreenInfo> textList;
    float lastTexTime = 0;  ///< Game seconds.
    float heightToRemove = 0;
    bool elementsStored = false;

    /// Shows the text, unless the owner is an AI, the player's menu is open or pickup messages are off.
    void recieveInfo(const std::string& info);
    /// With the icon beside it, when icons are used.
    void recieveInfo(const std::string& info, Shared<engine::Texture> icon);
    void setPickUpScreenInfoEnabled(bool state) { pickUpScreenInfoEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

    // Scene set-up.
    void setPickUpScreenInfoEnabledFromEditor(bool state);
    void addTextFromEditor();
    void addTextAndIconFromEditor();

protected:
    void onPhysicsStep() override;

private:
    void addLine(const std::string& info, bool withIcon, Shared<engine::Texture> icon);
    void removeOldestLine();
};

}  // namespace Velmora
