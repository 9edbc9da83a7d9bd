/*
 * Paints the loading screen's pictures in code and assembles them into a canvas that
 * LoadController then drives. The anonymous helpers each return a finished image, which WholeImage
 * wraps as a sprite for the picture elements. BuildLoadingScreen adds these elements from back to
 * front, hands the bar, its two colours, the pools and the closing panel to the controller, and
 * finally schedules the two start calls. AddResourceHolder stands apart from the screen: it
 * creates the holder that the scene goes on to fill.
 */
#include "scenes/loading/LoadingScreen.h"

#include "core/startup/ListResourcesGame.h"
#include "core/startup/LoadController.h"
#include "core/startup/TextLoading.h"
#include "core/DialogTriggers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/Transform.h"
#include "ui/main/RunEffectPanel.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/FontFinder.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/icons/IconCanvas.h"
#include "scenes/ui/UiElements.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>

namespace tolvane {

namespace {

using namespace elements;

// Colours are red, green, blue and alpha from 0 to 1. SkyGradient converts these two to bytes
// itself, so a component outside that range would not fit its byte.
constexpr glm::vec4 kSkyTop{0.36f, 0.64f, 0.95f, 1.0f};
constexpr glm::vec4 kSkyBottom{0.70f, 0.88f, 1.0f, 1.0f};
// The alpha below 1 lets a little of the sky show through the empty part of the bar.
constexpr glm::vec4 kBarTrack{0.13f, 0.15f, 0.28f, 0.85f};
constexpr glm::vec4 kBarStart{1.0f, 0.55f, 0.15f, 1.0f}; // orange while it starts
constexpr glm::vec4 kBarEnd{0.3f, 0.85f, 0.4f, 1.0f};    // green when it is full
constexpr glm::vec4 kCover{0.05f, 0.06f, 0.12f, 1.0f};
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTitleColor{1.0f, 0.86f, 0.25f, 1.0f};
constexpr glm::vec4 kTitleShadow{0.08f, 0.12f, 0.35f, 0.75f};
// The single value fills all four components, giving a neutral tint for pictures that already
// carry their own colours.
constexpr glm::vec4 kWhite{1.0f};

// Reference pixels, from the middle of the screen (y up).
constexpr glm::vec2 kBarSize{340.0f, 36.0f};
constexpr float kBarInset = 5.0f; // the fill inside the track, on every side
constexpr float kBarY = -250.0f;
constexpr glm::vec2 kLoadingBox{420.0f, 50.0f};
// Centre of a box 50 high, so it spans -330 to -280. The bar's lower edge is at -250 - 18 = -268,
// which leaves 12 pixels between them; move the two together.
constexpr float kLoadingY = -305.0f;
constexpr int kLoadingFontSize = 32;
constexpr glm::vec2 kTitleBox{460.0f, 110.0f};
constexpr float kTitleY = 250.0f;
constexpr int kTitleFontSize = 62;
constexpr glm::vec2 kTitleShadowOffset{3.0f, -4.0f};
constexpr float kEmblemSize = 240.0f;
// With a size of 240 the emblem spans -100 to 140, clear of the title box above (195 to 305) and
// of the bar below (top edge at -232).
constexpr float kEmblemY = 20.0f;

// The track's sprite: a rounded square that the sliced picture stretches, its round ends kept.
constexpr int kTrackSprite = 36;
// Half of kTrackSprite, so the two borders use up the whole sprite and the round ends lie entirely
// inside them. At the bar's height of 36 the ends keep their drawn size, and only the middle 340 -
// 2 × 18 = 304 pixels are stretched. Change it together with kTrackSprite.
constexpr float kTrackBorder = 18.0f;

// Draws a white strip whose ends are half circles, using the distance from each pixel's centre to
// the shape's edge (negative inside). White leaves the colour to the picture that shows it. Equal
// width and height give a disc, and a size of 1 × 1 gives one opaque pixel, which the cover uses
// as a plain fill.
std::shared_ptr<const engine::Image> RoundedStrip(int width, int height) {
    auto image = std::make_shared<engine::Image>();
    image->width = width;
    image->height = height;
    image->rgba.assign(static_cast<std::size_t>(width * height) * 4, 0);
    // Serves twice below: as the middle of the shape and as its half size, since the shape fills
    // the image from edge to edge.
    const glm::vec2 centre{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const float radius = static_cast<float>(height) * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = icons::Box(p, centre, centre, radius);
            // The edge is softened over one pixel: a centre 0.25 outside the shape gets 0.5 - 0.25
            // = 0.25 coverage, stored as alpha 64.
            const float coverage = d < -0.5f ? 1.0f : (d > 0.5f ? 0.0f : 0.5f - d);
            std::uint8_t* px = &image->rgba[static_cast<std::size_t>(y * width + x) * 4];
            // Transparent pixels are white too, so filtering at the rim doesn't blend in a dark
            // colour.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
        }
    return image;
}

// The sky behind everything: a column of colour from kSkyTop down to kSkyBottom, stretched over the screen.
std::shared_ptr<const engine::Image> SkyGradient() {
    // One pixel of width is enough because the colour changes only from row to row.
    constexpr int kRows = 128;
    auto image = std::make_shared<engine::Image>();
    image->width = 1;
    image->height = kRows;
    image->rgba.resize(static_cast<std::size_t>(kRows) * 4);
    for (int row = 0; row < kRows; ++row) {
        // Dividing by kRows - 1 makes the last row reach t = 1, so both end colours appear
        // exactly.
        const float t = static_cast<float>(row) / static_cast<float>(kRows - 1);
        const glm::vec4 c = kSkyTop + (kSkyBottom - kSkyTop) * t;
        for (int k = 0; k < 4; ++k)
            image->rgba[static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
    }
    return image;
}

// The game's emblem: a low sun over a three-lane road running away to the horizon.
std::shared_ptr<const engine::Image> RoadEmblem() {
    constexpr int kSize = 256;
    auto image = std::make_shared<engine::Image>(icons::BlankAtlas(1, 1, kSize));
    // Shapes are painted in order, later ones over earlier ones: sun, kerb, road surface, lane
    // lines. Coordinates are pixels of the 256-pixel square with y growing downwards, unlike the
    // layout constants above.
    icons::IconCanvas canvas(*image, 0, 0, kSize);
    const glm::vec4 sun{1.0f, 0.80f, 0.30f, 1.0f};
    const glm::vec4 road{0.24f, 0.25f, 0.34f, 1.0f};
    const glm::vec4 kerb{0.95f, 0.45f, 0.25f, 1.0f};
    const glm::vec4 lines{1.0f, 1.0f, 1.0f, 0.95f};
    const glm::vec4 outline{0.10f, 0.12f, 0.30f, 1.0f};
    const glm::vec2 horizon{128.0f, 112.0f};
    canvas.FillOutlined(
        [&](glm::vec2 p) {
            return icons::Circle(p, {128.0f, 92.0f}, 62.0f);
        },
        sun, outline, 5.0f);
    const glm::vec2 far[2] = {{112.0f, 112.0f}, {144.0f, 112.0f}};
    const glm::vec2 near[2] = {{20.0f, 246.0f}, {236.0f, 246.0f}};
    // The corners go round the outline: far left, far right, near right, near left. Swapping the
    // last two would make the sides cross.
    const glm::vec2 edge[4] = {far[0], far[1], near[1], near[0]};
    canvas.FillOutlined([&](glm::vec2 p) { return icons::Polygon(p, edge); }, kerb, outline, 5.0f);
    // The road surface is inset by 3 pixels at the horizon and by 14 at the near end, so the strip
    // of kerb left visible narrows with distance.
    const glm::vec2 inner[4] = {far[0] + glm::vec2(3.0f, 0.0f), far[1] - glm::vec2(3.0f, 0.0f),
                                near[1] - glm::vec2(14.0f, 0.0f), near[0] + glm::vec2(14.0f, 0.0f)};
    canvas.Fill([&](glm::vec2 p) { return icons::Polygon(p, inner); }, road);
    // The two lane lines, dashed, their dashes longer and wider nearer the viewer.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec2 top = horizon + glm::vec2(side * 5.5f, 0.0f);
        const glm::vec2 bottom{128.0f + side * 36.0f, 246.0f};
        for (const glm::vec2 dash :
             {glm::vec2(0.08f, 0.18f), glm::vec2(0.30f, 0.46f), glm::vec2(0.62f, 0.88f)}) {
            // Each dash is a pair of fractions along the line from horizon to foreground. The last
            // one, 0.62 to 0.88, runs from y = 112 + 134 × 0.62, about 195, to about 230, and its
            // thickness value is 1 + 4 × 0.88 = 4.52 against 1.72 for the first.
            const glm::vec2 from = top + (bottom - top) * dash.x, to = top + (bottom - top) * dash.y;
            canvas.Fill([&](glm::vec2 p) { return icons::Segment(p, from, to, 1.0f + 4.0f * dash.y); },
                        lines);
        }
    }
    return image;
}

engine::Sprite WholeImage(std::shared_ptr<const engine::Image> image) {
    engine::Sprite sprite;
    // The size must be read before the pointer is moved into the sprite, because the move leaves
    // image empty.
    sprite.rect = {0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite.image = std::move(image);
    return sprite;
}

// The transition cover: folded flat until the bar is full, then "TriClose" (the RunEffectPanel's
// CallClose) draws it shut from the middle outwards, on real time, before the main scene loads.
void AddCoverMotion(engine::GameObject& cover) {
    constexpr float kCloseSeconds = 0.35f;
    auto clip = std::make_shared<engine::AnimationClip>("CoverClose", kCloseSeconds);
    clip->AddTrack("").Scale(0.0f, {1.0f, 0.0f, 1.0f}).Scale(kCloseSeconds, glm::vec3(1.0f));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTimedState("Open", 0.0f);
    controller->AddState("Closing", clip);
    controller->AddAnyStateTransition("Closing", std::string(dialog::kTriggerClose));
    // Sets the same flat scale as the clip's first key. The "Open" state is given no clip, so the
    // cover's own scale has to keep it folded until the trigger arrives.
    cover.transform().setLocalScale({1.0f, 0.0f, 1.0f});
    auto& animator = cover.AddComponent<engine::Animator>();
    animator.setController(controller);
    // Unscaled time lets the cover finish closing even if the game's time scale is zero.
    animator.updateMode = engine::TimeMode::Unscaled;
    auto& effect = cover.AddComponent<RunEffectPanel>();
    effect.startOpen = false;
}

} // namespace

engine::GameObject& BuildLoadingScreen(engine::World& world, const LoadingScreenParts& parts) {
    engine::World::BuildScope scope(world);
    engine::GameObject& screen = world.CreateObject("LoadingScreen");
    screen.AddComponent<engine::Canvas>();

    AddPicture(Stretch(world, "Background", screen), WholeImage(SkyGradient()), kWhite);
    AddPicture(Element(world, "Emblem", screen, kCentre, {0.0f, kEmblemY}, glm::vec2(kEmblemSize)),
               WholeImage(RoadEmblem()), kWhite)
        .preserveAspect = true;

    // The title in the bold face (the default one when none is installed), over its own shadow.
    const char* const title = "Tolvane Dash";
    const std::shared_ptr<const engine::Font> bold =
        engine::text::FindFont("en", engine::text::FontWeight::Bold);
    // Works out at (3, 246), slightly right of and below the title. The shadow label is added
    // first so that the title lies over it.
    const glm::vec2 shadowAt = glm::vec2(0.0f, kTitleY) + kTitleShadowOffset;
    AddLabel(Element(world, "TextTitleShadow", screen, kCentre, shadowAt, kTitleBox), title, kTitleFontSize,
             kTitleShadow)
        .font = bold;
    AddLabel(Element(world, "TextTitle", screen, kCentre, {0.0f, kTitleY}, kTitleBox), title, kTitleFontSize,
             kTitleColor)
        .font = bold;

    engine::Sprite trackSprite = WholeImage(RoundedStrip(kTrackSprite, kTrackSprite));
    trackSprite.border = glm::vec4(kTrackBorder);
    engine::GameObject& track = Element(world, "ProgressTrack", screen, kCentre, {0.0f, kBarY}, kBarSize);
    AddPicture(track, trackSprite, kBarTrack, engine::PictureType::Sliced);
    // The fill's own strip is as long as the bar, so its round ends keep their shape as it grows.
    const glm::vec2 fillSize = kBarSize - glm::vec2(2.0f * kBarInset);
    // The size is 330 × 26, the same as the stretched element below, which is inset by the same 5
    // pixels. Keep both tied to kBarInset, or the round ends would be distorted.
    const engine::Sprite fillSprite =
        WholeImage(RoundedStrip(static_cast<int>(fillSize.x), static_cast<int>(fillSize.y)));
    engine::Picture& bar = AddPicture(Stretch(world, "ImgProgress", track, kBarInset), fillSprite,
                                      kBarStart, engine::PictureType::Filled);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;

    engine::GameObject& text = Element(world, "TextLoading", screen, kCentre, {0.0f, kLoadingY}, kLoadingBox);
    // The label starts without text; TextLoading receives it below and supplies the word.
    engine::Label& label = AddLabel(text, {}, kLoadingFontSize, kTextColor);
    auto& loadingText = text.AddComponent<TextLoading>();
    loadingText.textLoading = &label;

    engine::Handle<engine::GameObject> panel = parts.effectPanel;
    // A panel supplied by the caller is used as it is. Otherwise the cover is added after the
    // other elements, so that it closes over them, and stays inactive.
    if (!panel) {
        engine::GameObject& cover = Stretch(world, "EffectPanel", screen);
        AddPicture(cover, WholeImage(RoundedStrip(1, 1)), kCover);
        AddCoverMotion(cover);
        cover.SetActive(false);
        panel = cover.handle();
    }

    auto& controller = screen.AddComponent<LoadController>();
    controller.poolTerrains = parts.poolTerrains;
    controller.poolOthers = parts.poolOthers;
    controller.imgProgress = &bar;
    // The same colour the bar was created with, so the tint doesn't jump when the controller takes
    // over.
    controller.colorStart = kBarStart;
    controller.colorEnd = kBarEnd;
    controller.effectPanel = panel;

    // The scene's "shown" event: the first frame after it is built.
    controller.Invoke(LoadController::kCallStartMethod, 0.0f);
    loadingText.Invoke(TextLoading::kCallStartMethod, 0.0f);
    return screen;
}

// Fills only the icon fields; the returned reference lets the caller set the rest. The icons are
// copied out of a const argument, so the caller may pass a temporary, as BuildLoadingScene does.
ListResourcesGame& AddResourceHolder(engine::GameObject& object, const GameIcons& icons) {
    return object.AddComponent<ListResourcesGame>([&](ListResourcesGame& holder) {
        holder.listIconItem = icons.listIconItem;
        holder.listIconBonus = icons.listIconBonus;
        holder.iconHeadStart = icons.iconHeadStart;
        holder.iconScoreBooster = icons.iconScoreBooster;
        holder.iconAvatarNull = icons.iconAvatarNull;
    });
}

} // namespace tolvane
