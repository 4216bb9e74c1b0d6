#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class Picture;
class RawPicture;
class ScrollView;
class Slider;
class Texture;
}  // namespace engine

namespace Velmora {

class gameManager;

/// Takes photos with an in-game camera into PNG files of random names in the capture folder, and runs the gallery of
/// them: a scrolling list of thumbnails, an enlarged view with next and previous, and deletion.
class cameraCaptureSystem : public engine::Component {
public:
    /// One thumbnail of the gallery.
    struct captureButtonInfo {
        Ref<SceneObject> slotObject;
        Ref<engine::Button> button;
        Ref<engine::RawPicture> capture;
        std::string fileName;  ///< The name alone, without the folder.
    };

    bool useScreenResolution = false;  ///< Photos as large as the screen, else `captureResolution`.
    Vec2 captureResolution{1280, 720};  ///< Pixels.
    Color disableButtonsColor;
    Color originalColor = Color::white;
    bool galleryOpened = false;
    int currentCaptureIndex = -1;  ///< The selected photo, or -1.
    Ref<engine::ScrollView> captureListScrollRect;
    Ref<SceneObject> captureSlotTemplate;  ///< Hidden; each thumbnail is a copy of it.
    Ref<engine::Slider> scrollBar;
    Ref<SceneObject> expandedCaptureMenu;
    Ref<engine::RawPicture> expandedCaptureImage;
    Ref<engine::Picture> expandButton;
    Ref<engine::Picture> deleteButton;
    Ref<engine::Camera> customCameraForEditorCaptures;
    bool useRelativePath = false;
    std::string captureFolderName = "Captures";
    std::string captureFileName = "Photo";  ///< The start of every photo's name.
    std::string currentSaveDataPath;  ///< The capture folder, ending in "/".
    bool canDelete = false;
    bool canExpand = false;
    List<captureButtonInfo> captureList;
    int previousCaptureAmountInFolder = 0;
    bool checkSettingsInitialized = false;
    Ref<gameManager> gameSystemManager;

    /// Renders the camera once and stores the picture as a new PNG file.
    void takeCapture(Ref<engine::Camera> camera);
    void takeCaptureWithCameraEditor();

    void openCaptureGallery() { openOrCloseCapturesGallery(true); }
    void openOrCloseCapturesGallery(bool state);
    void closeCaptureGallery() { openOrCloseCapturesGallery(false); }
    void getSaveButtonSelected(Ref<engine::Button> button);
    void expandCapture();
    void expandNextCapture();
    void expandPreviousCapture();
    void closeExpandCaptureMenu();
    void deleteCapture();
    void deleteExpandedCapture();

    void loadCaptures();
    void addCaptureSlot(int index, const std::string& fileName);
    void destroyCaptureSlot(int index);
    void changeButtonsColor(bool deleteEnabled, bool expandEnabled);
    void setMainSettings();
    void checkSettings();
    std::string getDataPath();

protected:
    void onStart() override;

private:
    std::string newCaptureName();
    void showExpanded(int index);
    void resetScroll();
    void deleteSelected();

    List<std::string> previousCaptureNamesInFolder;  ///< What the gallery shows, oldest first.
    List<Shared<engine::Texture>> loadedTextures;  ///< Beside `captureList`.
};

/// Sits on a thumbnail of the capture gallery.
class captureSlot : public engine::Component {
public:
    cameraCaptureSystem::captureButtonInfo captureInfo;
};

}  // namespace Velmora
