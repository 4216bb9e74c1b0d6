// The bindings file, the rebind menu, editing the table while authoring, the touch-button table and the report.

#include <filesystem>
#include <regex>

#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Input/actionListAuthoring.h"
#include "framework/Input/editButtonInput.h"
#include "framework/Input/editInputPanelInfo.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchButtonListener.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// Bindings files larger than this are refused: a table of a thousand actions takes well under a tenth of it.
constexpr std::size_t bindingsSizeLimit = std::size_t{1} << 20;
/// Bounds of what a bindings file may hold, beyond which it is refused as damaged.
constexpr int mostGroups = 1000;
constexpr int mostActionsInAGroup = 1000;
// This bound only catches damaged files. Whether an index points at a real panel or button is
// checked later by `resolveTouchBindings`, against the panels of the scene.
constexpr int mostTouchIndex = 100000;
/// How many pages `setNextInputPanel` steps over at most while looking for a shown one.
constexpr int mostPagesSkipped = 100;
/// Key names of the digit row, which a capture with a pad in use ignores.
constexpr std::string_view digitRowKeyMark = "Digit";
// Stands in the edited row while a capture waits for input. `cancelEditingInput` replaces it with
// the text the row had before.
constexpr std::string_view capturingText = "...";
/// The flat index of an action whose touch binding points at no button: it keeps its indices and fires on none.
constexpr int noTouchButton = -1;

using actionLists::upperCased;

/// Throws for what the bindings file may not hold, so that the file is kept aside and the authored table stays.
void checkBindings(const List<inputManager::multiAxes>& groups) {
    // The limits are inclusive: 1000 groups pass and 1001 throw. The same holds for the actions of
    // a group below.
    if (groups.count() > mostGroups) throw Error(fmt::format("{} groups of actions", groups.count()));
    for (const auto& group : groups) {
        if (group.axes.count() > mostActionsInAGroup)
            throw Error(fmt::format("{} actions in the group {}", group.axes.count(), group.axesName));
        for (const auto& action : group.axes) {
            // The pad button is compared as a plain number because decoded data can hold a value
            // that the enum does not name. From -1 up to `RightTrigger` is accepted.
            const int button = static_cast<int>(action.joystickButton);
            if (button < -1 || button > static_cast<int>(inputManager::joystickButtons::RightTrigger))
                throw Error(fmt::format("the action {} has the pad button {}", action.Name, button));
            // A key whose name is nothing but its own number in decimal is taken as a code that
            // stands for no key. `Key::None` is let through first, since an action may have no
            // key.
            if (action.key != Key::None &&
                inputManager::keyName(action.key) == std::to_string(static_cast<int>(action.key)))
                throw Error(
                    fmt::format("the action {} has the key code {}", action.Name, static_cast<int>(action.key)));
            // Both touch indices may be 0 but not negative. A panel index of 0 means that the
            // action has no touch binding, so an action without one passes.
            for (const int index : {action.touchButtonPanelIndex, action.touchButtonIndex})
                if (index < 0 || index > mostTouchIndex)
                    throw Error(fmt::format("the action {} has the touch index {}", action.Name, index));
        }
    }
}

}  // namespace

// The file.

void inputManager::getGameManagerSettings() {
    // The manager is looked up once and kept. Without one the function returns early, and the
    // folder and file names keep the values they had.
    if (!mainGameManager) mainGameManager = findComponent<gameManager>();
    if (!mainGameManager) return;
    const gameManager& settings = *mainGameManager;
    saveFileFolderName = settings.saveInputFileFolderName;
    // The version number is part of the file name, so each version reads and writes a file of its
    // own. A name of "Input", version "1.2" and extension ".txt" give "Input 1.2.txt".
    saveFileName = settings.saveInputFileName + " " + settings.versionNumber + settings.fileExtension;
    defaultSaveFileName = settings.defaultInputSaveFileName + " " + settings.versionNumber + settings.fileExtension;
    useRelativePath = settings.useRelativePath;
}

std::string inputManager::getDataPath(const std::string& fileNameToUse) {
    return bindingsPath(fileNameToUse);
}

// Builds the path for reading as well as for writing, and creates the folder on each call, so that
// a first write finds it in place. With `useRelativePath` the folder name is used as it stands
// instead of below the data folder.
std::string inputManager::bindingsPath(const std::string& fileName) {
    const std::string folder =
        useRelativePath ? saveFileFolderName : (Files::dataFolder() / saveFileFolderName).string();
    Files::createFolder(folder);
    return folder + "/" + fileName;
}

// Returns true only when a whole table was read and checked. On a missing file or a failed load
// `groups` keeps what it held, so callers may pass a list and use it only on true.
bool inputManager::readBindings(const std::string& fileName, List<multiAxes>& groups) {
    const std::string path = bindingsPath(fileName);
    if (!Files::exists(path)) return false;
    // Decoding goes into a local list, and the result is moved to the caller only after
    // `checkBindings` has passed. A file that fails halfway therefore never leaves a partly filled
    // table behind.
    List<multiAxes> read;
    const bool loaded = Files::load(
        path,
        [&](std::string_view bytes) {
            read = Nrbf::decode<List<multiAxes>>(bytes);
            checkBindings(read);
        },
        bindingsSizeLimit);
    if (!loaded) return false;
    groups = std::move(read);
    return true;
}

namespace {

// Serves constant and changeable lists alike: the return type follows `groups[0]`, so a constant
// list gives a pointer to constant. The name must match exactly, the first match wins, and null
// means none. The pointer leads into the list, so it must not be kept while groups are added or
// removed.
template <typename Groups>
auto findGroup(Groups& groups, const std::string& name) -> decltype(&groups[0]) {
    for (auto& group : groups)
        if (group.axesName == name) return &group;
    return nullptr;
}

// The same search one level down, by the name of the action within one group. The same limits hold
// for the pointer it returns.
template <typename Group>
auto findAction(Group& group, const std::string& name) -> decltype(&group.axes[0]) {
    for (auto& action : group.axes)
        if (action.Name == name) return &action;
    return nullptr;
}

/// The records the file holds for a table: fresh copies, without the touch names and the worked-out index.
List<inputManager::multiAxes> tableCopies(const List<inputManager::multiAxes>& table) {
    List<inputManager::multiAxes> copies;
    for (const inputManager::multiAxes& group : table) {
        // Only the fields named here reach the file. The key text is worked out from `key` instead
        // of copied, so the two agree in the file even if the text in the table is out of date.
        inputManager::multiAxes copy{.axesName = group.axesName};
        for (const inputManager::Axes& action : group.axes)
            copy.axes.add({.Name = action.Name,
                           .actionEnabled = action.actionEnabled,
                           .keyButton = inputManager::keyName(action.key),
                           .joystickButton = action.joystickButton,
                           .touchButtonPanelIndex = action.touchButtonPanelIndex,
                           .touchButtonIndex = action.touchButtonIndex,
                           .key = action.key});
        copies.add(std::move(copy));
    }
    return copies;
}

}  // namespace

// Writes this scene's table alone and replaces the file as a whole. Groups that only the old file
// had are lost, unlike with `storeBindings`, which merges them in.
bool inputManager::writeBindings(const std::string& fileName) {
    return Files::write(bindingsPath(fileName), Nrbf::encode(tableCopies(multiAxesList)));
}

// Saves the table without dropping what other scenes stored. If the file has the group A with Jump
// and Fire and a group B, while this scene has only A with Jump, the result is A with this scene's
// Jump and the stored Fire, followed by the stored B.
bool inputManager::storeBindings() {
    // Every scene shares the one file, each with a table of its own: what this scene does not have stays as stored.
    List<multiAxes> stored;
    // The result is not checked because `stored` stays empty when nothing could be read. The merge
    // then consists of this scene's table alone.
    readBindings(saveFileName, stored);
    List<multiAxes> merged = tableCopies(multiAxesList);
    for (multiAxes& storedGroup : stored) {
        // Looked up anew for each stored group, because adding to `merged` may move its elements
        // and leave an older pointer dangling.
        multiAxes* group = findGroup(merged, storedGroup.axesName);
        if (!group) {
            merged.add(std::move(storedGroup));
            continue;
        }
        // An action present on both sides keeps the value from the table, so the current bindings
        // win over the stored ones. Only actions this scene lacks are taken over.
        for (Axes& storedAction : storedGroup.axes)
            if (!findAction(*group, storedAction.Name)) group->axes.add(std::move(storedAction));
    }
    return Files::write(bindingsPath(saveFileName), Nrbf::encode(merged));
}

// Copies the key and the pad button onto actions with the same group and action name. Order does
// not matter, and the table neither gains nor loses entries. The touch binding and the enabled
// state stay as they are in the table. Both the stored file and the authored defaults are applied
// through here.
void inputManager::applyStoredBindings(const List<multiAxes>& stored) {
    for (multiAxes& group : multiAxesList) {
        const multiAxes* storedGroup = findGroup(stored, group.axesName);
        if (!storedGroup) continue;
        for (Axes& action : group.axes) {
            const Axes* storedAction = findAction(*storedGroup, action.Name);
            if (!storedAction) continue;
            action.key = storedAction->key;
            // The text is derived again from the key, since the menu and the duplicate check in
            // `captureKeyboardKey` work with the text and not with the key.
            action.keyButton = keyName(storedAction->key);
            action.joystickButton = storedAction->joystickButton;
        }
    }
}

// Swaps the whole table, in contrast to `applyStoredBindings`. Only the name and the actions of
// each group are taken over; its other fields start from their defaults. The list comes by value,
// so its strings and actions can be moved out.
void inputManager::replaceTable(List<multiAxes> groups) {
    multiAxesList.clear();
    for (multiAxes& group : groups)
        multiAxesList.add({.axesName = std::move(group.axesName), .axes = std::move(group.axes)});
}

void inputManager::loadButtonsInput() {
    // The snapshot has to be taken before any stored binding is applied. `restoreDefaultKeys` and
    // `authoredKey` use it as the defaults, and a later copy would hold the player's own keys
    // instead.
    authoredBindings = multiAxesList;
    if (loadOption == loadType::loadFile) {
        // The file is the player's own: a touch device never applies it, nor writes the authored keys over it.
        List<multiAxes> stored;
        // On the first run the file is created from the authored table, and there is nothing to
        // apply. On later runs it is read, and a failed read leaves the authored bindings in
        // force.
        if (!Files::exists(bindingsPath(saveFileName))) {
            if (writeBindings(saveFileName)) Log::debug("Current Input Saved in {}", saveFileName);
        } else if (!touchPlatform && readBindings(saveFileName, stored)) {
            applyStoredBindings(stored);
        }
    }
    // The touch bindings come from the table itself and not from the stored keys, so they are
    // resolved with every load option.
    resolveTouchBindings();
    // This has to run before `showLoadedKeysInMenu`, which writes only to rows marked active, and
    // the rows are marked and linked to their actions here.
    if (showActionKeysOnMenu) getCurrentAxesListFromInspector();
    showLoadedKeysInMenu();
    cacheCounts();
}

// Turns each action's pair of panel and button into one index into the flat `touchButtonList`. The
// panel index counts from 1, with 0 for no touch binding, while the button index counts from 0.
void inputManager::resolveTouchBindings() {
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            if (action.touchButtonPanelIndex <= 0) continue;
            // Equal to the count is still valid, because the panel index counts from 1: with three
            // panels, 3 means the last one.
            if (action.touchButtonPanelIndex > touchButtonsInfoList.count()) {
                Log::warning(
                    "WARNING: The axes list {} is trying to use a touch panel which is not correct, make sure "
                    "to check the touch button input option in the action{}",
                    group.axesName, action.Name);
                // The pair is left alone, so the configured values can still be seen and
                // corrected. Only the worked-out index is set to a value that matches no button.
                action.currentTouchButtonIndex = noTouchButton;
                continue;
            }
            const int panelIndex = action.touchButtonPanelIndex - 1;
            const touchButtonsInfo& panel = touchButtonsInfoList[panelIndex];
            if (action.touchButtonIndex < 0 || action.touchButtonIndex >= panel.touchButtonList.count()) {
                Log::warning(
                    "WARNING: The axes list {} is trying to use a touch button which is not correct, in the "
                    "touch panel {}, make sure to check the touch button input option in the action{}",
                    group.axesName, panel.Name, action.Name);
                action.currentTouchButtonIndex = noTouchButton;
                continue;
            }
            // The flat list holds the buttons panel after panel, so the sizes of the earlier
            // panels are added. With panels of 4 and 3 buttons, panel index 2 and button index 1
            // give 4 + 1 = 5.
            int flatIndex = action.touchButtonIndex;
            for (int earlier = 0; earlier < panelIndex; ++earlier)
                flatIndex += touchButtonsInfoList[earlier].touchButtonList.count();
            action.currentTouchButtonIndex = flatIndex;
            const Ref<touchButtonListener> button =
                touchButtonList.hasIndex(flatIndex) ? touchButtonList[flatIndex] : Ref<touchButtonListener>();
            // The position exists in the panel but holds no live button. The action loses its
            // touch binding, and later calls skip it at the check for 0.
            if (!button) {
                action.touchButtonPanelIndex = 0;
                continue;
            }
            const bool disabledAtStart = isInTouchButtonToDisableList(Ref<SceneObject>(&button->object()));
            // Equality here means that the state is wrong: the button is active but should start
            // disabled, or inactive but should start enabled. In the other two cases nothing is
            // called.
            if (button->object().active() == disabledAtStart) button->object().setActive(!disabledAtStart);
        }
    }
}

// These counts are copies of the list sizes, so they go stale when the tables change. Both ways of
// loading a table call this last, after the lists have settled.
void inputManager::cacheCounts() {
    numberOfMultiAxes = multiAxesList.count();
    multiAxesIndexList.clear();
    // One entry per group, in the order of the table, holding the number of its actions.
    for (const multiAxes& group : multiAxesList) multiAxesIndexList.add(group.axes.count());
    numberOfTouchControls = touchButtonList.count();
}

// Pages and rows are matched by position: page 2, row 5 shows action 5 of group 2. Positions that
// exist in the menu but not in the table are passed over.
void inputManager::showLoadedKeysInMenu() {
    for (int page = 0; page < multiAxesEditButtonInputList.count(); ++page) {
        const multiAxesEditButtonInput& edit = multiAxesEditButtonInputList[page];
        if (!edit.multiAxesEditPanelActive || !multiAxesList.hasIndex(page)) continue;
        for (int row = 0; row < edit.buttonsList.count(); ++row) {
            const Ref<editButtonInput>& button = edit.buttonsList[row];
            if (button && button->editButtonInputActive && multiAxesList[page].axes.hasIndex(row))
                button->setKeyText(multiAxesList[page].axes[row].keyButton);
        }
    }
}

// Takes the texts shown in the rebind menu back into the table and then stores it. The rows are
// the source here, so a captured key reaches an action only through this call. Outside of play it
// does nothing.
void inputManager::saveButtonsInput() {
    if (!VLM_Utils::isApplicationPlaying()) return;
    for (const multiAxesEditButtonInput& edit : multiAxesEditButtonInputList) {
        if (!edit.multiAxesEditPanelActive) continue;
        for (const Ref<editButtonInput>& button : edit.buttonsList) {
            if (!button || !button->editButtonInputActive) continue;
            const std::string text = button->keyText();
            // A row that names no key, or stands for no action, changes nothing.
            const bool standsForAction = multiAxesList.hasIndex(button->multiAxesIndex) &&
                                         multiAxesList[button->multiAxesIndex].axes.hasIndex(button->axesIndex);
            if (text.empty() || !standsForAction) continue;
            // The shown texts belong to the device in use, so only that side is changed. The
            // binding for the other device stays as it was, both in the row and in the table.
            if (!usingGamepad) {
                button->keyboardActionKey = text;
                changeKeyValue(text, button->multiAxesIndex, button->axesIndex);
            } else {
                button->gamepadActionKey = text;
                changeGamepadKeyValue(text, button->multiAxesIndex, button->axesIndex);
            }
        }
    }
    if (storeBindings()) Log::debug("Input Saved in {}", saveFileName);
}

// A text that names no key leaves the action untouched, as do indices outside the table.
void inputManager::changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    Log::debug("{} {}", action.Name, keyButton);
    const std::optional<Key> key = keyFromName(keyButton);
    if (!key) return;
    action.key = *key;
    // The text is written back from the key that was found, so the table holds the name that
    // `keyName` gives, even if the text passed in was spelled differently.
    action.keyButton = keyName(*key);
}

// The pad counterpart of `changeKeyValue`. It sets only the pad button and leaves the key and its
// text alone, and an unknown name changes nothing.
void inputManager::changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    Log::debug("{} {}", action.Name, keyButton);
    if (const std::optional<joystickButtons> button = joystickButtonFromName(keyButton))
        action.joystickButton = *button;
}

void inputManager::saveButtonsInputFromInspector(const std::string& fileNameToUse) {
    if (writeBindings(fileNameToUse)) Log::debug("Current Input Saved in {}", fileNameToUse);
}

// Replaces the table with the contents of the file, including groups, actions and touch bindings.
// A missing or refused file leaves the current table in place.
void inputManager::loadButtonsInputFromInspector(const std::string& fileNameToUse) {
    if (!Files::exists(bindingsPath(fileNameToUse))) {
        Log::debug(
            "File located in {} doesn't exist, make sure the file is created previously to load it in the editor",
            fileNameToUse);
        return;
    }
    List<multiAxes> stored;
    if (!readBindings(fileNameToUse, stored)) return;
    replaceTable(std::move(stored));
    // The loaded table has its own touch bindings and counts: the checks hold their indices against these.
    resolveTouchBindings();
    cacheCounts();
    Log::debug("Input File Loaded from {}", fileNameToUse);
}

// The settings are fetched first because the file name is built from them. The other three
// functions for the default and the save file follow the same order.
void inputManager::setCurrentInputToDefault() {
    getGameManagerSettings();
    loadButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::loadButtonsInspectorFromSaveFile() {
    getGameManagerSettings();
    loadButtonsInputFromInspector(saveFileName);
}

void inputManager::saveCurrentInputAsDefault() {
    getGameManagerSettings();
    saveButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::saveButtonsInputToSaveFile() {
    getGameManagerSettings();
    saveButtonsInputFromInspector(saveFileName);
}

// The rebind menu.

void inputManager::getCurrentAxesListFromInspector() {
    // An empty page list means that the menu has not been built. It is then built with one page
    // per group, so that page and group indices agree.
    if (multiAxesEditButtonInputList.empty()) {
        createRebindInputMenuWithCurrentAxes = true;
        instantiateRebindMenusAndActionsPanels(false);
    }
    // The menu is switched on while its rows are filled and off again at the end, so it is hidden
    // after this call whatever state it was in before.
    if (editInputMenu) editInputMenu->setActive(true);
    if (editInputPanelPrefab) editInputPanelPrefab->setActive(false);

    for (int groupIndex = 0; groupIndex < multiAxesList.count(); ++groupIndex) {
        multiAxes& group = multiAxesList[groupIndex];
        // An inactive group is skipped as a whole: neither its key texts nor its page are brought
        // up to date.
        if (!group.currentlyActive) continue;
        // The table's key texts always match the keys, with or without a page to show them.
        for (Axes& action : group.axes) action.keyButton = keyName(action.key);
        // There may be fewer pages than groups when a fixed number was asked for. The groups
        // beyond the last page have their texts updated but are not shown.
        if (!multiAxesEditButtonInputList.hasIndex(groupIndex)) continue;
        multiAxesEditButtonInput& page = multiAxesEditButtonInputList[groupIndex];
        page.multiAxesEditPanelActive = group.multiAxesEditPanelActive;
        if (page.multiAxesEditPanel) {
            page.multiAxesEditPanel->setName(group.axesName);
            page.multiAxesEditPanel->setActive(group.multiAxesEditPanelActive);
        }
        for (int actionIndex = 0; actionIndex < group.axes.count(); ++actionIndex) {
            const Axes& action = group.axes[actionIndex];
            if (!action.actionEnabled || !page.buttonsList.hasIndex(actionIndex) || !page.buttonsList[actionIndex])
                continue;
            editButtonInput& row = *page.buttonsList[actionIndex];
            row.object().setName(action.Name);
            // This mark makes the row count elsewhere. Saving, showing key names and restoring
            // defaults pass over rows without it, which is how spare rows and rows of disabled
            // actions stay out.
            row.editButtonInputActive = true;
            if (row.actionNameText) row.actionNameText->text = action.Name;
            row.setKeyText(action.keyButton);
            row.keyboardActionKey = action.keyButton;
            if (action.joystickButton != joystickButtons::None)
                row.gamepadActionKey = joystickButtonName(action.joystickButton);
            // These two indices are the row's only link back to the table. Saving, the duplicate
            // check and the search for the authored key all rely on them, so they must be set
            // again when groups or actions change places.
            row.multiAxesIndex = groupIndex;
            row.axesIndex = actionIndex;
            // An action can be hidden from the menu and still have a linked, active row. Its row
            // object is then left inactive, but it is filled and saved like the others.
            if (action.showActionInRebindPanel) row.object().setActive(true);
        }
    }
    if (editInputMenu) editInputMenu->setActive(false);
}

void inputManager::instantiateRebindMenusAndActionsPanels(bool updateComponentActive) {
    // Old pages go first, so that building twice does not leave a second set in the menu.
    destroyRebindMenusAndActionsPanels();
    const int pageCount = createRebindInputMenuWithCurrentAxes ? multiAxesList.count() : rebindInputMenuPanelsAmount;
    if (pageCount == 0) {
        Log::warning("WARNING: Make sure to configure an amount of panels or use the current multi axes list amount");
        return;
    }
    if (!editInputPanelPrefab) return;
    const Ref<editInputPanelInfo> templateInfo = editInputPanelPrefab->getComponent<editInputPanelInfo>();
    const Ref<Transform> parent = editInputPanelPrefab->transform().parent();
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        const Ref<SceneObject> pageObject =
            instantiate(editInputPanelPrefab, {parent, editInputPanelPrefab->transform().position(), Quat()});
        pageObject->transform().setLocalScale(Vec3(1, 1, 1));
        pageObject->setName(fmt::format("Input Panel {}", pageIndex + 1));
        pageObject->setActive(true);

        multiAxesEditButtonInput page{.multiAxesEditPanel = pageObject};
        const Ref<editInputPanelInfo> info = pageObject->getComponent<editInputPanelInfo>();
        // A page has a row for every action of its group, also when a fixed count is asked for that is smaller.
        const int actionCount = multiAxesList.hasIndex(pageIndex) ? multiAxesList[pageIndex].axes.count() : 0;
        // With a fixed count the larger number wins: 8 rows asked for and 11 actions give 11 rows,
        // while 8 asked for and 3 actions give 8, of which 5 stand for no action.
        const int rowCount = createRebindInputMenuWithCurrentAxes
                                 ? actionCount
                                 : std::max(rebindInputMenuActionsPerPanelAmount, actionCount);
        if (info && info->editButtonInputPrefab) {
            for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
                const Ref<SceneObject> rowObject = instantiate(info->editButtonInputPrefab, {info->buttonsParent});
                // Rows start hidden. `getCurrentAxesListFromInspector` switches on those that
                // stand for an action to be shown.
                rowObject->setActive(false);
                rowObject->setName(fmt::format("Input Button {}", rowIndex + 1));
                rowObject->transform().setLocalScale(Vec3(1, 1, 1));
                Ref<editButtonInput> row = rowObject->getComponent<editButtonInput>();
                if (row) row->editButtonGameObject = rowObject;
                // The entry is added even when the object has no such component. A null entry
                // keeps the later rows at the position of their actions, so users of the list have
                // to check for null.
                page.buttonsList.add(row);
            }
            // The template is hidden only after the copies have been made from it, so that it does
            // not show up as a row of its own.
            info->editButtonInputPrefab->setActive(false);
        }
        pageObject->setActive(false);
        if (info && info->bottomGameObject) {
            info->bottomGameObject->transform().setSiblingIndex(rowCount + 1);
            info->bottomGameObject->setActive(false);
        }
        multiAxesEditButtonInputList.add(std::move(page));
    }
    (void)templateInfo;
    // The flag decides only whether this message is written. The pages are built the same way in
    // both cases.
    if (updateComponentActive) Log::debug("Rebind Input Panels and actions buttons created in editor");
}

// Clearing the list matters as much as destroying the objects: an empty list makes
// `getCurrentAxesListFromInspector` build the pages again.
void inputManager::destroyRebindMenusAndActionsPanels() {
    for (const multiAxesEditButtonInput& page : multiAxesEditButtonInputList)
        if (page.multiAxesEditPanel) destroyNow(page.multiAxesEditPanel);
    multiAxesEditButtonInputList.clear();
}

void inputManager::openInputMenu() {
    if (!showActionKeysOnMenu) return;
    // Starting one before the first page lets `setNextInputPanel` step to page 0 and, if that page
    // is hidden, go on to the first one shown.
    currentInputPanelListIndex = -1;
    setNextInputPanel();
    setKeyNamesInActionsList();
}

// Moves on by one page with wrap-around and passes over hidden pages. With three groups the order
// is 0, 1, 2, 0. An empty table leaves the index alone.
void inputManager::setNextInputPanel() {
    const int last = multiAxesList.count() - 1;
    if (last < 0) return;
    const auto step = [&] {
        currentInputPanelListIndex = currentInputPanelListIndex >= last ? 0 : currentInputPanelListIndex + 1;
    };
    step();
    // The limit on skipped pages ends the loop when all pages are hidden, as the wrap-around would
    // otherwise turn forever. An index without a page ends it too.
    for (int skipped = 0;
         skipped < mostPagesSkipped && multiAxesEditButtonInputList.hasIndex(currentInputPanelListIndex) &&
         !multiAxesEditButtonInputList[currentInputPanelListIndex].multiAxesEditPanelActive;
         ++skipped)
        step();
    updateCurrentInputPanel(currentInputPanelListIndex);
}

void inputManager::setPreviousInputPanel() {
    const int last = multiAxesList.count() - 1;
    if (last < 0) return;
    const auto step = [&] {
        // Anything at or below 0 goes to the last group, so this also works from the starting
        // value of -1.
        currentInputPanelListIndex = currentInputPanelListIndex <= 0 ? last : currentInputPanelListIndex - 1;
    };
    step();
    for (int skipped = 0;
         skipped < mostPagesSkipped && multiAxesEditButtonInputList.hasIndex(currentInputPanelListIndex) &&
         !multiAxesEditButtonInputList[currentInputPanelListIndex].multiAxesEditPanelActive;
         ++skipped)
        step();
    updateCurrentInputPanel(currentInputPanelListIndex);
}

// Shows one page and hides the others in a single pass. An index without a page hides them all and
// leaves the title and the scroll position alone.
void inputManager::updateCurrentInputPanel(int index) {
    for (int page = 0; page < multiAxesEditButtonInputList.count(); ++page) {
        const Ref<SceneObject>& panel = multiAxesEditButtonInputList[page].multiAxesEditPanel;
        if (panel) panel->setActive(page == index);
    }
    if (!multiAxesEditButtonInputList.hasIndex(index)) return;
    const Ref<SceneObject>& panel = multiAxesEditButtonInputList[index].multiAxesEditPanel;
    if (currentInputPanelListText && panel) currentInputPanelListText->text = panel->name();
    if (!editInputMenu) return;
    // The search includes inactive objects, so the scroll view is found even while the menu is
    // hidden. The horizontal position is kept, and the vertical one is set to 1 on each change of
    // page.
    if (const Ref<ScrollView> scroll = editInputMenu->getComponentInChildren<ScrollView>(Inactive::Include))
        scroll->setPosition({scroll->position().x, 1});
}

// Each row remembers a name for the keyboard and one for the pad, so a change of device needs only
// this call and no look into the table.
void inputManager::setKeyNamesInActionsList() {
    for (const multiAxesEditButtonInput& page : multiAxesEditButtonInputList)
        for (const Ref<editButtonInput>& row : page.buttonsList)
            if (row && row->editButtonInputActive)
                row->setKeyText(usingGamepad ? row->gamepadActionKey : row->keyboardActionKey);
}

void inputManager::reloadInputMenu() {
    updateCurrentInputPanel(currentInputPanelListIndex);
    setKeyNamesInActionsList();
}

// A second request is ignored while a capture is running, so the row being edited cannot change
// under it.
void inputManager::startEditingInput(Ref<SceneObject> button) {
    if (editingInput || !button) return;
    start(beginCaptureNextFrame(button));
}

Routine inputManager::beginCaptureNextFrame(Ref<SceneObject> button) {
    // The capture opens one frame later, so that input pressed in the frame of this request is not
    // taken as the new binding.
    co_await nextFrame();
    // The row may have been destroyed during the wait, so the reference is tested again here.
    if (!button) co_return;
    const Ref<editButtonInput> row = button->getComponent<editButtonInput>();
    if (!row) co_return;
    currentEditButtonInputToRebind = row;
    // The old text must be read before the placeholder overwrites it, because `cancelEditingInput`
    // puts it back from here.
    currentEditButtonInputPreviouseValue = row->keyText();
    row->setKeyText(std::string(capturingText));
    editingInput = true;
    newKeyAssigned = false;
    showRebindNote("");
}

void inputManager::showRebindNote(const std::string& text) {
    if (!rebindNoteText) return;
    rebindNoteText->text = text;
    // An empty text hides the note, so showing and clearing go through the same call.
    rebindNoteText->object().setActive(!text.empty());
}

// Ends a capture and puts the old text back. It also works after a key has been taken but not yet
// saved, because a successful capture keeps its reference to the row. The table needs no repair,
// since a capture writes only to the row.
void inputManager::cancelEditingInput() {
    editingInput = false;
    newKeyAssigned = false;
    showRebindNote("");
    if (!currentEditButtonInputToRebind) return;
    currentEditButtonInputToRebind->setKeyText(currentEditButtonInputPreviouseValue);
    currentEditButtonInputToRebind = nullptr;
}

// Saves once per captured key: the flag is set by the two capture functions and cleared here, so
// further calls do nothing until the next capture.
void inputManager::checkIfSaveInputAfterRebind() {
    if (!newKeyAssigned) return;
    saveButtonsInput();
    newKeyAssigned = false;
}

void inputManager::restoreDefaultKeys() {
    // A capture still running, or a key taken but not saved, is dropped first. This clears the
    // flag, so no later save is triggered for it.
    if (editingInput || newKeyAssigned) cancelEditingInput();
    // Only keys and pad buttons go back to the authored values, matched by name, because
    // `applyStoredBindings` changes nothing else.
    applyStoredBindings(authoredBindings);
    for (const multiAxesEditButtonInput& page : multiAxesEditButtonInputList) {
        for (const Ref<editButtonInput>& row : page.buttonsList) {
            if (!row || !row->editButtonInputActive || !multiAxesList.hasIndex(row->multiAxesIndex) ||
                !multiAxesList[row->multiAxesIndex].axes.hasIndex(row->axesIndex))
                continue;
            const Axes& action = multiAxesList[row->multiAxesIndex].axes[row->axesIndex];
            row->keyboardActionKey = action.keyButton;
            // An action without a pad button gets an empty name, and `saveButtonsInput` passes
            // over empty texts.
            row->gamepadActionKey =
                action.joystickButton == joystickButtons::None ? "" : joystickButtonName(action.joystickButton);
        }
    }
    setKeyNamesInActionsList();
    if (storeBindings()) Log::debug("Input Saved in {}", saveFileName);
}

// Finds the key an action had in the authored table. The row's indices lead to the names in the
// current table, and the names lead to the authored entry, so the two tables need not have the
// same order. Empty means that the row has no action or the action was not authored.
std::optional<Key> inputManager::authoredKey(const editButtonInput& row) const {
    if (!multiAxesList.hasIndex(row.multiAxesIndex) || !multiAxesList[row.multiAxesIndex].axes.hasIndex(row.axesIndex))
        return std::nullopt;
    const multiAxes& group = multiAxesList[row.multiAxesIndex];
    const multiAxes* authoredGroup = findGroup(authoredBindings, group.axesName);
    if (!authoredGroup) return std::nullopt;
    const Axes* authored = findAction(*authoredGroup, group.axes[row.axesIndex].Name);
    if (!authored) return std::nullopt;
    return authored->key;
}

// Runs one look at the input for the row being edited. If nothing usable was pressed,
// `editingInput` stays true and the next call tries again.
void inputManager::captureKey() {
    if (!currentEditButtonInputToRebind) return;
    if (usingGamepad)
        captureGamepadButton();
    else
        captureKeyboardKey();
    // Why an earlier key was refused says nothing once a key or a button has been taken.
    if (!editingInput) showRebindNote("");
}

void inputManager::captureGamepadButton() {
    // The first pad's buttons, which the engine names as key names would be named, stand beside the keys.
    std::string lastName;
    bool anyOtherThanDigitRow = false;
    for (const Key key : validKeyCodes) {
        if (!Input::wasPressed(key)) continue;
        lastName = keyName(key);
        // A digit-row key pressed by itself is no candidate. Its name contains a digit that the
        // number search below would take for the number of a pad button.
        if (lastName.find(digitRowKeyMark) == std::string::npos) anyOtherThanDigitRow = true;
    }
    for (int button = 0; button < static_cast<int>(joystickButtons::LeftDPadX); ++button) {
        const std::string name = fmt::format("joystick 1 button {}", button);
        // These buttons are asked for by name instead of by key. If several are down, the highest
        // number remains as the last name.
        if (!Input::wasPressed(std::string_view(name))) continue;
        lastName = name;
        anyOtherThanDigitRow = true;
    }

    std::string candidate;
    const float dPadY = Input::axis("DPad Y1");
    const float dPadX = Input::axis("DPad X1");
    // The D-pad and the triggers come as axes and have priority over the buttons found above. The
    // vertical direction is tested before the horizontal, and the right trigger before the left.
    // The texts are numbers of `joystickButtons`, which the code below turns into the enum.
    if (dPadY < 0)
        candidate = "12";
    else if (dPadY > 0)
        candidate = "13";
    else if (dPadX < 0)
        candidate = "10";
    else if (dPadX > 0)
        candidate = "11";
    else if (Input::axis("Right Trigger 1") != 0)
        candidate = "15";
    else if (Input::axis("Left Trigger 1") != 0)
        candidate = "14";
    else if (anyOtherThanDigitRow)
        candidate = lastName;
    else
        return;

    // Compiled once and kept, since this code can be reached on each look at the input.
    static const std::regex nonDigits("\\D+");
    std::optional<int> number;
    // The index -1 asks for the pieces between the matches, which are the runs of digits.
    // "joystick 1 button 7" gives an empty piece, then "1", then "7", and the last one stays as
    // the button. A bare "12" comes through whole.
    for (std::sregex_token_iterator piece(candidate.begin(), candidate.end(), nonDigits, -1), end; piece != end;
         ++piece) {
        const std::string text = *piece;
        // Nine digits are at most 999999999, which fits in an int, so `std::stoi` cannot go out of
        // range. Empty pieces are skipped because it would throw on them.
        if (text.empty() || text.size() > 9) continue;
        Log::debug("{} {}", text, text.size());
        number = std::stoi(text);
    }
    // A name without digits gives no button number. The capture stays open and waits for other
    // input.
    if (!number) return;
    const std::string name = joystickButtonName(static_cast<joystickButtons>(*number));
    currentEditButtonInputToRebind->setKeyText(name);
    if (showPressedKeyWhenEditingInput) Log::debug("{}", name);
    editingInput = false;
    // Only the row's text has changed so far. `checkIfSaveInputAfterRebind` sees this flag and
    // carries the text into the table and the file.
    newKeyAssigned = true;
}

void inputManager::captureKeyboardKey() {
    const editButtonInput& row = *currentEditButtonInputToRebind;
    const bool groupKnown =
        multiAxesList.hasIndex(row.multiAxesIndex) && multiAxesList[row.multiAxesIndex].axes.hasIndex(row.axesIndex);
    // Empty when the row stands for no action. In the duplicate check below an action with any
    // name then counts as another one.
    const std::string editedName = groupKnown ? multiAxesList[row.multiAxesIndex].axes[row.axesIndex].Name : "";
    const std::optional<Key> ownDefault = authoredKey(row);
    for (const Key key : validKeyCodes) {
        if (!Input::wasPressed(key)) continue;
        // Escape closes the menu, so it is never a key of an action: it ends the capture and keeps the old key.
        if (key == Key::Escape) {
            cancelEditingInput();
            return;
        }
        const std::string name = keyName(key);
        if (showPressedKeyWhenEditingInput) Log::debug("{}", name);
        if (checkInputKeyDuplicatedOnRebindAction) {
            const Axes* taken = nullptr;
            for (int groupIndex = 0; groupIndex < multiAxesList.count() && !taken; ++groupIndex) {
                // With this option a key may be used in several groups, and only the group of the
                // edited row is searched.
                if (checkInputKeyDuplicatedOnlyOnSameInputCategory && groupIndex != row.multiAxesIndex) continue;
                // The comparison uses the key texts, which is why the table keeps them in step
                // with the keys. The edited action is told apart by its name, so pressing the key
                // it already has is no conflict.
                taken = multiAxesList[groupIndex].axes.find(
                    [&](const Axes& action) { return action.keyButton == name && action.Name != editedName; });
            }
            // The action's own authored key is always taken back, so that a way back is never barred; the authored
            // table may give it to another action of the group as well.
            if (taken && key != ownDefault) {
                // If Fire is being edited and Jump has E, pressing E gives "Key E already assigned
                // on the action Jump", unless E is the authored key of Fire. An empty `ownDefault`
                // equals no key, so the refusal then stands.
                const std::string refusal = fmt::format("Key {} already assigned on the action {}", name, taken->Name);
                Log::debug("{}", refusal);
                showRebindNote(refusal);
                // A refusal does not end the capture. Another key pressed in the same frame is
                // still looked at; otherwise the row keeps waiting with the note shown.
                continue;
            }
            if (!taken && checkInputKeyDuplicatedOnlyOnSameInputCategory && groupKnown)
                Log::debug("No key {} assigned to other action on the category {}.\nNew key assigned to action {}",
                           name, multiAxesList[row.multiAxesIndex].axesName, editedName);
        }
        currentEditButtonInputToRebind->setKeyText(name);
        editingInput = false;
        newKeyAssigned = true;
        // The first acceptable key in the order of `validKeyCodes` wins, even if several were
        // pressed in the same frame.
        return;
    }
}

// Editing the table while authoring.

void inputManager::addNewAxesList() {
    multiAxesList.add({.axesName = "New Axes List"});
    updateComponent();
}

void inputManager::addNewAxe(int axeListIndex) {
    if (!multiAxesList.hasIndex(axeListIndex)) return;
    multiAxesList[axeListIndex].axes.add({.Name = "New Action", .joystickButton = joystickButtons::None});
    updateComponent();
}

void inputManager::removeAxesList(int multiAxesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex)) return;
    // Copied before the removal, because the message below still needs the name when the group is
    // gone.
    const std::string name = multiAxesList[multiAxesIndex].axesName;
    // Later groups move down by one, so a group index held elsewhere then points at the next
    // group. The message asks for the lists that depend on this to be updated.
    multiAxesList.removeAt(multiAxesIndex);
    Log::debug(
        "IMPORTANT: Multi Axes List {} has been removed.\n Make sure to update the axes list in the Player Input "
        "Manager inspector of the main player",
        upperCased(name));
    updateComponent();
}

void inputManager::removeAxesElement(int multiAxesIndex, int axesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    multiAxesList[multiAxesIndex].axes.removeAt(axesIndex);
    Log::debug(
        "IMPORTANT: Axes elements in the group of actions called {} has changed.\n Make sure to update the axes "
        "list in the Player Input Manager inspector of the main player",
        multiAxesList[multiAxesIndex].axesName);
    updateComponent();
}

// Gives the position of the first group with exactly this name, or a negative number if there is
// none.
int inputManager::getAxesListIndexByName(const std::string& axesName) const {
    return multiAxesList.indexWhere([&](const multiAxes& group) { return group.axesName == axesName; });
}

// The touch tables.

void inputManager::getTouchButtonListString() {
    // The buttons have to be gathered first, since the two steps after it read the lists filled
    // here: one makes the names to show, the other corrects the indices of the actions.
    getTouchButtonList();
    updateTouchButtonListString();
    updateTouchButtonList();
    Log::debug("Touch panels and buttons stored properly");
}

void inputManager::getTouchButtonList() {
    if (!charactersManager) charactersManager = findComponent<playerCharactersManager>();
    checkPlayerList();
    // Both lists are emptied before the player is checked, so without a player they end up empty
    // instead of keeping old buttons.
    touchButtonList.clear();
    touchButtonsInfoList.clear();
    if (playerInputManagerList.empty() || !playerInputManagerList[0]) return;
    playerInputManager& player = *playerInputManagerList[0];
    player.setTouchPanelActiveState(true);
    for (const auto& panel : player.getTouchPanelsList()) {
        touchButtonsInfo info{.Name = panel.Name};
        if (panel.touchPanel)
            for (const Ref<touchButtonListener>& button :
                 panel.touchPanel->getComponentsInChildren<touchButtonListener>(Inactive::Include)) {
                button->setButtonIconComponent();
                // Each button goes into its panel's list and into the flat list in the same order.
                // `resolveTouchBindings` depends on this when it adds up panel sizes to find a
                // flat index.
                info.touchButtonList.add(button);
                touchButtonList.add(button);
            }
        // A panel without an object still gets an entry, with no buttons, so the positions here
        // match those in the player's own list.
        touchButtonsInfoList.add(std::move(info));
    }
    if (!usingTouchControls) player.setTouchPanelActiveState(false);
    if (pauseManager) pauseManager->updateTouchButtonsComponents();
}

void inputManager::updateTouchButtonListString() {
    // The first entry stands for no panel, which shifts the real panels to 1 and up. This matches
    // `touchButtonPanelIndex`, where 0 means no touch binding. The list of button names gets an
    // empty first entry for the same reason.
    touchButtonListString = {"None"};
    touchButtonsStringInfoList = {{}};
    for (const touchButtonsInfo& panel : touchButtonsInfoList) {
        touchButtonListString.add(panel.Name);
        touchButtonsStringInfo names{.Name = panel.Name};
        // A missing button gives an empty name instead of being left out, so the names keep the
        // positions of the buttons.
        for (const auto& button : panel.touchButtonList)
            names.touchButtonListString.add(button ? button->object().name() : "");
        touchButtonsStringInfoList.add(std::move(names));
    }
}

// Finds each action's touch binding again by its stored names and corrects the indices. If a panel
// moves from second to first place, the panel index of its actions goes from 2 to 1. Actions with
// a panel index of 0 are left alone.
void inputManager::updateTouchButtonList() {
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            if (action.touchButtonPanelIndex <= 0) continue;
            const std::string panelName = action.touchButtonPanel.value_or("");
            const std::string buttonName = action.touchButtonName.value_or("");
            const int panel = getTouchPanelIndexByName(panelName);
            const int button = panel < 0 ? -1 : getTouchButtonIndexByName(panelName, buttonName);
            if (panel < 0)
                Log::warning(
                    "WARNING: Touch Panel called {} hasn't been found, make sure to configure an action with "
                    "that name in the main input manager",
                    upperCased(panelName));
            else if (button < 0)
                Log::warning(
                    "WARNING: Touch Button called {} hasn't been found, make sure to configure an action with "
                    "that name in the main input manager",
                    upperCased(buttonName));
            if (panel < 0 || button < 0) {
                // A binding whose panel or button is gone is cleared completely, so it cannot end
                // up pointing at whatever has taken that place.
                action.touchButtonPanelIndex = action.touchButtonIndex = 0;
                continue;
            }
            if (action.touchButtonPanelIndex != panel + 1 || action.touchButtonIndex != button)
                Log::debug("{} touch button updated to {} {}", action.Name, panelName, buttonName);
            // The search counts from 0 and the panel index from 1, hence the added one. The button
            // index needs no shift.
            action.touchButtonPanelIndex = panel + 1;
            action.touchButtonIndex = button;
        }
    }
}

void inputManager::removeTouchPanel(int touchPanelIndex) {
    if (!touchButtonsInfoList.hasIndex(touchPanelIndex)) return;
    touchButtonsInfoList.removeAt(touchPanelIndex);
    // Actions of the removed panel lose their touch binding here, and those of the panels after it
    // move down by one, because the names are looked up again.
    updateTouchButtonList();
    updateTouchButtonListString();
}

void inputManager::removeTouchButton(int touchPanelIndex, int touchButtonIndex) {
    if (!touchButtonsInfoList.hasIndex(touchPanelIndex)) return;
    auto& buttons = touchButtonsInfoList[touchPanelIndex].touchButtonList;
    if (!buttons.hasIndex(touchButtonIndex)) return;
    buttons.removeAt(touchButtonIndex);
    updateTouchButtonList();
    updateTouchButtonListString();
}

int inputManager::getTouchPanelIndexByName(const std::string& touchPanelName) const {
    return touchButtonsInfoList.indexWhere([&](const touchButtonsInfo& panel) { return panel.Name == touchPanelName; });
}

// Searches only within the named panel, so two panels may have buttons of the same name. A missing
// panel or button gives a negative number, and an entry without a live button never matches.
int inputManager::getTouchButtonIndexByName(const std::string& touchPanelName,
                                            const std::string& touchButtonName) const {
    const int panel = getTouchPanelIndexByName(touchPanelName);
    if (panel < 0) return -1;
    return touchButtonsInfoList[panel].touchButtonList.indexWhere(
        [&](const Ref<touchButtonListener>& button) { return button && button->object().name() == touchButtonName; });
}

bool inputManager::isInTouchButtonToDisableList(Ref<SceneObject> object) const {
    return buttonsDisabledAtStart.contains(object);
}

void inputManager::selectMainTouchButtonPanelOnEditor() {
    if (!playerInputManagerList.empty() && playerInputManagerList[0])
        VLM_Utils::setActiveGameObjectInEditor(playerInputManagerList[0]->touchPanel);
}

// The report.

void inputManager::showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick) {
    showActionReport(showOnlyKeys, showOnlyJoystick, false, false);
}

void inputManager::showCurrentInputActionListByKeyFilter() {
    showActionReport(false, false, true, false);
}

void inputManager::showCurrentInputActionListByJoystickFilter() {
    showActionReport(false, false, false, true);
}

// Builds the text report for all variants. The two show flags choose what a line says, and the two
// filter flags choose which actions appear. Each call starts from an empty list.
void inputManager::showActionReport(bool showOnlyKeys, bool showOnlyJoystick, bool filterKeys, bool filterJoystick) {
    keyFilterActive = filterKeys;
    joystickFilterActive = filterJoystick;
    currentInputActionList.clear();
    currentInputActionList.add(fmt::format("Number of groups of actions: {}", multiAxesList.count()));
    int total = 0;
    for (const multiAxes& group : multiAxesList) {
        List<std::string> lines;
        for (const Axes& action : group.axes) {
            // Compares with the key chosen in `actionKeyToFilter`. With both filters set an action
            // would have to pass both tests.
            if (filterKeys && action.key != actionKeyToFilter) continue;
            if (filterJoystick && action.joystickButton != joystickButtonToFilter) continue;
            const std::string key = keyName(action.key);
            const std::string pad = joystickButtonName(action.joystickButton);
            // The cases are tested in order, so `showOnlyKeys` wins over `showOnlyJoystick`. A
            // filtered report gives just the action names, since the key or button is already
            // known. The full form reads "Jump  ------>  E  ------>  " followed by the name of the
            // pad button.
            const std::string shown = showOnlyKeys       ? key
                                      : showOnlyJoystick ? pad
                                      : filterKeys || filterJoystick
                                          ? action.Name
                                          : action.Name + "  ------>  " + key + "  ------>  " + pad;
            lines.add("     -" + shown);
        }
        // Groups without a hit are left out only when filtering. In the full report a group with
        // no actions still shows its name.
        if ((filterKeys || filterJoystick) && lines.empty()) continue;
        currentInputActionList.add(upperCased(group.axesName));
        for (std::string& line : lines) currentInputActionList.add(std::move(line));
        // Counting after the move is valid: the strings were moved out one by one, but the list
        // still has as many entries as before.
        total += lines.count();
    }
    currentInputActionList.add(fmt::format(
        "{} {}", filterKeys || filterJoystick ? "Number of actions found:" : "Total number of actions:", total));
}

void inputManager::clearInputActionListText() {
    currentInputActionList.clear();
}

}  // namespace Velmora
