#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Scene/TypeAnswers.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What scene objects and components have in common: through either one reaches the object, its transform, its
/// components and its relatives. Searches match base classes and interfaces, and answer in a stable order.
class SceneNode : public Object {
public:
    SceneObject& object() const { return *owner; }
    Transform& transform() const { return *ownerTransform; }

    template <class T>
    Ref<T> getComponent() const {
        return first<T>(Reach::Self, Inactive::Include);
    }
    /// This object first, active or not, then its descendants depth first.
    template <class T>
    Ref<T> getComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return first<T>(Reach::Children, inactive);
    }
    /// This object first, then its ancestors, active or not.
    template <class T>
    Ref<T> getComponentInParent() const {
        return first<T>(Reach::Parents, Inactive::Include);
    }
    template <class T>
    List<Ref<T>> getComponents() const {
        return every<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    List<Ref<T>> getComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return every<T>(Reach::Children, inactive);
    }
    template <class T>
    List<Ref<T>> getComponentsInParent() const {
        return every<T>(Reach::Parents, Inactive::Include);
    }

    /// Calls the operation of that name on each of the object's components that has one, enabled or not.
    /// No receiver is needed. An inactive object gets no messages.
    void sendMessage(std::string_view operation, const Argument& argument = {}) const;
    /// The same for the object and its active descendants.
    void broadcastMessage(std::string_view operation, const Argument& argument = {}) const;

    enum class Reach { Self, Children, Parents };
    /// Answers for the component's class, whatever the instance: searches of the scene ask it once for each class.
    using ComponentTest = bool (*)(const Component&);

    /// `Node` is always the component class: naming it through a parameter lets this compile where the class is only
    /// declared, which Clang otherwise refuses for `typeid`.
    template <class T, class Node = Component>
    static bool isA(const std::type_identity_t<Node>& component) {
        if constexpr (std::is_base_of_v<T, Component>)
            return true;
        else
            return answersFor<T>.isA(typeid(component), [&] {
                if constexpr (std::is_final_v<T>)
                    return typeid(component) == typeid(T);  // Far cheaper than a cast that fails.
                else
                    return dynamic_cast<const T*>(&component) != nullptr;
            });
    }
    ObjectId firstMatch(Reach reach, Inactive inactive, ComponentTest test) const;
    std::vector<ObjectId> allMatches(Reach reach, Inactive inactive, ComponentTest test) const;

    template <class T>
    static List<Ref<T>> toRefs(const std::vector<ObjectId>& ids) {
        List<Ref<T>> refs;
        refs.reserve(ids.size());
        for (const ObjectId id : ids) refs.add(Ref<T>::fromId(id));
        return refs;
    }

private:
    friend class SceneObject;

    template <class T>
    static inline thread_local constinit TypeAnswers answersFor;

    template <class T>
    Ref<T> first(Reach reach, Inactive inactive) const {
        return Ref<T>::fromId(firstMatch(reach, inactive, isA<T>));
    }
    template <class T>
    List<Ref<T>> every(Reach reach, Inactive inactive) const {
        return toRefs<T>(allMatches(reach, inactive, isA<T>));
    }

    SceneObject* owner = nullptr;
    Transform* ownerTransform = nullptr;
};

/// Destroys an object with its descendants, or one component, at the end of the frame in which `delay` game seconds
/// have passed. Does nothing to an unset reference.
void destroy(Ref<SceneNode> target, float delay = 0);
/// Destroys at once. The memory stays until the end of the frame, so calls that are running on it come to no harm.
void destroyNow(Ref<SceneNode> target);

}  // namespace engine
