#pragma once

#include "engine/Input/InputFeed.h"
#include "engine/Ui/Widget.h"
#include "game/shooter/Framework/Events/Events.h"
#include "tests/game/GameTest.h"

/// For tests that touch the screen. It has 1280 by 720 pixels, so a canvas unit is a pixel.
class ScreenTest : public GameTest {
protected:
    /// Active or not. A path such as "Hud/Text" is followed at any depth.
    static SceneObject& object(std::string_view path) {
        const size_t slash = path.rfind('/');
        if (slash == path.npos) return *engine::findObject(path, engine::Inactive::Include);
        return object(path.substr(0, slash)).transform().findDescendant(path.substr(slash + 1))->object();
    }
    template <class T>
    static T& get(std::string_view path) {
        return *object(path).getComponent<T>();
    }
    static bool shown(std::string_view path) { return object(path).isActiveInHierarchy(); }
    static Vec2 centreOf(std::string_view path) {
        const engine::Widget& widget = engine::Widget::of(object(path));
        return widget.localToScreen(widget.rect().center());
    }

    static void touch(Vec2 pixel, int finger = 0) {
        engine::InputFeed::touchDown(finger, pixel);
        runFrames();
    }
    static void slide(Vec2 pixel, int finger = 0) {
        engine::InputFeed::touchMove(finger, pixel);
        runFrames();
    }
    static void lift(int finger = 0) {
        engine::InputFeed::touchUp(finger);
        runFrames();
    }
    static void tap(std::string_view path) {
        touch(centreOf(path));
        lift();
    }
    static void press(engine::Key key) {
        engine::InputFeed::tap(key);
        runFrames(3);
    }

    /// From now on each call of `event` adds its name, and its argument if it has one, to `heard`.
    template <class... Argument>
    void hear(Brackwater::Framework::Event<Argument...>& event) {
        event.Add(&SceneObject::create("Ear"), [this, name = std::string(event.name)](Argument... argument) {
            heard.add((name + ... + (" " + std::to_string(argument))));
        });
    }
    List<std::string> takeHeard() { return std::exchange(heard, {}); }

    using Heard = List<std::string>;
    Heard heard;
};
