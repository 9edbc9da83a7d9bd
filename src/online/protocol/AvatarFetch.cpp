#include "online/protocol/AvatarFetch.h"

#include "core/Modules.h"
#include "online/protocol/ScoreForms.h"
#include "platform/Engine.h"
#include "platform/http/HttpClient.h"

#include <algorithm>

engine::Sprite AvatarSprite(std::shared_ptr<const engine::Image> image) {
    engine::Sprite sprite;
    if (!image) return sprite;
    // The rectangle counts up from the picture's bottom edge: this is its lower-left corner.
    sprite.rect = {0.0f, 0.0f, static_cast<float>(std::min(image->width, kAvatarSide)),
                   static_cast<float>(std::min(image->height, kAvatarSide))};
    sprite.pivot = {0.0f, 0.0f};
    sprite.image = std::move(image);
    return sprite;
}

engine::Routine LoadAvatar(std::string url, engine::Handle<engine::Picture> target, AvatarTextures* textures,
                           int slot) {
    engine::HttpClient* http = engine::Engine::services().http;
    if (http == nullptr) co_return;
    std::shared_ptr<engine::HttpRequest> request = http->Get(url);
    while (!request->isDone() && request->error().empty())
        co_await engine::WaitSeconds{Modules::requestTime};

    std::shared_ptr<const engine::Image> image = request->error().empty() ? request->image() : nullptr;
    request.reset();
    if (!image || url == ScoreForms::kMissing || !target) co_return;
    // A board rebuilt while this picture was on its way has a new, shorter list: the slot may be gone.
    if (textures != nullptr && slot >= 0 && static_cast<std::size_t>(slot) < textures->size())
        (*textures)[static_cast<std::size_t>(slot)] = image;
    target->sprite = AvatarSprite(std::move(image));
}
