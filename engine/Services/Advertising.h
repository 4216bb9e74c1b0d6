#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };

/// Full-screen advertisements. Each `show` ends in exactly one `closed` or `failed`, in a later frame.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// The local implementation: a card of our own with a countdown on real time.
    static Shared<Advertising> create();

    virtual void show(AdKind kind) = 0;
    virtual bool isShowing() const = 0;

    /// A rewarded advertisement was watched to its end; `closed` follows at once.
    Event<> rewardEarned;
    /// The advertisement left the screen, early or not.
    Event<AdKind> closed;
    /// It could not be shown, and why.
    Event<AdKind, std::string> failed;
};

}  // namespace engine
