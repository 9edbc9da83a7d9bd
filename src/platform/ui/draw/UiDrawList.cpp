#include "platform/ui/draw/UiDrawList.h"

#include "platform/image/Image.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/text/TextMesh.h"
#include "platform/ui/UiWorld.h"

#include <algorithm>
#include <utility>
#include <array>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <numbers>

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    graphics = 0;
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// An element whose own plane is squeezed below this (screen pixels² per reference pixel²) draws nothing.
constexpr float kFlat = 1e-6f;

struct Clip {
    bool on = false;
    glm::ivec4 rect{0}; // x, y, width, height
};

// Where a picture's sprite lies on its image: texture coordinates at the rectangle's lower left and upper
// right corners (v grows downwards, the image's rows run from the top).
struct SpriteUv {
    glm::vec2 atMin{0.0f};
    glm::vec2 atMax{1.0f};
    glm::vec2 texel{0.0f};  // one image pixel in texture coordinates
    glm::vec2 pixels{0.0f}; // the sprite's size in image pixels
};

SpriteUv UvOf(const Sprite& sprite) {
    SpriteUv uv;
    const Image* image = sprite.image.get();
    if (image == nullptr || image->width <= 0 || image->height <= 0) return uv;
    const glm::vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    // A sprite with no rectangle shows its whole image.
    glm::vec4 rect = sprite.rect;
    if (rect.z <= 0.0f || rect.w <= 0.0f) rect = {0.0f, 0.0f, size.x, size.y};
    uv.texel = 1.0f / size;
    uv.pixels = {rect.z, rect.w};
    uv.atMin = {rect.x / size.x, 1.0f - rect.y / size.y};
    uv.atMax = {(rect.x + rect.z) / size.x, 1.0f - (rect.y + rect.w) / size.y};
    return uv;
}

// The sprite's shape inside the rectangle: centred, as large as fits.
UiRect KeepAspect(const UiRect& rect, glm::vec2 spritePixels) {
    if (spritePixels.x <= 0.0f || spritePixels.y <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f)
        return rect;
    const float aspect = spritePixels.x / spritePixels.y;
    glm::vec2 size = rect.size;
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return UiRect{rect.center() - size * 0.5f, size};
}

// Where a ray from the centre of the square [-1, 1]² leaves it.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

class Builder {
public:
    Builder(UiDrawList& out, glm::ivec2 screen) : out_(out), screen_(screen) {}

    void DrawCanvas(const Canvas& canvas) {
        const GameObject& root = canvas.gameObject();
        if (!root.activeInHierarchy()) return;
        root_ = &root;
        scale_ = canvas.ScaleFactor(screen_);
        pixelsFromCanvas_ = glm::mat4(1.0f);
        pixelsFromCanvas_[0][0] = scale_;
        pixelsFromCanvas_[1][1] = scale_;
        pixelsFromCanvas_[3] = glm::vec4(glm::vec2(screen_) * 0.5f, 0.0f, 1.0f);
        canvasFromWorld_ = root.transform().worldToLocal();
        Visit(root, Clip{});
    }

private:
    void Visit(const GameObject& object, Clip clip) {
        if (!object.activeInHierarchy()) return;
        // (The canvas's own scale is not drawn: its space is its object's own.)
        const glm::vec3& own = object.transform().localScale();
        if (&object != root_ && (own.x == 0.0f || own.y == 0.0f)) return; // nothing below it has a size
        const glm::mat4 toScreen =
            &object == root_ ? pixelsFromCanvas_
                             : pixelsFromCanvas_ * canvasFromWorld_ * object.transform().localToWorld();
        for (const Component* component : object.components()) {
            const auto* mask = dynamic_cast<const RectMask*>(component);
            if (mask == nullptr || !mask->enabled() || mask->destroyRequested()) continue;
            if (!Narrow(clip, ScreenBounds(ObjectRect(object), toScreen))) return;
            break;
        }
        toScreen_ = toScreen;
        const bool flat = std::abs(toScreen[0][0] * toScreen[1][1] - toScreen[1][0] * toScreen[0][1]) < kFlat;
        if (!flat) {
            for (const Component* component : object.components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component);
                if (graphic == nullptr || !graphic->enabled() || graphic->destroyRequested()) continue;
                const std::size_t before = out_.indices.size();
                if (const auto* picture = dynamic_cast<const Picture*>(graphic))
                    DrawPicture(*picture, clip);
                else if (const auto* label = dynamic_cast<const Label*>(graphic))
                    DrawLabel(*label, clip);
                if (out_.indices.size() != before) ++out_.graphics;
            }
        }
        for (const GameObject* child : object.children()) {
            // A canvas inside this one is drawn on its own turn.
            if (const auto* inner = child->GetComponent<Canvas>(); inner != nullptr && inner->enabled())
                continue;
            Visit(*child, clip);
        }
    }

    // The axis-aligned screen rectangle around an element's rectangle.
    static glm::ivec4 ScreenBounds(const UiRect& rect, const glm::mat4& toScreen) {
        glm::vec2 low{0.0f}, high{0.0f};
        const std::array<glm::vec2, 4> corners = {rect.min, glm::vec2(rect.max().x, rect.min.y), rect.max(),
                                                  glm::vec2(rect.min.x, rect.max().y)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 at(toScreen * glm::vec4(corners[i], 0.0f, 1.0f));
            low = i == 0 ? at : glm::min(low, at);
            high = i == 0 ? at : glm::max(high, at);
        }
        const glm::ivec2 from{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y))};
        const glm::ivec2 to{static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
        return {from, to - from};
    }

    // Intersects the clip with a mask's rectangle; false when nothing is left to draw in.
    static bool Narrow(Clip& clip, const glm::ivec4& mask) {
        if (!clip.on) {
            clip = Clip{true, mask};
        } else {
            const glm::ivec2 from = glm::max(glm::ivec2(clip.rect), glm::ivec2(mask));
            const glm::ivec2 to = glm::min(glm::ivec2(clip.rect) + glm::ivec2(clip.rect.z, clip.rect.w),
                                           glm::ivec2(mask) + glm::ivec2(mask.z, mask.w));
            clip.rect = {from, glm::max(to - from, glm::ivec2(0))};
        }
        return clip.rect.z > 0 && clip.rect.w > 0;
    }

    // --- pictures -----------------------------------------------------------------------------------

    void DrawPicture(const Picture& picture, const Clip& clip) {
        const glm::vec4 color = picture.color * TintOf(picture);
        const UiRect rect = GraphicRect(picture);
        if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
        const SpriteUv uv = UvOf(picture.sprite);
        const bool textured = uv.pixels.x > 0.0f;
        Use(textured ? picture.sprite.image : nullptr, nullptr, clip);
        const glm::vec4 colors[4] = {color, color, color, color};
        switch (picture.type) {
        case PictureType::Sliced:
            if (textured && picture.sprite.border != glm::vec4(0.0f)) {
                Sliced(rect, uv, picture.sprite.border, colors);
                return;
            }
            Rect(rect.min, rect.max(), uv.atMin, uv.atMax, colors);
            return;
        case PictureType::Filled:
            Filled(picture, picture.preserveAspect && textured ? KeepAspect(rect, uv.pixels) : rect, uv,
                   color);
            return;
        case PictureType::Simple:
            break;
        }
        const UiRect shown = picture.preserveAspect && textured ? KeepAspect(rect, uv.pixels) : rect;
        Rect(shown.min, shown.max(), uv.atMin, uv.atMax, colors);
    }

    // Nine pieces: the corners at the sprite's own size (shrunk together when the rectangle is smaller
    // than both borders), the edges stretched along, the middle both ways.
    void Sliced(const UiRect& rect, const SpriteUv& uv, const glm::vec4& border,
                const glm::vec4 (&colors)[4]) {
        glm::vec2 low{border.x, border.y}, high{border.z, border.w};
        for (int axis = 0; axis < 2; ++axis) {
            const float both = low[axis] + high[axis];
            if (both > rect.size[axis] && both > 0.0f) {
                const float shrink = rect.size[axis] / both;
                low[axis] *= shrink;
                high[axis] *= shrink;
            }
        }
        const glm::vec2 uvStep = glm::sign(uv.atMax - uv.atMin) * uv.texel; // one sprite pixel inwards
        const std::array<glm::vec2, 4> at = {rect.min, rect.min + low, rect.max() - high, rect.max()};
        const std::array<glm::vec2, 4> tex = {uv.atMin, uv.atMin + glm::vec2(border.x, border.y) * uvStep,
                                              uv.atMax - glm::vec2(border.z, border.w) * uvStep, uv.atMax};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const glm::vec2 from{at[column].x, at[row].y}, to{at[column + 1].x, at[row + 1].y};
                if (to.x - from.x <= 0.0f || to.y - from.y <= 0.0f) continue;
                Rect(from, to, {tex[column].x, tex[row].y}, {tex[column + 1].x, tex[row + 1].y}, colors);
            }
    }

    void Filled(const Picture& picture, const UiRect& rect, const SpriteUv& uv, const glm::vec4& color) {
        const float fill = std::clamp(picture.fillAmount, 0.0f, 1.0f);
        if (fill <= 0.0f) return;
        const glm::vec4 colors[4] = {color, color, color, color};
        if (picture.fillMethod == FillMethod::Radial360) {
            if (fill < 1.0f) {
                Radial(rect, uv, fill, picture.fillOrigin, picture.fillClockwise, color);
                return;
            }
            Rect(rect.min, rect.max(), uv.atMin, uv.atMax, colors);
            return;
        }
        // A bar: the shown part of the rectangle along one axis, from one end.
        const int axis = picture.fillMethod == FillMethod::Vertical ? 1 : 0;
        const bool fromFar = picture.fillOrigin == 1;
        glm::vec2 from = rect.min, to = rect.max(), uvFrom = uv.atMin, uvTo = uv.atMax;
        if (fromFar) {
            from[axis] = to[axis] - rect.size[axis] * fill;
            uvFrom[axis] = uvTo[axis] + (uv.atMin[axis] - uvTo[axis]) * fill;
        } else {
            to[axis] = from[axis] + rect.size[axis] * fill;
            uvTo[axis] = uvFrom[axis] + (uv.atMax[axis] - uvFrom[axis]) * fill;
        }
        Rect(from, to, uvFrom, uvTo, colors);
    }

    // A sweep around the centre from the origin's side, cut out of the rectangle as a fan of triangles.
    // It is worked out on the square [-1, 1]² and stretched over the rectangle, so a quarter of the turn
    // covers a quarter of any rectangle.
    void Radial(const UiRect& rect, const SpriteUv& uv, float fill, int origin, bool clockwise,
                const glm::vec4& color) {
        const float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(((origin % 4) + 4) % 4);
        const float turn = clockwise ? -1.0f : 1.0f;
        const float sweep = 2.0f * kPi * fill;
        // The square's corners the sweep passes, by how far along the sweep they come.
        std::array<float, 4> passed{};
        std::size_t count = 0;
        for (int k = 0; k < 4; ++k) {
            const float corner = 0.25f * kPi + 0.5f * kPi * static_cast<float>(k);
            float along = std::fmod(turn * (corner - start), 2.0f * kPi);
            if (along < 0.0f) along += 2.0f * kPi;
            if (along > 0.0f && along < sweep) passed[count++] = along;
        }
        for (std::size_t i = 1; i < count; ++i) // a handful: sorted in place
            for (std::size_t at = i; at > 0 && passed[at - 1] > passed[at]; --at)
                std::swap(passed[at - 1], passed[at]);

        const auto place = [&](glm::vec2 square) {
            const glm::vec2 t = square * 0.5f + 0.5f;
            return Vertex(rect.min + rect.size * t, uv.atMin + (uv.atMax - uv.atMin) * t, color);
        };
        const std::uint32_t centre = place(glm::vec2(0.0f));
        std::uint32_t previous = place(SquareEdge(start));
        const auto fan = [&](glm::vec2 square) {
            const std::uint32_t next = place(square);
            out_.indices.insert(out_.indices.end(), {centre, previous, next});
            out_.batches.back().indexCount += 3;
            previous = next;
        };
        for (std::size_t i = 0; i < count; ++i)
            fan(SquareEdge(start + turn * passed[i]));
        fan(SquareEdge(start + turn * sweep));
    }

    // --- labels -------------------------------------------------------------------------------------

    void DrawLabel(const Label& label, const Clip& clip) {
        const UiRect rect = GraphicRect(label);
        const std::shared_ptr<const text::TextMesh> mesh = text::LabelMesh(label, rect.size, scale_);
        if (!mesh || mesh->quads.empty()) return;
        const glm::vec4 tint = TintOf(label);
        const glm::vec2 centre = rect.center();
        for (const text::GlyphQuad& glyph : mesh->quads) {
            Use(nullptr, glyph.page, clip);
            const glm::vec4 colors[4] = {glyph.colors[0] * tint, glyph.colors[1] * tint,
                                         glyph.colors[2] * tint, glyph.colors[3] * tint};
            // The glyph's texels run from its top left (uvMin) down to its bottom right (uvMax).
            Rect(centre + glyph.min, centre + glyph.max, {glyph.uvMin.x, glyph.uvMax.y},
                 {glyph.uvMax.x, glyph.uvMin.y}, colors);
        }
    }

    // --- the list -----------------------------------------------------------------------------------

    // Continues the last batch when it has the same texture and clip, else starts one.
    void Use(const std::shared_ptr<const Image>& image, const text::AtlasPage* page, const Clip& clip) {
        if (!out_.batches.empty()) {
            const UiBatch& last = out_.batches.back();
            if (last.image.get() == image.get() && last.page == page && last.clipped == clip.on &&
                (!clip.on || last.clip == clip.rect))
                return;
        }
        UiBatch& batch = out_.batches.emplace_back();
        batch.image = image;
        batch.page = page;
        batch.firstIndex = out_.indices.size();
        batch.clipped = clip.on;
        batch.clip = clip.on ? clip.rect : glm::ivec4(0);
    }

    std::uint32_t Vertex(glm::vec2 local, glm::vec2 uv, const glm::vec4& color) {
        const glm::vec2 at(toScreen_ * glm::vec4(local, 0.0f, 1.0f));
        out_.vertices.push_back(UiVertex{at, uv, color});
        return static_cast<std::uint32_t>(out_.vertices.size() - 1);
    }

    // A rectangle of the element's space; colours bottom left, bottom right, top right, top left.
    void Rect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4 (&colors)[4]) {
        const std::uint32_t first = Vertex(min, uvMin, colors[0]);
        Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, colors[1]);
        Vertex(max, uvMax, colors[2]);
        Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, colors[3]);
        out_.indices.insert(out_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        out_.batches.back().indexCount += 6;
    }

    UiDrawList& out_;
    glm::ivec2 screen_;
    const GameObject* root_ = nullptr;
    float scale_ = 1.0f;
    glm::mat4 pixelsFromCanvas_{1.0f};
    glm::mat4 canvasFromWorld_{1.0f};
    glm::mat4 toScreen_{1.0f};
};

} // namespace

void BuildUiDrawList(const UiWorld& ui, UiDrawList& out) {
    out.Clear();
    ui.CanvasesInto(out.canvasOrder);
    Builder builder(out, ui.screenSize());
    for (const Canvas* canvas : out.canvasOrder)
        if (canvas->isActiveAndEnabled()) builder.DrawCanvas(*canvas);
}

} // namespace engine
