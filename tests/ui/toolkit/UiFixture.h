#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorld.h"
#include "TestWorld.h"

namespace ui_test {

// Records the calls by name it receives, in order, with their argument when there is one.
class Recorder final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Recorder)
    std::vector<std::string> calls;
    std::vector<float> values;

    void Clicked() { calls.emplace_back("Clicked"); }
    void Down() { calls.emplace_back("Down"); }
    void Held() { calls.emplace_back("Held"); }
    void Up() { calls.emplace_back("Up"); }
    void Value(float value) {
        calls.emplace_back("Value");
        values.push_back(value);
    }
    void OpenDone() { calls.emplace_back("OpenDone"); }
    void CloseDone() { calls.emplace_back("CloseDone"); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("Clicked", &Recorder::Clicked);
        table.Add("Down", &Recorder::Down);
        table.Add("Held", &Recorder::Held);
        table.Add("Up", &Recorder::Up);
        table.Add("Value", &Recorder::Value);
        table.Add("OpenDone", &Recorder::OpenDone);
        table.Add("CloseDone", &Recorder::CloseDone);
    }
    long Count(const std::string& what) const { return std::count(calls.begin(), calls.end(), what); }
};

// A rectangle on the screen, in pixels ((0, 0) at the lower left).
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// A headless world with one canvas, fed through the engine's input and stepped frame by frame.
struct UiFixture {
    TestWorld tw;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* receiverObject = nullptr;
    Recorder* recorder = nullptr;

    explicit UiFixture(glm::ivec2 screen = {480, 800}) {
        tw.input().SetScreenSize(screen);
        canvasObject = &tw.world().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        receiverObject = &tw.world().CreateObject("Receiver");
        recorder = &receiverObject->AddComponent<Recorder>();
        Frame();
    }

    engine::UiWorld& ui() { return tw.ui(); }
    float dt() const { return tw.frameTime(); }

    // An element laid out against its parent (the canvas when none is given).
    engine::GameObject& Element(const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                glm::vec2 sizeDelta, glm::vec2 anchoredPosition, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = tw.world().CreateObject(name, parent != nullptr ? parent : canvasObject);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.setAnchors(anchorMin, anchorMax);
        rect.setPivot(pivot);
        rect.setSizeDelta(sizeDelta);
        rect.setAnchoredPosition(anchoredPosition);
        return object;
    }
    // A centre-anchored element of this size with its centre at this canvas point.
    engine::GameObject& Box(const std::string& name, glm::vec2 center, glm::vec2 size,
                            engine::GameObject* parent = nullptr) {
        return Element(name, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), size, center, parent);
    }
    // A button with its picture, whose click calls the recorder's method of this name.
    engine::Button& AddButton(engine::GameObject& object, const std::string& method) {
        auto& picture = object.AddComponent<engine::Picture>();
        auto& button = object.AddComponent<engine::Button>();
        button.targetGraphic = &picture;
        button.onClick.push_back(engine::PersistentCall{recorder, method, {}});
        return button;
    }

    // Screen pixels of a canvas point, and the screen rectangle an element covers.
    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    ScreenRect ScreenRectOf(const engine::GameObject& object) const {
        const engine::UiRect rect = engine::ObjectRect(object);
        const glm::mat4 toCanvas = engine::ElementToCanvas(object, *canvas);
        const glm::vec4 low = toCanvas * glm::vec4(rect.min, 0.0f, 1.0f);
        const glm::vec4 high = toCanvas * glm::vec4(rect.max(), 0.0f, 1.0f);
        return {Screen({low.x, low.y}), Screen({high.x, high.y})};
    }

    // --- fingers, at canvas points ---
    void Down(glm::vec2 at, int finger = 1) { tw.input().PointerDown(finger, Screen(at)); }
    void Move(glm::vec2 at, int finger = 1) { tw.input().PointerMove(finger, Screen(at)); }
    void Up(glm::vec2 at, int finger = 1) { tw.input().PointerUp(finger, Screen(at)); }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) tw.FrameWithInput();
    }
    void Seconds(double seconds) { Frame(static_cast<int>(seconds / dt() + 0.5)); }
    // Down, a frame, up, a frame.
    void Tap(glm::vec2 at, int finger = 1) {
        Down(at, finger);
        Frame();
        Up(at, finger);
        Frame();
    }
    // A finger dragged from one point to another over some frames, one move a frame, not lifted.
    void DragTo(glm::vec2 from, glm::vec2 to, int frames, int finger = 1) {
        Down(from, finger);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
            Frame();
        }
    }
};

} // namespace ui_test
