#pragma once

#include <array>

#include "engine/Puppet/PuppetPart.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

class Puppet;
class Rigidbody;
class Skeleton;

/// Gives the puppet whatever it lacks of its part objects, bodies, colliders and joints. Answers the bodies, kinematic
/// and in the order of `PuppetPart`.
std::array<Ref<Rigidbody>, puppetPartCount> buildParts(Puppet& puppet, const Skeleton& skeleton);

/// Lets the parts pass through whatever the character carries just now.
void ignoreWhatIsCarried(Puppet& puppet);

}  // namespace engine
