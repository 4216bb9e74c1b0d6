#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioClip;
class Material;
class Rigidbody;
enum class ForceMode;
}  // namespace engine

namespace Velmora {

/// A crate that gives way to a hard knock, or when told to (usually by its `health` dying): it is replaced by a
/// broken crate whose planks fly off and fade away.
class crate : public engine::Component {
public:
    Ref<SceneObject> brokenCrate;  ///< Template of the broken crate.
    bool canBeBroken = true;
    float minVelocityToBreak = 0;  ///< Metres a second of its own.
    /// A piece of a crate broken at rest flies off by this times its offset from the crate's centre.
    float breakForce = 10;
    engine::ForceMode forceMode;  ///< A plain force unless set.

    Shared<engine::AudioClip> brokenSound;
    Audio::AudioElement brokenAudioElement;  ///< Played through the broken crate's audio source.

    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;  ///< Seconds before the pieces start to fade.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    std::string customShader;
    std::string transparentShader;  ///< The shader of fading pieces; found by name when empty.

    // Run-time state.
    bool broken = false;
    Ref<engine::Rigidbody> mainRigidbody;
    List<Shared<engine::Material>> rendererParts;

    crate();

    void breakCrate();
    void crateCanBeBrokenState(bool state) { canBeBroken = state; }
    void setBarrelRigidbody(Ref<engine::Rigidbody> body) { mainRigidbody = body; }
    /// The object's own when none is set.
    Ref<engine::Rigidbody> getCrateRigidbody();

protected:
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void chooseTransparentShader();
    void throwPieces(SceneObject& brokenOne, Vec3 crateVelocity);

    RoutineHandle removal;
};

}  // namespace Velmora
