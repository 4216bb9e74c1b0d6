#pragma once

#include <deque>

#include "engine/Content/NameScope.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

/// Makes the objects that a scene or template describes. First every object and component is made, so that any can be
/// named; then the fields are set, those from a template before those that override them.
/// An instance is built from its template's text rather than copied, since its parameters can change anything.
class TreeBuilder {
public:
    /// Turns `root`, which is dormant or a template, into what `description` says.
    static void buildObject(SceneObject& root, const Authored& description);
    /// Answers the dormant roots.
    static List<Ref<SceneObject>> buildScene(const YamlNode& document);

private:
    using Arguments = std::vector<AuthoredEntry>;
    /// The `treeLayer` of an ancestor.
    using TreeLayer = std::optional<int>;

    struct Assignment {
        Component* component;
        Authored fields;
    };

    void addSceneFile(const YamlNode& document, NameScope& scope);
    void addChildren(const Authored& children, SceneObject* parent, TreeLayer layer);
    void addCopies(const Authored& name, const Authored& description, SceneObject* parent, TreeLayer layer);
    SceneObject& addObject(const Authored& name, const Authored& description, SceneObject* parent);

    void applyTemplate(SceneObject& object, const Authored& file, Arguments arguments, bool takesName);
    void applyBase(SceneObject& object, const Authored& description, Arguments arguments);
    void applyOwn(SceneObject& object, const Authored& description, TreeLayer layer);
    void applyPlace(SceneObject& object, const Authored& place);
    void applyEdits(const Authored& edits, SceneObject* object);
    void addComponent(SceneObject& object, const AuthoredEntry& entry);
    const YamlNode& enterFile(const Authored& path);

    void finish();

    std::deque<NameScope> scopes;
    std::vector<const YamlNode*> openFiles;  ///< Those being applied, each inside the one before.
    std::vector<Assignment> assignments;
    std::vector<Authored> removals;
    List<Ref<SceneObject>> sceneRoots;
};

}  // namespace engine
