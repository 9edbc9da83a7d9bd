#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/object/WorldSystem.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Input;
class LayoutGroup;
class PointerDispatch;
class RectTransform;
class World;

// The interface of one World: its canvases, the graphics they draw, the rectangles they lay out, and
// the fingers' events sent to the topmost target. At the start of each frame (BeginFrame) it takes the
// screen size from the engine's input, lets every rectangle follow a change of its parent's size and
// arranges the layout groups (only when something changed since the last time: a new screen size, a
// rectangle's size, anchors or pivot, a rectangle or group switched on or off), and sends the frame's
// pointer events (before any behaviour runs, so a button's click comes in the frame
// its finger lifted). It draws nothing: the window's renderer builds the draw list from it (and
// headless nothing is drawn, but taps still land). Construct it after the World and destroy it before.
class UiWorld final : public WorldSystem {
public:
    explicit UiWorld(World& world);
    ~UiWorld() override;
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    // The UiWorld added to this World, or null.
    static UiWorld* Find(const World& world);

    World& world() const { return *world_; }

    // The screen the interface is laid out on, in pixels. The engine's input sets it each frame; tests
    // may set it themselves (then Relayout follows).
    glm::ivec2 screenSize() const { return screen_; }
    void SetScreenSize(glm::ivec2 pixels);

    // Enabled canvases, in drawing order (sortOrder, then the order they came).
    std::vector<Canvas*> canvases() const;
    // The same into a list the caller keeps, so a caller that asks every frame allocates nothing.
    void CanvasesInto(std::vector<Canvas*>& ordered) const;
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // Lets every enabled rectangle follow its parent's size and arranges every enabled layout group,
    // parents before their children, until nothing moves any more (done at the start of a frame after a
    // change).
    void Relayout();
    // Asks for a Relayout at the start of the next frame (the setters that change sizes do it).
    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool layoutDirty() const { return layoutDirty_; }

    // The topmost raycast target under a screen point (pixels, (0, 0) at the lower left): the last one
    // drawn among the active graphics with raycastTarget whose rectangle holds the point, within the
    // masks above it. Null when none.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    // Sends one input's pointer events (BeginFrame does it with the engine's input).
    void DispatchPointers(const Input& input);
    PointerDispatch& pointers() { return *pointers_; }

    void BeginFrame(World& world) override;

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutGroup;
    friend class RectTransform;
    template <class T> static void Join(T& component);
    template <class T> static void Leave(T& component);
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Graphic& graphic);
    void Unregister(Graphic& graphic);
    void Register(RectTransform& rect);
    void Unregister(RectTransform& rect);
    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);
    void ArrangeGroups();

    World* world_;
    glm::ivec2 screen_{480, 800};
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<RectTransform*> rects_;
    std::vector<LayoutGroup*> groups_;
    bool layoutDirty_ = true;
    std::unique_ptr<PointerDispatch> pointers_;
};

} // namespace engine
