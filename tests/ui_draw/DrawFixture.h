#pragma once

#include "platform/image/Image.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/draw/UiDrawList.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorld.h"
#include "TestWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

// A headless world with one canvas, builders for pictures on it, and readings of the draw list.
class DrawFixture {
public:
    DrawFixture() : ui(*engine::UiWorld::Find(tw.world())) {
        canvasObject = &tw.world().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    void SetScreen(glm::ivec2 pixels) {
        tw.input().SetScreenSize(pixels);
        ui.SetScreenSize(pixels);
    }

    // An element under parent (the canvas when null) pinned by its anchors, then sized and placed.
    engine::GameObject& Element(const char* name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                                glm::vec2 position, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = tw.world().CreateObject(name, parent != nullptr ? parent : canvasObject);
        object.AddComponent<engine::RectTransform>([&](engine::RectTransform& rect) {
            rect.setAnchors(anchor, anchor);
            rect.setPivot(pivot);
            rect.setSizeDelta(size);
            rect.setAnchoredPosition(position);
        });
        return object;
    }

    // A picture of the given size centred at position (from the canvas's centre).
    engine::Picture& Picture(glm::vec2 size, glm::vec2 position = glm::vec2(0.0f),
                             engine::GameObject* parent = nullptr) {
        return Element("Picture", glm::vec2(0.5f), glm::vec2(0.5f), size, position, parent)
            .AddComponent<engine::Picture>();
    }

    const engine::UiDrawList& Build() {
        engine::BuildUiDrawList(ui, list);
        return list;
    }

    struct Box {
        glm::vec2 min{0.0f}, max{0.0f};
    };
    // The screen rectangle around the vertices from `first`, `count` of them (all by default).
    Box Bounds(std::size_t first = 0, std::size_t count = static_cast<std::size_t>(-1)) const {
        Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        const std::size_t last =
            std::min(list.vertices.size(),
                     count == static_cast<std::size_t>(-1) ? list.vertices.size() : first + count);
        for (std::size_t i = first; i < last; ++i) {
            box.min = glm::min(box.min, list.vertices[i].position);
            box.max = glm::max(box.max, list.vertices[i].position);
        }
        return box;
    }

    // The screen area the list's triangles cover (they never overlap within one picture), and its centroid.
    float Area(glm::vec2* centroid = nullptr) const {
        float total = 0.0f;
        glm::vec2 weighted{0.0f};
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a = list.vertices[list.indices[i]].position;
            const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
            const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
            const float area = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            total += area;
            weighted += area * (a + b + c) / 3.0f;
        }
        if (centroid != nullptr) *centroid = total > 0.0f ? weighted / total : glm::vec2(0.0f);
        return total;
    }

    static std::shared_ptr<const engine::Image> Blank(int width, int height) {
        auto image = std::make_shared<engine::Image>();
        image->width = width;
        image->height = height;
        image->rgba.assign(static_cast<std::size_t>(width * height) * 4, 255);
        return image;
    }

    TestWorld tw;
    engine::UiWorld& ui;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::UiDrawList list;
};
