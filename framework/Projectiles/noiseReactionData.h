#pragma once

#include <string>

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// How AI reacts to noises, by noise id.
class noiseReactionData : public engine::Asset {
public:
    /// The reaction to noises of one id.
    struct noiseReactionInfo {
        std::string Name;  ///< Shown in the AI's debug print.
        int ID = 0;  ///< Matched against the noise id; the first entry with it counts.
        bool noiseReactionEnabled = true;
        bool checkNoiseOrigin = false;  ///< After reacting, the AI still goes to look at where the noise came from.
        bool runAwayFromNoiseOrigin = false;
        bool useRemoteEventOnNoise = false;
        std::string remoteEventOnNoise;  ///< Named remote event fired on the AI.
        bool useMaxNoiseDistance = false;
        float maxNoiseDistance = 0;  ///< Farther noises get no reaction.
    };

    List<noiseReactionInfo> noiseReactionInfoList;
};

}  // namespace Velmora
