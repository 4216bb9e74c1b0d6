/*
 * Files each component under its dynamic class, one list per class, so that a search asks its test
 * once for a class instead of once for an object. Components carry their own list number and
 * place, and so can leave without being searched for. Each test's answers are remembered, and
 * brought up to date when some class has gained a first component since.
 */
#include "engine/Scene/Private/Census.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Error.h"
#include "engine/Scene/Component.h"

namespace engine {

Census& Census::instance() {
    // Never destroyed, like the world whose components it files.
    static Census* const census = new Census;
    return *census;
}

void Census::enter(Component& component) {
    const auto [entry, added] = rollOfClass.try_emplace(&typeid(component), static_cast<int>(rolls.size()));
    if (added) {
        if (rolls.size() >= std::numeric_limits<std::uint16_t>::max()) throw Error("too many component classes");
        rolls.emplace_back();
    }
    std::vector<Component*>& members = rolls[entry->second].members;
    if (members.empty()) ++refills;
    // Stored one higher than the index, so that 0 means not filed. With at most 65535 lists, the
    // last still fits in 16 bits.
    component.censusRoll = static_cast<std::uint16_t>(entry->second + 1);
    component.censusPlace = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
}

void Census::leave(Component& component) {
    if (component.censusRoll == 0) return;
    std::vector<Component*>& members = rolls[component.censusRoll - 1].members;
    // The last component moves into the gap: when A leaves A, B, C, C takes place 0.
    Component* const last = members.back();
    members[component.censusPlace] = last;
    last->censusPlace = component.censusPlace;
    members.pop_back();
    component.censusRoll = 0;
}

void Census::bringUpToDate(SceneNode::ComponentTest test, Verdicts& verdicts) {
    if (verdicts.refillsSeen == refills) return;
    verdicts.refillsSeen = refills;
    for (; verdicts.rollsSeen < rolls.size(); ++verdicts.rollsSeen)
        verdicts.unasked.push_back(static_cast<int>(verdicts.rollsSeen));
    // A class without components has none to test, so it stays unasked. Its next first component
    // raises `refills`, which lets this run again.
    std::erase_if(verdicts.unasked, [&](int roll) {
        const std::vector<Component*>& members = rolls[roll].members;
        if (members.empty()) return false;
        if (test(*members.front())) verdicts.passing.push_back(roll);
        return true;
    });
}

bool Census::gather(SceneNode::ComponentTest test, std::size_t most, std::vector<Component*>& found) {
    Verdicts& verdicts = verdictsOfTest[test];
    bringUpToDate(test, verdicts);

    std::size_t count = 0;
    for (const int roll : verdicts.passing) count += rolls[roll].members.size();
    if (count > most) return false;
    for (const int roll : verdicts.passing)
        found.insert(found.end(), rolls[roll].members.begin(), rolls[roll].members.end());
    return true;
}

}  // namespace engine
