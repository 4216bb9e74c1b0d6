#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Content/Authored.h"

namespace engine {

/// The objects that one use of one file can name: those of a scene, or of one instance of a template.
class NameScope {
public:
    /// The scope of a scene, whose roots are added as they are made.
    NameScope() = default;
    /// The scope of a template or of an instance.
    explicit NameScope(SceneObject& root) : root(&root), tops{&root} {}
    /// Whatever is in the running scene when it is asked. Active objects are found before inactive ones.
    static NameScope ofLiveScene();

    void addRoot(SceneObject& object) { tops.push_back(&object); }
    /// Gives `object` the id that `id` holds.
    void addId(const Authored& id, SceneObject& object);
    /// Promises that names and parents stay as they are, so that searches can be remembered.
    void freeze() { frozen = true; }

    /// The object that a path names when it is written on `origin`. Throws an `Error` unless there is exactly one.
    SceneObject& find(std::string_view path, SceneObject* origin);
    /// The same for a path whose names are only looked for below `start`.
    static SceneObject& findBelow(SceneObject& start, std::string_view path);

private:
    SceneObject& findNearest(std::string_view name, SceneObject* origin);
    SceneObject* findWithin(SceneObject* level, std::string_view name);

    SceneObject* root = nullptr;  ///< Null for a scene.
    std::vector<SceneObject*> tops;
    std::map<std::string, SceneObject*, std::less<>> ids;
    std::map<std::pair<SceneObject*, std::string>, SceneObject*> remembered;
    bool frozen = false;
    bool live = false;
};

/// Takes "#n" off the end of `name` and answers n; nothing when it has no such end.
std::optional<int> takeOrdinal(std::string_view& name);

}  // namespace engine
