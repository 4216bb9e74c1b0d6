/*
 * Maps a progress from 0 to 1 onto an easing curve by handing it to GLM, after settling both ends
 * itself.
 */
#include "engine/Core/Ease.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0; GLM then sees only values strictly between 0
    // and 1.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;

    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // Linear arrives here, as would a value outside the enumeration.
    return t;
}

}  // namespace engine
