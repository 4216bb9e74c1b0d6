#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/Core/Log.h"
#include "engine/Core/Vec2.h"
#include "tools/Playtest/Script.h"

namespace playtest {

/// Real seconds of each frame that a script runs, 1/60 unless the script asks for a lower frame rate.
inline double frameSeconds = 1.0 / 60.0;

/// How far a script has come: all that is handed on when the process restarts.
struct Progress {
    std::size_t nextStep = 0;
    std::map<std::string, std::string> remembered;  ///< The values as YAML.
    std::vector<std::string> allowedErrors;
};

/// Plays a script in the running engine.
class Run {
public:
    Run(const Script& script, Progress progress);

    /// Plays up to the end or to a restart, and answers whether it is the end. Throws when a step fails.
    bool play();
    /// Throws when an error was logged that the script does not allow.
    void checkLog() const;

    void runFrames(int count = 1);
    void runFor(double seconds);
    /// Runs frames until `check` no longer throws; after `seconds` its failure is passed on.
    void retry(double seconds, const std::function<void()>& check);

    /// A value that the script gives as a text inside `place`, such as the right side of a comparison.
    Authored parse(std::string_view yaml, const Authored& place);
    /// Takes the lines of the log up to the first that contains `text`; false, taking none, when there is none.
    bool takeLogUpTo(std::string_view text);

    struct Watch {
        int count = 0;
        engine::Connection connection;
    };

    Progress progress;
    std::filesystem::path shotsFolder;  ///< Empty to draw screenshots without keeping them.
    bool restarting = false;
    std::map<std::string, Watch, std::less<>> watches;
    std::map<std::int64_t, engine::Vec2> fingers;  ///< Where those that are down are.

private:
    /// Skips the rest of a repeat whose `until` holds before this round; answers whether it did.
    bool leaveRepeat();
    void playStep(Authored step);
    /// `place` with `$name` standing for what the script has remembered.
    Authored withRemembered(Authored place);
    void onLog(engine::LogLevel level, std::string_view text);

    const Script& script;
    std::deque<engine::YamlNode> parsed;
    std::deque<std::string> log;
    std::optional<std::string> unexpectedError;
    engine::Connection logConnection;
};

/// The frames that take this long.
int framesIn(double seconds);

}  // namespace playtest
