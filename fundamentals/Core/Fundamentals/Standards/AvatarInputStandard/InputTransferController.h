#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

class AvatarOverallInput;

/// Which way the inputs go.
enum class TransferMode {
    Send = 0,  ///< From this avatar to the other one.
    Receive = 1,  ///< From the other avatar to this one.
};

/// Mirrors the inputs that two avatars both have from one to the other every frame, so that what drives one also
/// drives the second. It connects only when `setOtherAvatar` names the counterpart, which game code or an authored
/// callback does.
class InputTransferController : public engine::Component {
public:
    TransferMode mode = TransferMode::Send;
    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"OtherAvatar", {false}}};

    Ref<AvatarOverallInput> otherAvatar() const { return OtherAvatar; }
    /// Releases and zeroes what the old connection fed, then connects the inputs that both avatars have. The
    /// controller stays on only while the counterpart exists and is not this avatar.
    void setOtherAvatar(Ref<AvatarOverallInput> avatar);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    /// Where the inputs go: the counterpart when sending, this avatar when receiving.
    Ref<AvatarOverallInput> destination() const;
    Ref<AvatarOverallInput> source() const;
    void resetConnectedInputs();

    Ref<AvatarOverallInput> OtherAvatar;
    Ref<AvatarOverallInput> thisAvatar;
    List<std::string> ConnectedInputs;
};

}  // namespace Fundamentals
