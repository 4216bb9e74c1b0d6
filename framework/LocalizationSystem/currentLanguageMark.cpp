/*
 * Compares the language names exactly on each update and recolours the picture, which must be set.
 */
#include "framework/LocalizationSystem/currentLanguageMark.h"

#include "engine/Ui/Picture.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

void currentLanguageMark::onUpdate() {
    picture->setColor(VLM_Utils::getCurrentLanguage() == language ? currentColor : otherColor);
}

}  // namespace Velmora
