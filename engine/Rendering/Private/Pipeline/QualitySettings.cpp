/*
 * Holds one constant set of limits for low quality and one for every other level, and returns a
 * reference that stays valid for the whole run.
 */
#include "engine/Rendering/Private/Pipeline/QualitySettings.h"

namespace engine {

const QualitySettings& QualitySettings::of(Quality quality) {
    // What is not named keeps its default, so soft shadows and multisampling are off here. The
    // pixel limit scales both sides alike: 1920 by 1080 is drawn at 1280 by 720. A shadow pixel
    // spans 44 m / 1536, about 29 mm, nearly the same as in the high set.
    static constexpr QualitySettings low{.shadowMapSize = 1536,
                                         .shadowRadius = 22,
                                         .mostLamps = 2,
                                         .mostPixels = 1280 * 720,
                                         .smallestSize = 0.011f,
                                         .smallestCasterSize = 0.045f,
                                         .cullsFacesFirst = true,
                                         .handsOverEarly = true,
                                         .shortShadowDepths = true};
    static constexpr QualitySettings high{.shadowMapSize = 4096,
                                          .shadowRadius = 60,
                                          .softShadows = true,
                                          .multisampling = true,
                                          .mostLamps = 4,
                                          .mostPixels = infinity,
                                          .smallestSize = 0.003f,
                                          .smallestCasterSize = 0.008f};
    return quality == Quality::Low ? low : high;
}

}  // namespace engine
