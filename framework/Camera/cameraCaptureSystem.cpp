/*
 * Photos go out through takeCapture, which renders the camera into a temporary target, makes the
 * picture opaque and writes it as a PNG into currentSaveDataPath. The gallery reads the same
 * folder: loadCaptures lists it and, if the names differ from the last listing, rebuilds the
 * thumbnails. captureList and loadedTextures run in parallel, so currentCaptureIndex selects the
 * thumbnail, its file and its texture at once. Choosing a thumbnail sets canDelete and canExpand,
 * which gate the two buttons. The folder settings must be in place before checkSettings, which
 * computes the path once and keeps it.
 */
#include "framework/Camera/cameraCaptureSystem.h"

#include <filesystem>
#include <system_error>

#include "engine/Assets/Image.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Slider.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view nameAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int shortestName = 10;
constexpr int longestName = 19;
constexpr std::size_t largestCapture = std::size_t{64} << 20;  ///< Bytes of the largest photo the gallery reads.

// The upper bound of range is taken as exclusive, here to stay within the 36 characters and in
// newCaptureName, where longestName + 1 makes 19 reachable.
char randomNameCharacter() {
    return nameAlphabet[Random::range(0, static_cast<int>(nameAlphabet.size()))];
}

// The extension is lowered first, so "A.PNG" passes as well as "a.png". The cast to unsigned char
// is needed because std::tolower is undefined for negative char values.
bool isPng(const fs::path& file) {
    std::string extension = file.extension().string();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".png";
}

/// The photos of the folder, oldest first.
List<std::string> capturesIn(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code failure;
    // With the error code passed in, a folder that cannot be opened gives an empty listing instead
    // of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (!entry.is_regular_file(failure) || !isPng(entry.path())) continue;
        found.emplace_back(entry.last_write_time(failure), entry.path().filename().string());
    }
    // Pairs compare by time first and by name second, so photos written at the same instant still
    // come out in a fixed order. loadCaptures relies on this when it compares two listings of an
    // unchanged folder.
    std::ranges::sort(found);
    List<std::string> names;
    for (const auto& [time, name] : found) names.add(name);
    return names;
}

}  // namespace

// Settings

void cameraCaptureSystem::onStart() {
    if (captureSlotTemplate) captureSlotTemplate->setActive(false);
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
    changeButtonsColor(false, false);
    // The settings come first, because checkSettings fixes the path from the folder name they
    // deliver.
    setMainSettings();
    checkSettings();
}

// Folder and file name come from the game manager; when none is found, the component's own values
// stay in force.
void cameraCaptureSystem::setMainSettings() {
    if (!gameSystemManager) gameSystemManager = findComponent<gameManager>();
    if (!gameSystemManager) return;
    useRelativePath = gameSystemManager->useRelativePath;
    captureFolderName = gameSystemManager->getSaveCaptureFolder();
    captureFileName = gameSystemManager->getSaveCaptureFileName();
}

// Later changes to the folder settings have no effect until checkSettingsInitialized is cleared,
// as takeCaptureWithCameraEditor does.
void cameraCaptureSystem::checkSettings() {
    if (checkSettingsInitialized) return;
    currentSaveDataPath = getDataPath();
    checkSettingsInitialized = true;
}

// The closing slash lets callers append a bare file name: the relative folder "Captures" gives
// "Captures/". A missing folder is created here, before anything is written to it or listed from
// it.
std::string cameraCaptureSystem::getDataPath() {
    const fs::path folder = useRelativePath ? fs::path(captureFolderName) : Files::dataFolder() / captureFolderName;
    if (!Files::exists(folder)) Files::createFolder(folder);
    return folder.generic_string() + "/";
}

// Taking a photo

void cameraCaptureSystem::takeCapture(Ref<Camera> camera) {
    if (!camera) return;
    checkSettings();
    const Vec2 size = useScreenResolution ? VLM_Utils::getScreenResolution() : captureResolution;
    // A side below one pixel is raised to 1, so a resolution of 0 x 720 becomes 1 x 720.
    const int width = std::max(1, toInt(size.x));
    const int height = std::max(1, toInt(size.y));

    // The camera's own target is put back after the picture has been read; otherwise the camera
    // would go on drawing into the photo's texture. The read has to come first, since
    // camera->target no longer leads to the temporary texture afterwards.
    const Shared<RenderTexture> ownTarget = camera->target;
    camera->target = makeShared<RenderTexture>(width, height);
    camera->render();
    const Shared<Image> picture = camera->target->image();
    camera->target = ownTarget;

    // A photo has no transparency.
    for (int y = 0; y < picture->height(); y++)
        for (int x = 0; x < picture->width(); x++) {
            Color pixel = picture->pixel(x, y);
            pixel.a = 1;
            picture->setPixel(x, y, pixel);
        }
    const std::vector<std::uint8_t> png = picture->encodePng();
    const std::string file = currentSaveDataPath + newCaptureName() + ".png";
    Files::write(file, {reinterpret_cast<const char*>(png.data()), png.size()});
}

// Gives the name without folder or extension: with the default captureFileName, "Photo_" and at
// least 10 random characters.
std::string cameraCaptureSystem::newCaptureName() {
    std::string name;
    const int length = Random::range(shortestName, longestName + 1);
    for (int index = 0; index < length; index++) name += randomNameCharacter();
    // A name already taken grows until it is free, so that no photo is ever written over.
    while (Files::exists(currentSaveDataPath + captureFileName + "_" + name + ".png")) name += randomNameCharacter();
    return captureFileName + "_" + name;
}

// Clearing the flag makes checkSettings compute the path again, so the photo goes to the folder
// set now, even if onStart has not run.
void cameraCaptureSystem::takeCaptureWithCameraEditor() {
    checkSettingsInitialized = false;
    setMainSettings();
    checkSettings();
    takeCapture(customCameraForEditorCaptures);
}

// The gallery

void cameraCaptureSystem::openOrCloseCapturesGallery(bool state) {
    galleryOpened = state;
    if (state) {
        loadCaptures();
    } else {
        // Closing turns the buttons off, so a selection left in currentCaptureIndex cannot be
        // expanded or deleted through them until a thumbnail is chosen again.
        changeButtonsColor(false, false);
        if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
    }
}

void cameraCaptureSystem::loadCaptures() {
    checkSettings();
    const List<std::string> names = capturesIn(currentSaveDataPath);
    // The same photos as last time: the slots stay. A photo replaced by another keeps the count, so names are compared.
    if (names == previousCaptureNamesInFolder) return;
    previousCaptureNamesInFolder = names;
    previousCaptureAmountInFolder = names.count();

    for (int index = captureList.count() - 1; index >= 0; index--)
        if (captureList[index].slotObject) destroy(captureList[index].slotObject);
    captureList.clear();
    loadedTextures.clear();
    for (const std::string& name : names) {
        const fs::path file = currentSaveDataPath + name;
        if (!Files::exists(file)) continue;
        // The slot's index is the current length of captureList, not the position in names. If the
        // second of three photos cannot be decoded, the third gets index 1 and the list has no
        // gap.
        addCaptureSlot(captureList.count(), name);
    }
    resetScroll();
}

void cameraCaptureSystem::addCaptureSlot(int index, const std::string& fileName) {
    if (!captureSlotTemplate) return;
    Shared<Texture> texture;
    // Reading and decoding come before the template is copied, so a photo that fails is logged and
    // leaves no empty thumbnail behind, and the remaining photos still load.
    try {
        const std::string bytes = Files::read(currentSaveDataPath + fileName, largestCapture);
        const Shared<Image> image = Image::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        texture = makeShared<Texture>(image);
    } catch (const Error& failure) {
        Log::error("The photo {} cannot be shown: {}", fileName, failure.what());
        return;
    }

    Transform& model = captureSlotTemplate->transform();
    const Ref<SceneObject> slot =
        instantiate(captureSlotTemplate, Placement{model.parent(), model.position(), model.rotation()});
    slot->setActive(true);
    slot->transform().setLocalScale(Vec3::one);
    slot->setName("Capture Slot " + std::to_string(index + 1));

    captureButtonInfo info;
    // References already set on the copy's captureSlot are used first; the child search fills in
    // those left empty.
    if (const Ref<captureSlot> holder = slot->getComponent<captureSlot>()) info = holder->captureInfo;
    info.slotObject = slot;
    if (!info.button) info.button = slot->getComponentInChildren<Button>(Inactive::Include);
    if (!info.capture) info.capture = slot->getComponentInChildren<RawPicture>(Inactive::Include);
    info.fileName = fileName;
    if (info.capture) info.capture->setTexture(texture);
    // The completed record goes back to the component too, so the slot and captureList hold the
    // same values.
    if (const Ref<captureSlot> holder = slot->getComponent<captureSlot>()) holder->captureInfo = info;
    captureList.add(info);
    loadedTextures.add(texture);
}

// The record and the texture at one index must go together, or the photos after the deleted one
// would be shown with a neighbour's texture.
void cameraCaptureSystem::destroyCaptureSlot(int index) {
    if (!captureList.hasIndex(index)) return;
    if (captureList[index].slotObject) destroy(captureList[index].slotObject);
    captureList.removeAt(index);
    if (loadedTextures.hasIndex(index)) loadedTextures.removeAt(index);
}

void cameraCaptureSystem::resetScroll() {
    if (captureListScrollRect) captureListScrollRect->setPosition({captureListScrollRect->position().x, 0.5f});
    if (scrollBar) scrollBar->setValue(1);
}

// A button that belongs to no thumbnail leaves a negative index and disables both actions.
void cameraCaptureSystem::getSaveButtonSelected(Ref<Button> button) {
    currentCaptureIndex = captureList.indexWhere([&](const captureButtonInfo& it) { return it.button == button; });
    const bool found = currentCaptureIndex >= 0;
    changeButtonsColor(found, found);
}

// Colours and flags change together, because deleteCapture and expandCapture test the flags.
void cameraCaptureSystem::changeButtonsColor(bool deleteEnabled, bool expandEnabled) {
    if (deleteButton) deleteButton->setColor(deleteEnabled ? originalColor : disableButtonsColor);
    if (expandButton) expandButton->setColor(expandEnabled ? originalColor : disableButtonsColor);
    canDelete = deleteEnabled;
    canExpand = expandEnabled;
}

void cameraCaptureSystem::showExpanded(int index) {
    if (!captureList.hasIndex(index)) return;
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(true);
    if (expandedCaptureImage && loadedTextures.hasIndex(index)) expandedCaptureImage->setTexture(loadedTextures[index]);
}

void cameraCaptureSystem::expandCapture() {
    if (currentCaptureIndex < 0 || !canExpand) return;
    showExpanded(currentCaptureIndex);
}

// Wraps at the end: with 5 photos, index 4 goes to (4 + 1) % 5 = 0. With nothing selected, -1
// leads to the first photo. The empty list is turned away first because a remainder by zero is
// undefined.
void cameraCaptureSystem::expandNextCapture() {
    if (!galleryOpened || captureList.count() == 0) return;
    currentCaptureIndex = (currentCaptureIndex + 1) % captureList.count();
    showExpanded(currentCaptureIndex);
}

void cameraCaptureSystem::expandPreviousCapture() {
    if (!galleryOpened || captureList.count() == 0) return;
    const int count = captureList.count();
    // A C++ remainder keeps the sign of the dividend, so count is added before the second one.
    // With 5 photos, index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last photo.
    currentCaptureIndex = ((currentCaptureIndex - 1) % count + count) % count;
    showExpanded(currentCaptureIndex);
}

void cameraCaptureSystem::closeExpandCaptureMenu() {
    changeButtonsColor(false, false);
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
}

// Uses currentCaptureIndex unchecked, so both callers test it first. The file goes before the slot
// because its name is kept in the slot's record.
void cameraCaptureSystem::deleteSelected() {
    const fs::path file = currentSaveDataPath + captureList[currentCaptureIndex].fileName;
    std::error_code failure;
    if (Files::exists(file)) fs::remove(file, failure);
    if (failure) Log::error("The photo {} cannot be deleted: {}", file.string(), failure.message());
    destroyCaptureSlot(currentCaptureIndex);
    // Storing the fresh listing spares the next loadCaptures a rebuild of every thumbnail if the
    // folder has not changed since.
    previousCaptureNamesInFolder = capturesIn(currentSaveDataPath);
    previousCaptureAmountInFolder = previousCaptureNamesInFolder.count();
}

void cameraCaptureSystem::deleteCapture() {
    if (!captureList.hasIndex(currentCaptureIndex) || !canDelete) return;
    deleteSelected();
    // The selection is cleared after deleteSelected, which still needs the index.
    currentCaptureIndex = -1;
    changeButtonsColor(false, false);
    resetScroll();
}

// Deletes from the enlarged view and moves on to a neighbour, or closes the view once no photo is
// left. Unlike deleteCapture it does not test canDelete, a flag that next and previous leave
// untouched.
void cameraCaptureSystem::deleteExpandedCapture() {
    Log::debug("{}", currentCaptureIndex);
    if (!captureList.hasIndex(currentCaptureIndex)) return;
    const int deleted = currentCaptureIndex;
    deleteSelected();
    if (captureList.count() == 0) {
        if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
        changeButtonsColor(false, false);
        currentCaptureIndex = -1;
    } else if (captureList.hasIndex(deleted)) {
        // The one after it has moved into its place; the next step from the one before lands on it.
        currentCaptureIndex = deleted - 1;
        expandNextCapture();
    } else {
        // The last photo was deleted, so its old index now equals the count. With 2 left and
        // deleted = 2, stepping back gives (2 - 1) % 2 = 1, the new last one.
        currentCaptureIndex = deleted;
        expandPreviousCapture();
    }
    resetScroll();
}

}  // namespace Velmora
