#pragma once

#include "game/shooter/UI/Menu/Page.h"

namespace Brackwater::UI::Menu {

struct LocationInfo {
    Shared<engine::Texture> image;
    int sceneIndex = 0;  ///< Its place among the project's scenes.
    std::string info;
};

/// The page that shows one location at a time, and starts it.
class LocationChoose : public Page {
public:
    Ref<engine::Label> locationInfoText;
    Ref<engine::Picture> locationImage;
    List<LocationInfo> locations;
    int locationIndex = 0;

    void Subscribe() override { showOn(Events::RequestMenuLocation); }

    void OnBack() { turnTo(Events::RequestMenuWeapon); }
    void OnPlay() { turnTo(Events::RequestMenuDownloading, locations[locationIndex].sceneIndex); }
    void OnNext() { browse(1); }
    void OnPrevious() { browse(-1); }

protected:
    void OnStartShowing() override { refresh(); }

private:
    void browse(int direction);
    void refresh();
};

}  // namespace Brackwater::UI::Menu
