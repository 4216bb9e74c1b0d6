/*
 * Builds the list of scenes from a table and loads the scene whose entry is chosen. At the start
 * each listed entry gets a copy of the template, and the copy's button is stored back in the
 * table. That stored button ties the rest together: a digit key clicks it, and loadScene searches
 * the table for it to find the scene number. The renumbering and listing methods edit the same
 * table but do not rebuild entries that already exist.
 */
#include "framework/Menu/sceneLoadSystem.h"

#include <algorithm>

#include "engine/Input/Input.h"
#include "engine/Input/Key.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Slider.h"
#include "framework/Menu/sceneSlot.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {
/// Where the list opens: at its lower end, in the middle across.
constexpr Vec2 initialScrollPosition{0.5f, 0};
/// The highest number that a single digit key chooses.
constexpr int lastNumberKey = 9;
}  // namespace

void sceneLoadSystem::onStart() {
    for (int index = 0; index < sceneInfoList.count(); ++index)
        if (sceneInfoList[index].addSceneToList) createSceneSlot(index);
    // Switched off only after the loop, so that the copies are made from the template in its
    // active state.
    if (sceneSlotPrefab) sceneSlotPrefab->setActive(false);
    start(resetScrollPosition());
}

// The template must carry a sceneSlot, whose pieces are filled from the table entry at index.
// Texts and picture may be left unset.
void sceneLoadSystem::createSceneSlot(int index) {
    const Ref<Transform> parent = sceneSlotsParent ? Ref<Transform>(sceneSlotsParent->transform()) : nullptr;
    const Ref<SceneObject> slotObject = instantiate(sceneSlotPrefab, Vec3::zero, Quat::identity, parent);
    slotObject->setName(fmt::format("Scene Slot {}", index + 1));
    slotObject->transform().setLocalScale(Vec3::one);

    sceneInfo& info = sceneInfoList[index];
    const sceneSlotInfo& slot = slotObject->getComponent<sceneSlot>()->sceneSlotInfo;
    // The number is the place in the whole table, counting unlisted entries. If the second of
    // three is unlisted, the titles start with 1 and 3, and key 3 still chooses the third.
    if (slot.sceneNameText)
        slot.sceneNameText->setText(addSceneNumberToName ? fmt::format("{} - {}", index + 1, info.Name) : info.Name);
    if (slot.sceneDescriptionText) {
        slot.sceneDescriptionText->setText(info.sceneDescription);
        slot.sceneDescriptionText->fontSize = info.fontSize;
    }
    if (slot.sceneImage) slot.sceneImage->setTexture(info.sceneImage);
    info.sceneButton = slot.sceneButton;
}

void sceneLoadSystem::onUpdate() {
    // The numbers that start the titles are keys too, while the list is shown, also for an entry scrolled out of view.
    if (!addSceneNumberToName || !sceneLoadMenu || !sceneLoadMenu->isActiveInHierarchy()) return;
    // Twelve entries give 9 keys, four entries give 4.
    const int numbers = std::min(sceneInfoList.count(), lastNumberKey);
    for (int index = 0; index < numbers; ++index) {
        // Relies on the digit keys having consecutive values: index 2 gives Digit1 + 2, the key
        // for 3.
        const Key digit = static_cast<Key>(static_cast<int>(Key::Digit1) + index);
        if (!Input::wasPressed(digit)) continue;
        const sceneInfo& info = sceneInfoList[index];
        // Clicking the button, rather than loading directly, sends keys and pointer through the
        // same path. An unlisted entry ignores its key.
        if (info.addSceneToList && info.sceneButton) info.sceneButton->click();
        // One key at most is handled per frame, the lowest digit first.
        return;
    }
}

Routine sceneLoadSystem::resetScrollPosition() {
    co_await endOfFrame();
    if (!sceneLoadMenu) co_return;
    sceneLoadMenu->setActive(true);
    // Laid out while hidden, the entries would give the scroll view nothing to scroll.
    Layout::updateAll();
    // Set after the layout update, as the position depends on the size of the content. No wait
    // lies between showing and hiding the menu.
    if (mainScrollRect) mainScrollRect->setPosition(initialScrollPosition);
    if (mainScrollbar) mainScrollbar->setValue(0);
    sceneLoadMenu->setActive(false);
}

void sceneLoadSystem::loadScene(Ref<Button> buttonToCheck) {
    if (mainMenuContent) mainMenuContent->setActive(false);
    for (int index = 0; index < sceneInfoList.count(); ++index) {
        const sceneInfo& info = sceneInfoList[index];
        if (info.sceneButton != buttonToCheck) continue;
        // The scene number is used, not the place in the list, so the two may differ after
        // editing.
        VLM_Utils::loadScene(info.sceneNumber, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                             useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured, loadingScreenSceneName);
    }
}

void sceneLoadSystem::setSceneNumberInOrder() {
    // With startingSceneIndex 1, the entries at 0, 1 and 2 get the numbers 1, 2 and 3.
    for (int index = 0; index < sceneInfoList.count(); ++index)
        sceneInfoList[index].sceneNumber = index + startingSceneIndex;
    updateComponent();
}

void sceneLoadSystem::setSceneNumberInOrderByIndex(int index) {
    int number = startingSceneIndex;
    // Counting starts afresh at the given entry: with index 2 and startingSceneIndex 1, the
    // entries at 2, 3 and 4 get 1, 2 and 3. Earlier entries keep their numbers, and a negative
    // index means the whole table.
    for (int entry = std::max(index, 0); entry < sceneInfoList.count(); ++entry)
        sceneInfoList[entry].sceneNumber = number++;
    updateComponent();
}

void sceneLoadSystem::enableAddSceneToListByIndex(int index) {
    setAddSceneToListFromIndex(index, true);
}

void sceneLoadSystem::disableAddSceneToListByIndex(int index) {
    setAddSceneToListFromIndex(index, false);
}

void sceneLoadSystem::setAddSceneToListFromIndex(int index, bool state) {
    // Changes the entry at index and all after it, not that entry alone. An index past the end
    // changes none.
    for (int entry = std::max(index, 0); entry < sceneInfoList.count(); ++entry)
        sceneInfoList[entry].addSceneToList = state;
    updateComponent();
}

void sceneLoadSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
