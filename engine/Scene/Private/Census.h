#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Scene/SceneNode.h"

namespace engine {

/// Every component that lives, scene, template or freshly destroyed, filed by its class. A search over the whole scene
/// asks it first: a class that nobody has placed, or that few have, is answered without walking every object.
class Census {
public:
    static Census& instance();

    void enter(Component& component);
    void leave(Component& component);

    /// Adds to `found` every component whose class passes `test`, unless there are more than `most`: then it answers
    /// false and leaves `found` as it was. The test must answer for a class, whatever the instance.
    bool gather(SceneNode::ComponentTest test, std::size_t most, std::vector<Component*>& found);

private:
    /// The components of one class, in no order.
    struct Roll {
        std::vector<Component*> members;
    };
    /// What a test answered for the classes met so far. A class whose components were all gone by the time that the
    /// test came is asked again once it has one.
    struct Verdicts {
        std::uint64_t refillsSeen = 0;
        std::size_t rollsSeen = 0;
        std::vector<int> passing;
        std::vector<int> unasked;
    };

    void bringUpToDate(SceneNode::ComponentTest test, Verdicts& verdicts);

    std::vector<Roll> rolls;
    std::uint64_t refills = 0;  ///< Counts the times that a class without components gained one: a new class too.
    std::unordered_map<const std::type_info*, int> rollOfClass;
    std::unordered_map<SceneNode::ComponentTest, Verdicts> verdictsOfTest;
};

}  // namespace engine
