#include "framework/Others/ConsoleMode/consoleMode.h"

#include <algorithm>
#include <cctype>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/Health/health.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr std::string_view consoleMenuName = "Console Mode";
constexpr std::string_view objectMissingReply = "That object doesn't exist";
constexpr std::string_view registryMissingWarning =
    "WARNING: No prefabs manager component has been found in the scene, make sure this elements has been adde to the "
    "level";
constexpr std::string_view noRegistryReply = "There is no prefabs manager in the scene";
constexpr float keyStepSeconds = 0.00001f;  ///< In practice one frame.
constexpr float scrollSettleSeconds = 0.01f;

std::string lowerCased(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string upperCased(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string withoutEvery(std::string text, std::string_view part) {
    if (part.empty()) return text;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

/// Only the number that ends the line, as it was typed ("07" too): a name may hold the same digits as the count.
std::string withoutTrailingNumber(std::string text) {
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

/// The pieces between runs of characters that are not digits, empty ones included.
List<std::string> digitRuns(std::string_view text) {
    List<std::string> pieces{std::string()};
    bool inGap = false;
    for (const char character : text) {
        if (std::isdigit(static_cast<unsigned char>(character))) {
            if (inGap) pieces.add({});
            inGap = false;
            pieces.back() += character;
        } else {
            inGap = true;
        }
    }
    if (inGap) pieces.add({});
    return pieces;
}

/// What the pieces of a line read as numbers: whether any does, and the value of the last piece (0 unless it is one).
struct NumbersInLine {
    bool anyNumber = false;
    int lastValue = 0;
};

NumbersInLine readNumbers(std::string_view text, bool showDebugPrint) {
    NumbersInLine found;
    for (const std::string& piece : digitRuns(text)) {
        const std::optional<int> value = parseInt(piece);
        if (value && showDebugPrint) Log::debug("{}", *value);
        found.anyNumber |= value.has_value();
        found.lastValue = value.value_or(0);
    }
    return found;
}

bool takesParameters(const commandInfo& command) {
    return command.containsAmount || command.containsBool || command.containsName;
}

}  // namespace

void consoleMode::onStart() {
    if (consoleWindow && consoleWindow->active()) consoleWindow->setActive(false);
}

// Opening and closing

void consoleMode::inputActivateConsoleMode() {
    if (!consoleModeEnabled || pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    openOrCloseConsoleMode(!consoleOpened);
}

void consoleMode::openOrCloseConsoleMode(bool state) {
    if (state == consoleOpened) return;

    consoleOpened = state;
    keyRoutine.stop();
    if (consoleOpened) {
        if (!input) input = findComponent<inputManager>();
        keyRoutine = start(readKeys());
    }

    consoleWindow->setActive(consoleOpened);
    pauseManager->showOrHideCursor(consoleOpened);
    pauseManager->changeCursorState(!consoleOpened);
    // Stopping the controller lets its head bob go again, so the bob is paused after it.
    playerControllerManager->changeScriptState(!consoleOpened);
    pauseManager->setHeadBobPausedState(consoleOpened);
    pauseManager->openOrClosePlayerMenu(consoleOpened, nullptr, false);
    pauseManager->usingDevice = consoleOpened;
    mainGameManager->gamePaused = consoleOpened;
    playerInput->inputEnabled = !consoleOpened;
    canStartDeletingText = deletingText = false;
    pauseManager->setIngameMenuOpenedState(std::string(consoleMenuName), consoleOpened, true);
}

// The key routine

Routine consoleMode::readKeys() {
    // The key that opened the window went down in this frame: it must not close it again.
    bool openingFrame = true;
    while (true) {
        // Every key of the frame, in order: a quick typist puts two in one frame.
        for (const std::string& pressed : input->getKeysPressedInOrder(buttonType::getKeyDown, true)) {
            if (!openingFrame && closesConsole(pressed)) {
                openOrCloseConsoleMode(false);
                co_return;
            }
            checkKeyPressed(pressed);
            const std::string key = lowerCased(pressed);
            if (key == deleteKeyName || key == backSpaceKeyName) {
                deletingText = true;
                lastTimeDeletePressed = Time::now();
            }
        }
        for (const std::string& released : input->getKeysPressedInOrder(buttonType::getKeyUp, true))
            readKeyUp(released);
        if (deletingText) repeatDeletion();
        openingFrame = false;
        co_await seconds(keyStepSeconds);
    }
}

bool consoleMode::closesConsole(const std::string& keyName) const {
    // A key that the line editor types stays a key for typing, whatever action it is also bound to.
    if (allowedKeysList.contains(lowerCased(keyName))) return false;
    for (const inputManager::multiAxes& group : input->multiAxesList)
        for (const inputManager::Axes& action : group.axes)
            if (closingActionNames.contains(action.Name) && inputManager::keyName(action.key) == keyName) return true;
    return false;
}

void consoleMode::readKeyUp(const std::string& released) {
    const std::string key = lowerCased(released);
    // Shift flips the case when it goes down and again when it comes up, so a held shift types capitals.
    if (key == leftShiftKeyName) capsLockActivated = !capsLockActivated;
    if (key == deleteKeyName || key == backSpaceKeyName) stopDeletingText();
}

void consoleMode::repeatDeletion() {
    const float now = Time::now();
    if (!canStartDeletingText) {
        if (now > lastTimeDeletePressed + startDeletingTimeAmount) canStartDeletingText = true;
        return;
    }
    if (now <= lastTimeDeletingText + deletingTextRate) return;
    if (!currentTextWritten.empty()) currentTextWritten.pop_back();
    showLiveLine();
    lastTimeDeletingText = now;
}

void consoleMode::stopDeletingText() {
    canStartDeletingText = false;
    deletingText = false;
}

// Typing

void consoleMode::checkKeyPressed(const std::string& keyName) {
    originalKeyPressed = keyName;
    std::string key = lowerCased(keyName);
    if (!allowedKeysList.contains(key)) return;
    currentKeyPressed = key;

    if (contains(key, alphaKeyName)) originalKeyPressed = key = key.substr(key.size() - 1);

    if (key == upArrowKeyName || key == downArrowKeyName) {
        if (previousCommandList.empty()) {
            originalKeyPressed.clear();
        } else {
            if (arrowKeyPressed) {
                const int last = previousCommandList.count() - 1;
                previousCommandListIndex = key == upArrowKeyName ? std::max(previousCommandListIndex - 1, 0)
                                                                 : std::min(previousCommandListIndex + 1, last);
            }
            previousCommandListIndex = std::clamp(previousCommandListIndex, 0, previousCommandList.count() - 1);
            arrowKeyPressed = true;
            currentTextWritten.clear();
            originalKeyPressed = previousCommandList[previousCommandListIndex];
            if (showDebugPrint) Log::debug("index {}", previousCommandListIndex);
        }
    }

    if (key == tabKeyName) {
        if (!completeCommandName()) return;
    } else {
        resetAutocompleteParameters();
    }

    bool executeLine = false;
    if (key == spaceKeyName) {
        currentTextWritten += " ";
    } else if (key == deleteKeyName || key == backSpaceKeyName) {
        if (!currentTextWritten.empty()) currentTextWritten.pop_back();
    } else if (key == enterKeyName || key == returnKeyName) {
        executeLine = true;
    } else if (key == capslockKeyName || key == leftShiftKeyName) {
        capsLockActivated = !capsLockActivated;
        return;
    } else {
        currentTextWritten += capsLockActivated ? upperCased(originalKeyPressed) : lowerCased(originalKeyPressed);
    }
    showLiveLine();

    if (executeLine) {
        previousTextWritten = lowerCased(currentTextWritten);
        checkCurrentCommand(currentTextWritten);
        currentTextWritten.clear();
    }
    setScrollRectPosition(Vec3(0, lineSpacingAmount * static_cast<float>(numberOfLines), 0));
}

bool consoleMode::commandNameStartsWith(int commandIndex, const std::string& prefix) const {
    const std::string& name = commandInfoList[commandIndex].Name;
    return name.size() >= prefix.size() && lowerCased(name.substr(0, prefix.size())) == prefix;
}

bool consoleMode::completeCommandName() {
    if (currentTextWritten.empty()) return false;

    const std::string prefix =
        lowerCased(currentAutocompleteCommandFound.empty() ? currentTextWritten : currentAutocompleteCommandFound);
    if (showDebugPrint) Log::debug("{} {}", prefix, currentAutocompleteCommandIndex);
    int found = -1;
    for (int index = 0; index < commandInfoList.count() && found < 0; ++index) {
        if (autocompletingCommand && index <= currentAutocompleteCommandIndex) continue;
        if (commandNameStartsWith(index, prefix)) found = index;
    }
    if (found < 0) return false;

    const commandInfo& completion = commandInfoList[found];
    originalKeyPressed = completion.Name + (takesParameters(completion) ? " " : "");
    currentAutocompleteCommandIndex = found;
    if (currentAutocompleteCommandFound.empty()) currentAutocompleteCommandFound = currentTextWritten;
    currentTextWritten.clear();

    // With no further match the next tab starts again from the first, so that tabs cycle through them all.
    const std::string remembered = lowerCased(currentAutocompleteCommandFound);
    autocompletingCommand = false;
    for (int index = found + 1; index < commandInfoList.count(); ++index)
        if (commandNameStartsWith(index, remembered)) autocompletingCommand = true;
    if (showDebugPrint) Log::debug("{}", autocompletingCommand);
    return true;
}

void consoleMode::resetAutocompleteParameters() {
    autocompletingCommand = false;
    currentAutocompleteCommandIndex = 0;
    currentAutocompleteCommandFound.clear();
}

void consoleMode::showLiveLine() {
    currentConsoleCommandText->text = "> " + currentTextWritten;
}

// Executing a line

bool consoleMode::checkCurrentCommand(const std::string& command) {
    if (command.empty()) {
        createNewCommandText("> ");
        return false;
    }

    previousCommandList.add(command);
    arrowKeyPressed = false;
    previousCommandListIndex = previousCommandList.count() - 1;
    resetAutocompleteParameters();
    createNewCommandText("> " + command);

    const std::string line = lowerCased(command);
    const int match = commandInfoList.indexWhere([&](const commandInfo& candidate) {
        const std::string name = lowerCased(candidate.Name);
        return name == line || (takesParameters(candidate) && contains(line, name));
    });
    if (match < 0) {
        createNewCommandText(incorrectCommandMessage);
        return false;
    }

    const commandInfo& matched = commandInfoList[match];
    const std::string matchedName = lowerCased(matched.Name);
    bool accepted = true;
    float amount = 0;
    bool value = false;
    std::string nameText;

    // Each rule that applies replaces the verdict of the one before.
    if (matched.containsName) {
        nameText = withoutEvery(line, matchedName + " ");
        accepted = !nameText.empty() && !readNumbers(line, false).anyNumber;
    }
    if (matched.containsAmount) {
        const NumbersInLine numbers = readNumbers(line, showDebugPrint);
        amount = static_cast<float>(numbers.lastValue);
        accepted = numbers.anyNumber;
        if (matched.containsName) {
            nameText = withoutTrailingNumber(nameText);
            if (!nameText.empty()) nameText.pop_back();
        }
    }
    if (matched.containsBool) {
        value = contains(line, "true");
        accepted = value || contains(line, "false");
        if (showDebugPrint) Log::debug("{}", toText(value));
    }
    if (showDebugPrint && matched.containsName) Log::debug("{}", nameText);

    if (!accepted) {
        createNewCommandText(matched.incorrectParametersText);
        return false;
    }

    // The lists may change anything, this list too: keep the reply and look the command up again between them.
    const std::string reply = matched.commandExecutedText;
    commandFailed = false;
    if (matched.eventSendValues) {
        if (commandInfoList[match].containsAmount) commandInfoList[match].eventToCallAmount(amount);
        if (commandInfoList.hasIndex(match) && commandInfoList[match].containsBool)
            commandInfoList[match].eventToCallBool(value);
        if (commandInfoList.hasIndex(match) && commandInfoList[match].containsName)
            commandInfoList[match].eventToCallName(nameText);
    } else if (matched.eventToCall.authoredCount() > 0) {
        matched.eventToCall();
    }
    if (std::exchange(commandFailed, false)) return false;

    createNewCommandText(reply);
    return true;
}

void consoleMode::reportCommandFailure(const std::string& reply) {
    commandFailed = true;
    createNewCommandText(reply);
}

// The window

void consoleMode::createNewCommandText(const std::string& text) {
    if (text.empty()) return;

    const Ref<SceneObject> liveLine = Ref(currentConsoleCommandText->object());
    // The copy keeps the live line's local pose, where the column's layout has just placed a line: a layout leaves a
    // widget alone while its area stays the same, so a copy put anywhere else would stay there.
    const Ref<SceneObject> line = instantiate(liveLine, Placement{commandTextParent});
    line->transform().setLocalRotation(Quat::identity);
    line->transform().setLocalScale(Vec3::one);
    line->getComponent<Label>()->text = text;
    commandTextGameObjectList.add(line);

    liveLine->transform().setSiblingIndex(commandTextParent->childCount() - 1);
    currentConsoleCommandText->text = ">";
    ++numberOfLines;
    setScrollRectPosition(Vec3(0, lineSpacingAmount * static_cast<float>(numberOfLines), 0));
}

void consoleMode::setScrollRectPosition(Vec3 position) {
    Component::restart(scrollRoutine, scrollTo(position));
}

// The view clamps the column to its height while it may scroll: it is held still until the column has been laid out
// again with its new lines, so that the clamp leaves the newest at the bottom of the view.
Routine consoleMode::scrollTo(Vec3 position) {
    commandListScrollRect->vertical = false;
    commandTextParentRectTransform->transform().setLocalPosition(position);
    co_await seconds(scrollSettleSeconds);
    co_await endOfFrame();
    commandListScrollRect->vertical = true;
}

void consoleMode::clearCommandList() {
    for (const Ref<SceneObject>& line : commandTextGameObjectList)
        if (line) destroy(line);
    setScrollRectPosition(Vec3::zero);
    numberOfLines = 0;
    previousCommandList.clear();
    previousCommandListIndex = 0;
}

void consoleMode::showCommandList() {
    // The names are what the player types, so only the descriptions follow the game language.
    const bool translated = gameLanguageSelector::isCheckLanguageActive();
    for (int index = 0; index < commandInfoList.count(); ++index) {
        const std::string& description = commandInfoList[index].description;
        createNewCommandText(
            commandInfoList[index].Name + " -> " +
            (translated ? Localization::UIElementsLocalizationManager::GetLocalizedValue(description) : description));
    }
}

void consoleMode::addCommand() {
    commandInfo command;
    command.Name = "New Command";
    commandInfoList.add(std::move(command));
}

// Templates

void consoleMode::checkPrefabsManager() {
    if (prefabsManagerLocated && mainPrefabsManager) return;
    // The scene's registry, or the one that its manager administrator makes on demand.
    VLM_Utils::instantiateMainManagerOnSceneWithType<prefabsManager>("Prefabs Manager");
    mainPrefabsManager = findComponent<prefabsManager>();
    prefabsManagerLocated = bool(mainPrefabsManager);
}

void consoleMode::spawnObject() {
    checkPrefabsManager();
    if (!prefabsManagerLocated) {
        Log::warning("{}", registryMissingWarning);
        return reportCommandFailure(std::string(objectMissingReply));
    }

    std::string name = withoutEvery(previousTextWritten, "spawn");
    if (name.empty()) return reportCommandFailure(std::string(objectMissingReply));

    const int count = readNumbers(name, showDebugPrint).lastValue;
    name = withoutTrailingNumber(name);
    if (name.size() < 3) return reportCommandFailure(std::string(objectMissingReply));
    // The blanks before and after the name.
    name = name.substr(1, name.size() - 2);

    const Ref<SceneObject> templateObject = mainPrefabsManager->getPrefabGameObject(name);
    if (!templateObject || count <= 0) return reportCommandFailure(std::string(objectMissingReply));

    const int copies = std::min(count, maxAmountToSpawn);
    const float forwardOffset = mainPrefabsManager->getPrefabSpawnOffset(name);
    for (int made = 0; made < copies; ++made) {
        Vec3 position = spawnPosition->position() + Random::insideUnitSphere() * maxRadiusToInstantiate;
        if (forwardOffset != 0) position += spawnPosition->forward() * forwardOffset;
        spawnGameObject(templateObject, position, spawnPosition->rotation());
    }
    if (copies < count) createNewCommandText(fmt::format("Only {} at a time: {} made", maxAmountToSpawn, copies));
}

void consoleMode::spawnGameObject(Ref<SceneObject> templateObject, Vec3 position, Quat rotation) {
    instantiate(templateObject, position, rotation);
}

void consoleMode::showSpawnObjectsList() {
    checkPrefabsManager();
    if (!prefabsManagerLocated) {
        Log::warning("{}", registryMissingWarning);
        return reportCommandFailure(std::string(noRegistryReply));
    }
    for (const prefabsManager::prefabTypeInfo& category : mainPrefabsManager->prefabTypeInfoList)
        for (const prefabsManager::prefabInfo& entry : category.prefabInfoList) createNewCommandText(entry.Name);
}

// Characters and vehicles

void consoleMode::killCharacters(bool killAllCharacters) {
    for (const Ref<health>& character : findComponents<health>()) {
        if (!character || character->isDead()) continue;
        const std::string& tag = character->object().tag();
        if (!killAllCharacters && (tag == "Player" || tag == "friend")) continue;
        character->killByButton();
    }
}

void consoleMode::destroyAllVehicles() {
    for (const Ref<vehicleHUDManager>& vehicle : findComponents<vehicleHUDManager>())
        if (vehicle) vehicle->destroyVehicle();
}

}  // namespace Velmora
