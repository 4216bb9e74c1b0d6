#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <span>

#include "engine/Content/NameScope.h"

namespace playtest {

using engine::Authored;

/// A play script, with its includes and repeats spelt out into one row of steps.
class Script {
public:
    /// Where a repeat with `until` may be left: before a round, once its condition holds, play goes on at `end`.
    struct Exit {
        Authored condition;
        std::size_t end = 0;
    };

    /// Throws for a file that is malformed or has a step of an unknown kind.
    explicit Script(const std::filesystem::path& file);
    Script(const Script&) = delete;

    /// The top of the file.
    Authored settings() const { return Authored(documents.front()); }
    /// Each is a map whose first key is the kind of step.
    const std::vector<Authored>& steps() const { return row; }
    /// The exits that lie before the step at `index`, outermost first.
    std::span<const Exit> exitsBefore(std::size_t index) const;

private:
    Authored read(const std::filesystem::path& file);
    void addSteps(const Authored& list, int depth);
    void repeat(const Authored& step, int depth);
    void include(const Authored& step, int depth);

    std::deque<engine::YamlNode> documents;
    engine::NameScope scene = engine::NameScope::ofLiveScene();
    std::vector<Authored> row;
    std::map<std::size_t, std::vector<Exit>> exits;
};

/// The first key of a step.
const std::string& kindOf(const Authored& step);

}  // namespace playtest
