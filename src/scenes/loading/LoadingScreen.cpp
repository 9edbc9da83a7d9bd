#include "scenes/loading/LoadingScreen.h"

#include "core/startup/ListResourcesGame.h"
#include "core/startup/LoadController.h"
#include "core/startup/TextLoading.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/icons/IconCanvas.h"

#include <glm/vec4.hpp>
#include <memory>

namespace tolvane {

namespace {

constexpr glm::vec4 kSky{0.45f, 0.74f, 0.96f, 1.0f};
constexpr glm::vec4 kBarTrack{0.13f, 0.15f, 0.28f, 0.85f};
constexpr glm::vec4 kBarStart{1.0f, 0.55f, 0.15f, 1.0f}; // orange while it starts
constexpr glm::vec4 kBarEnd{0.3f, 0.85f, 0.4f, 1.0f};    // green when it is full
constexpr glm::vec4 kCover{0.05f, 0.06f, 0.12f, 1.0f};
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};

// The bar's picture: a white rounded strip, tinted by the picture's colour.
constexpr int kBarWidth = 320, kBarHeight = 28;
constexpr float kBarY = -250.0f; // below the middle of the screen
constexpr float kTextY = -300.0f;
constexpr int kLoadingFontSize = 30;
constexpr glm::vec2 kReferenceScreen{480.0f, 800.0f};

std::shared_ptr<const engine::Image> RoundedStrip(int width, int height) {
    auto image = std::make_shared<engine::Image>();
    image->width = width;
    image->height = height;
    image->rgba.assign(static_cast<std::size_t>(width * height) * 4, 0);
    const glm::vec2 centre{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const float radius = static_cast<float>(height) * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = icons::Box(p, centre, centre, radius);
            const float coverage = d < -0.5f ? 1.0f : (d > 0.5f ? 0.0f : 0.5f - d);
            std::uint8_t* px = &image->rgba[static_cast<std::size_t>(y * width + x) * 4];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
        }
    return image;
}

engine::Sprite WholeImage(std::shared_ptr<const engine::Image> image) {
    engine::Sprite sprite;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite.image = std::move(image);
    return sprite;
}

engine::Picture& AddPicture(engine::World& world, const char* name, engine::GameObject& parent,
                            const engine::Sprite& sprite, const glm::vec4& color, glm::vec3 position,
                            glm::vec3 scale = glm::vec3(1.0f)) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    auto& picture = object.AddComponent<engine::Picture>();
    picture.sprite = sprite;
    picture.color = color;
    return picture;
}

} // namespace

engine::GameObject& BuildLoadingScreen(engine::World& world, const LoadingScreenParts& parts) {
    engine::World::BuildScope scope(world);
    engine::GameObject& screen = world.CreateObject("LoadingScreen");
    const engine::Sprite strip = WholeImage(RoundedStrip(kBarWidth, kBarHeight));
    // One white pixel stretched over the whole screen.
    const engine::Sprite pixel = WholeImage(RoundedStrip(1, 1));

    AddPicture(world, "Background", screen, pixel, kSky, glm::vec3(0.0f), glm::vec3(kReferenceScreen, 1.0f));
    AddPicture(world, "ProgressTrack", screen, strip, kBarTrack, {0.0f, kBarY, 0.0f}, {1.04f, 1.3f, 1.0f});
    engine::Picture& bar = AddPicture(world, "ImgProgress", screen, strip, kBarStart, {0.0f, kBarY, 0.0f});
    bar.fillAmount = 0.0f;

    engine::GameObject& text = world.CreateObject("TextLoading", &screen);
    text.transform().setLocalPosition({0.0f, kTextY, 0.0f});
    auto& label = text.AddComponent<engine::Label>();
    label.fontSize = kLoadingFontSize;
    label.color = kTextColor;
    auto& loadingText = text.AddComponent<TextLoading>();
    loadingText.textLoading = &label;

    engine::Handle<engine::GameObject> panel = parts.effectPanel;
    if (!panel) {
        engine::Picture& cover = AddPicture(world, "EffectPanel", screen, pixel, kCover, glm::vec3(0.0f),
                                            glm::vec3(kReferenceScreen, 1.0f));
        cover.gameObject().SetActive(false);
        panel = cover.gameObject().handle();
    }

    auto& controller = screen.AddComponent<LoadController>();
    controller.poolTerrains = parts.poolTerrains;
    controller.poolOthers = parts.poolOthers;
    controller.imgProgress = &bar;
    controller.colorStart = kBarStart;
    controller.colorEnd = kBarEnd;
    controller.effectPanel = panel;

    // The scene's "shown" event: the first frame after it is built.
    controller.Invoke(LoadController::kCallStartMethod, 0.0f);
    loadingText.Invoke(TextLoading::kCallStartMethod, 0.0f);
    return screen;
}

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
