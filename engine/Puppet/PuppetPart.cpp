/*
 * Names a part after the bone that its anatomy entry gives.
 */
#include "engine/Puppet/PuppetPart.h"

#include "engine/Puppet/Private/Anatomy.h"

namespace engine {

std::string_view nameOf(PuppetPart part) {
    return boneName(anatomyOf(part).bone);
}

}  // namespace engine
