/*
 * Copies scene templates into HUD message lines, stacks them upwards and removes them one by one
 * from the bottom. Both entry points end in one routine, which places a new line above the last
 * entry of textList and restarts a shared timer. The physics step watches that timer, removes the
 * front entry and lowers the rest. Each stored offset must move with its widgets, because the next
 * line is placed from it.
 */
#include "framework/PickUps/pickUpsScreenInfo.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Texts longer than this widen their line.
constexpr int charactersThatFit = 12;
/// Canvas units that each character beyond those widens a line.
constexpr float widthPerExtraCharacter = 20;

/// A copy of the template under the parent, shown, at the template's place.
Ref<Widget> lineObject(const Ref<SceneObject>& lineTemplate, const Ref<Transform>& parent) {
    const Ref<SceneObject> copy = instantiate(lineTemplate, Placement{parent});
    copy->transform().setLocalRotation({});
    copy->transform().setLocalScale(Vec3::one);
    copy->setActive(true);
    // A template without a Widget gets one on its copy, so callers can dereference the result
    // unchecked.
    Ref<Widget> rectangle = copy->getComponent<Widget>();
    if (!rectangle) rectangle = Ref(copy->addComponent<Widget>());
    return rectangle;
}

// Skips null, since a line marked as having an icon holds no icon widget when the icon template is
// unset.
void moveBy(const Ref<Widget>& rectangle, Vec2 by) {
    if (rectangle) rectangle->setOffset(rectangle->offset() + by);
}

}  // namespace

void pickUpsScreenInfo::recieveInfo(const std::string& info) {
    addLine(info, false, nullptr);
}

void pickUpsScreenInfo::recieveInfo(const std::string& info, Shared<Texture> icon) {
    addLine(info, useIconsEnabled, std::move(icon));
}

void pickUpsScreenInfo::addLine(const std::string& info, bool withIcon, Shared<Texture> icon) {
    // A refused text is dropped, not queued, so it does not appear once the menu closes.
    if (usedByAI || (mainPlayerController && mainPlayerController->isPlayerMenuActive()) || !pickUpScreenInfoEnabled)
        return;
    if (!originalText || !pickupsInfoParent) return;

    pickupScreenInfo line;
    line.pickupText = lineObject(originalText, pickupsInfoParent);
    Widget& text = *line.pickupText;
    // Counts bytes, not letters. A size of 15 is 3 over the limit and widens the line by 60 units.
    const int length = static_cast<int>(info.size());
    if (adjustTextSizeDelta && length > charactersThatFit)
        text.setSize(text.size() + Vec2{widthPerExtraCharacter * static_cast<float>(length - charactersThatFit), 0});

    float right = horizontalOffset;
    if (withIcon) right -= iconHeight + horizontalIconOffset;
    if (adjustTextSizeDelta) right += textSizeDeltaOffsetMultiplier * text.rect().width * 0.5f;

    // The icon gap applies if either neighbour has an icon. With a text gap of 30 and an icon gap
    // of 50, the lines text, text, icon land at 0, 30 and 80.
    float height = 0;
    if (textList.count() > 0) {
        const pickupScreenInfo& last = textList[textList.count() - 1];
        height = last.verticalOffset + (withIcon || last.hasIcon ? verticalIconOffset : verticalDistance);
    }
    moveBy(line.pickupText, {right, height});
    if (const Ref<Label> label = text.object().getComponentInChildren<Label>()) label->setText(info);

    line.hasIcon = withIcon;
    if (withIcon && originalIcon) {
        line.pickupIcon = lineObject(originalIcon, pickupsInfoParent);
        moveBy(line.pickupIcon, {horizontalIconOffset, height});
        const Ref<RawPicture> picture = line.pickupIcon->object().getComponentInChildren<RawPicture>();
        if (picture && icon) picture->setTexture(icon);
    }

    line.verticalOffset = height;
    line.infoHeight = line.hasIcon ? verticalIconOffset : verticalDistance;
    textList.add(line);
    elementsStored = true;
    lastTexTime = Time::now();
}

void pickUpsScreenInfo::onPhysicsStep() {
    if (!pickUpScreenInfoEnabled || !elementsStored || textList.count() == 0) return;
    // Every new line and every removal restarts the wait.
    if (Time::now() > lastTexTime + durationTimerPerText) removeOldestLine();
}

void pickUpsScreenInfo::removeOldestLine() {
    const pickupScreenInfo oldest = textList[0];
    heightToRemove = oldest.infoHeight;
    // Mirrors the gap chosen in addLine. From 0, 30 and 80, the first removal takes 30 and leaves
    // 0 and 50; the second takes 50 and leaves 0.
    if (!oldest.hasIcon && textList.count() > 1 && textList[1].hasIcon) heightToRemove = verticalIconOffset;
    if (oldest.pickupText) destroy(Ref(oldest.pickupText->object()));
    if (oldest.hasIcon && oldest.pickupIcon) destroy(Ref(oldest.pickupIcon->object()));
    textList.removeAt(0);
    if (textList.count() == 0) elementsStored = false;

    for (pickupScreenInfo& line : textList) {
        moveBy(line.pickupText, {0, -heightToRemove});
        if (line.hasIcon) moveBy(line.pickupIcon, {0, -heightToRemove});
        line.verticalOffset -= heightToRemove;
    }
    lastTexTime = Time::now();
}

// Scene set-up

void pickUpsScreenInfo::setPickUpScreenInfoEnabledFromEditor(bool state) {
    setPickUpScreenInfoEnabled(state);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void pickUpsScreenInfo::addTextFromEditor() {
    recieveInfo(textToAddFromEditor);
}

void pickUpsScreenInfo::addTextAndIconFromEditor() {
    // With icons enabled, the null texture still makes an icon line, which keeps the template's
    // own picture.
    recieveInfo(textToAddFromEditor, nullptr);
}

}  // namespace Velmora
