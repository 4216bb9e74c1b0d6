/*
 * Pairs the suffix of each kind of source with the function that bakes it, in a static table that
 * outlives the returned span.
 */
#include "tools/Art/Baking/Bakers.h"

#include "tools/Art/Drawing/ImageBaker.h"
#include "tools/Art/Model/ModelBaker.h"
#include "tools/Art/Sound/SoundBaker.h"
#include "tools/Art/Video/VideoBaker.h"

namespace art {

std::span<const Baker> allBakers() {
    static constexpr Baker bakers[] = {
        {".image.yaml", bakeImages},
        {".model.yaml", bakeModels},
        {".sound.yaml", bakeSounds},
        {".video.yaml", bakeVideos},
    };
    return bakers;
}

}  // namespace art
