/*
 * Lets the player drag the touch buttons to new places and keeps the layout in a file.
 * getTouchButtonsComponents must run first, as it collects the buttons that the other methods
 * move, save and compare. activateEdit toggles: one call starts a routine that makes a button
 * follow the finger, the next stops it and saves. buttonsPos holds the places that disableEdit
 * returns to, while buttonPosDefault holds those for changeToDefault. The file path depends on
 * settings from the game manager, and without them nothing is read or written.
 */
#include "framework/Mobile/editControlPosition.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Mobile/touchButtonListener.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// Real seconds between two looks of the edit routine: about once a frame, also while time stands still.
constexpr float editInterval = 0.00001f;
/// A layout of a thousand buttons takes a few kilobytes.
constexpr std::size_t layoutSizeLimit = std::size_t{1} << 20;

}  // namespace

void editControlPosition::onStart() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    checkMainManager();
    if (!mainGameManager) return;
    // The folder name must be copied before checkSettings, which builds the folder path once and
    // keeps it. The file name is added later, each time layoutPath is called.
    touchControlsPositionFolderName = mainGameManager->touchControlsPositionFolderName;
    touchControlsPositionFileName = mainGameManager->getTouchControlsPositionFileName();
    checkSettings();
}

void editControlPosition::checkMainManager() {
    if (!mainGameManager) mainGameManager = findComponent<gameManager>();
}

void editControlPosition::checkSettings() {
    // Without a manager the flag stays false, so a later call tries again. Once it is set, later
    // changes to the manager's settings are not picked up.
    if (settingsTaken || !mainGameManager) return;
    settingsTaken = true;
    useRelativePath = mainGameManager->useRelativePath;
    currentSaveDataPath = getDataPath() + "/";
}

std::string editControlPosition::getDataPath() {
    // A relative folder is used as it stands, from the working folder; otherwise it is placed
    // under the data folder. The folder is created here, so a path built from the result can be
    // written to.
    const std::string folder = useRelativePath ? touchControlsPositionFolderName
                                               : (Files::dataFolder() / touchControlsPositionFolderName).string();
    Files::createFolder(folder);
    return folder;
}

std::optional<std::string> editControlPosition::layoutPath() {
    checkSettings();
    // Without the settings the path would be a bare ".txt" in the working folder.
    if (!settingsTaken) return std::nullopt;
    // A data path of "Touch/" and a file name of "Layout" give "Touch/Layout.txt".
    return currentSaveDataPath + touchControlsPositionFileName + ".txt";
}

void editControlPosition::getTouchButtonsComponents() {
    // The three lists are filled in step, so one index means the same button in each. A listener
    // without a widget is left out of all three.
    buttons.clear();
    buttonPosDefault.clear();
    touchButtonList.clear();
    if (!input) input = findComponent<inputManager>();
    if (!input) return;
    for (const Ref<touchButtonListener>& listener : input->touchButtonList) {
        if (!listener) continue;
        const Ref<Widget> rectangle = listener->object().getComponent<Widget>();
        if (!rectangle) continue;
        buttons.add(rectangle);
        // The default is wherever the button stands at this moment, so collect the buttons before
        // a saved layout moves them.
        buttonPosDefault.add(rectangle->transform().position().xy());
        touchButtonList.add(listener);
    }
    Log::debug("Touch Buttons Components stored");
}

List<Vec2> editControlPosition::currentPositions() const {
    List<Vec2> positions;
    // Buttons that no longer exist are skipped, so the result can be shorter than the button list.
    for (const Ref<Widget>& button : buttons)
        if (button) positions.add(button->transform().position().xy());
    return positions;
}

void editControlPosition::getTouchButtons() {
    checkMainManager();
    if (!mainGameManager || !mainGameManager->loadEnabled) return;
    if (loadButtonsPositionEnabled) {
        Load();
        // The saved layout is loaded once; later calls skip it until the flag is set again.
        loadButtonsPositionEnabled = false;
    }
    // Comes after loading, so that buttonsPos takes the loaded places rather than the authored
    // ones. Load moves the widgets but does not fill buttonsPos.
    if (initializeTouchButtonsPositionEnabled)
        for (const Vec2 position : currentPositions()) buttonsPos.add(position);
}

void editControlPosition::activateEdit() {
    enableButtonEdit = !enableButtonEdit;
    // Any earlier routine is stopped first, so two never move the buttons at once.
    editRoutine.stop();
    if (!enableButtonEdit) {
        buttonsPos = currentPositions();
        Save();
        return;
    }
    // The listeners are switched off so that dragging a button does not also press it.
    changeButtonsState(false);
    editRoutine = start(editButtons());
}

// Abandons the edit: the buttons go back to the places in buttonsPos and nothing is written to the
// file.
void editControlPosition::disableEdit() {
    if (!enableButtonEdit) return;
    enableButtonEdit = false;
    // The double bound covers lists of different lengths. With buttonsPos empty, the buttons stay
    // where they were dragged.
    for (int index = 0; index < buttons.count() && index < buttonsPos.count(); ++index)
        if (buttons[index]) buttons[index]->transform().setPosition(Vec3(buttonsPos[index], 0));
}

void editControlPosition::changeToDefault() {
    for (int index = 0; index < buttons.count() && index < buttonPosDefault.count(); ++index)
        if (buttons[index]) buttons[index]->transform().setPosition(Vec3(buttonPosDefault[index], 0));
    // Saving at once replaces the stored layout, so the default places also hold at the next load.
    Save();
}

void editControlPosition::changeButtonsState(bool state) {
    for (const Ref<touchButtonListener>& listener : touchButtonList)
        if (listener && listener->enabled() != state) listener->setEnabled(state);
}

void editControlPosition::Save() {
    savedButtons layout;
    for (const Ref<Widget>& button : buttons) {
        if (!button) continue;
        layout.saveButtonsPosX.add(button->transform().position().x);
        layout.saveButtonsPosY.add(button->transform().position().y);
    }
    // All x values come first, then all y values: buttons at (10, 20) and (30, 40) are written as
    // 10, 30 and then 20, 40. Load has to read them in the same order.
    if (const std::optional<std::string> path = layoutPath())
        Files::write(*path, Nrbf::encode(layout.saveButtonsPosX) + Nrbf::encode(layout.saveButtonsPosY));
    // Rebuilt even when there is no path, so a later disableEdit returns to the places just saved.
    buttonsPos.clear();
    for (int index = 0; index < layout.saveButtonsPosX.count(); ++index)
        buttonsPos.add({layout.saveButtonsPosX[index], layout.saveButtonsPosY[index]});
}

void editControlPosition::Load() {
    const std::optional<std::string> path = layoutPath();
    if (!path) return;
    savedButtons layout;
    Files::load(
        *path,
        [&](std::string_view bytes) {
            // Decoded into a local first and handed over only after every check has passed. A file
            // that fails halfway leaves layout empty instead of partly filled.
            savedButtons read;
            read.saveButtonsPosX = Nrbf::decodeNext<List<float>>(bytes);
            read.saveButtonsPosY = Nrbf::decodeNext<List<float>>(bytes);
            if (read.saveButtonsPosX.count() != read.saveButtonsPosY.count())
                throw Error(
                    fmt::format("{} x and {} y positions", read.saveButtonsPosX.count(), read.saveButtonsPosY.count()));
            // Infinite values are refused as well as NaN, since neither is a usable position.
            for (const List<float>* axis : {&read.saveButtonsPosX, &read.saveButtonsPosY})
                for (const float value : *axis)
                    if (!std::isfinite(value)) throw Error("a position that is not a number");
            layout = std::move(read);
        },
        layoutSizeLimit);
    // A layout of another number of buttons belongs to another set of panels: the authored places stay.
    if (layout.saveButtonsPosX.count() != buttons.count()) return;
    for (int index = 0; index < buttons.count(); ++index)
        if (buttons[index])
            buttons[index]->transform().setPosition({layout.saveButtonsPosX[index], layout.saveButtonsPosY[index], 0});
}

void editControlPosition::stopEditRoutine() {
    editRoutine.stop();
}

Routine editControlPosition::editButtons() {
    // Has no end of its own: it runs until its handle is stopped, and idles while enableButtonEdit
    // is false.
    while (true) {
        if (enableButtonEdit) {
            for (const Touch& touch : touchJoystick::currentTouches(touchPlatform)) {
                if (touch.phase == TouchPhase::Began) {
                    // Only a touch that begins on a known button grabs it. Where several overlap,
                    // the last one hit is taken.
                    for (const WidgetHit& hit : Pointers::raycast(touch.position)) {
                        const Ref<Widget> rectangle = hit.object ? hit.object->getComponent<Widget>() : nullptr;
                        if (!rectangle || !buttons.contains(rectangle)) continue;
                        grab = touching = true;
                        buttonToMove = rectangle;
                    }
                } else if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) && grab &&
                           buttonToMove) {
                    // The button's position becomes the touch point itself, with no offset kept
                    // from where it was grabbed.
                    buttonToMove->transform().setPosition(Vec3(touch.position, 0));
                } else if (touch.phase == TouchPhase::Ended && touching) {
                    // Lifting the finger ends the grab, so a new touch must begin on a button
                    // before anything moves again.
                    touching = grab = false;
                    buttonToMove = nullptr;
                }
            }
        }
        // The wait stands outside the condition, so the loop gives up control on each pass even
        // when editing is off.
        co_await realSeconds(editInterval);
    }
}

void editControlPosition::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Touch Control Positions", Ref<SceneObject>(&object()));
}

}  // namespace Velmora
