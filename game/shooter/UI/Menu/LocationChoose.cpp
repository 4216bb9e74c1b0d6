/*
 * Steps an index through the locations and redraws the page from the entry it lands on.
 */
#include "game/shooter/UI/Menu/LocationChoose.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Brackwater::UI::Menu {

void LocationChoose::browse(int direction) {
    step(locationIndex, direction, locations.count());
    refresh();
}

// The index is not checked here, so the list needs an entry before the page shows.
void LocationChoose::refresh() {
    locationInfoText->text = locations[locationIndex].info;
    locationImage->sprite = locations[locationIndex].image;
}

}  // namespace Brackwater::UI::Menu
