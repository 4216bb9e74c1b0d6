#pragma once

#include "game/Game.h"

namespace Quillmark {

/// One short line where a question would stand, while a stand, an offer point or a gate holds its question back for a
/// fight: a player who waits on one for its question sees why nothing comes, and does not take it for broken. Each of
/// them holds the line while it holds its question back, and lets go as it asks or as the player leaves it. A gate
/// looked at from too far off to ask tells him so there as well, with a line that holds no question back.
class HeldQuestionLine : public engine::Component {
public:
    Ref<SceneObject> plate;  ///< Shown while something is held back. The line's own object stays active, to be found.
    Ref<engine::Label> text;

    static Ref<HeldQuestionLine> Instance() { return instance; }
    /// Says `line` for `asker` until it lets go; of several, the one that began to hold last is heard. Nothing without
    /// a line in the scene.
    static void Hold(engine::Component& asker, std::string_view line);
    /// As `Hold`, but for a line that asks nothing and holds no question back: it does not count in `IsHolding`.
    static void Tell(engine::Component& asker, std::string_view line);
    /// `asker` holds its question back no longer: it asks, or the player has left it.
    static void Release(const engine::Component& asker);
    /// Whether something holds its question back: it asks the moment the fight is over.
    static bool IsHolding();

protected:
    void onCreate() override { instance = this; }
    void onStart() override;
    /// An asker destroyed while it holds lets go with it.
    void onUpdate() override;

private:
    struct Holder {
        Ref<engine::Component> asker;
        std::string line;
        bool holdsQuestion = true;
    };

    void hold(engine::Component& asker, std::string_view line, bool holdsQuestion);
    void release(const engine::Component& asker);
    void clear();
    void show();

    List<Holder> holders;
    static inline Ref<HeldQuestionLine> instance;
};

}  // namespace Quillmark
