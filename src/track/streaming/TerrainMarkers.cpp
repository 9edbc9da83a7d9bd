// The race against other players' scores on the in-run target panel: the points still needed, a marker
// for every score passed, and the next target's picture downloaded as it comes up.
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "online/protocol/AvatarFetch.h"
#include "platform/object/World.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/math/RoundHalfEven.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/UpperText.h"

#include <fmt/format.h>

namespace {

// The target panel's and the marker's parts.
constexpr std::string_view kAvatarChild = "Avatar";
constexpr std::string_view kNameChild = "TextHighScore";

engine::Picture* AvatarOf(const engine::GameObject& panel) {
    const engine::GameObject* child = panel.FindDescendant(kAvatarChild);
    return child != nullptr ? child->GetComponent<engine::Picture>() : nullptr;
}

engine::Label* NameOf(const engine::GameObject& panel) {
    const engine::GameObject* child = panel.FindDescendant(kNameChild);
    return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

// The marker goes after its time; the streamer owns the wait, so a marker never outlives a track that
// is itself gone (then the interface it hangs in is gone too).
engine::Routine DestroyLater(engine::Handle<engine::GameObject> object, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::GameObject* target = object.get()) target->world().Destroy(*target);
}

} // namespace

void TerrainController::UpdatePassing() {
    engine::GameObject* panel = Modules::panelHighScoreNow.get();
    if (panel == nullptr || !panel->activeSelf()) return;

    if (Modules::scorePlayer < Modules::totalScoreNow) {
        if (engine::Label* needed = Modules::textHighScore.get())
            needed->text = fmt::format("{}", RoundHalfEven(Modules::totalScoreNow - Modules::scorePlayer));
        return;
    }

    // The target is passed.
    engine::Picture* avatar = AvatarOf(*panel);
    engine::Label* name = NameOf(*panel);
    const engine::Sprite picture = avatar != nullptr ? avatar->sprite : engine::Sprite{};
    const std::size_t n = Modules::fbHighScore.size();
    if (n == 0) {
        // The target was the player's own best: nothing follows it.
        CreateEffectAvatar(picture, AllLanguages::Text(AllLanguages::playHighScore));
        panel->SetActive(false);
        return;
    }

    CreateEffectAvatar(picture, name != nullptr ? name->text : std::string());
    if (n >= 2) {
        // The next target is the one before the last: the lists hold the nearest target last.
        const std::size_t next = n - 2;
        if (avatar != nullptr) avatar->sprite = Modules::iconAvatarNull;
        // A picture still on its way belongs to the target just passed: it must not land on this one.
        if (avatarDownload_ != 0) StopRoutine(avatarDownload_);
        avatarDownload_ = 0;
        if (next < Modules::fbAvatarEnemy.size()) LoadImage(Modules::fbAvatarEnemy[next]);
        if (name != nullptr && next < Modules::fbNameEnemy.size())
            name->text = UpperText(Modules::fbNameEnemy[next]);
        Modules::totalScoreNow = Modules::fbHighScore[next];
    } else {
        panel->SetActive(false);
    }
    if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
    if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
    Modules::fbHighScore.pop_back();
}

void TerrainController::CreateEffectAvatar(const engine::Sprite& picture, const std::string& newName) {
    const float now = world().clock().time();
    if (now - oldTimeEffect < kMarkerGap) return;
    oldTimeEffect = now;
    if (!effectAvatar || !containEffectAvatar) return;

    engine::GameObject& marker = world().Instantiate(*effectAvatar, containEffectAvatar.get());
    // At the origin of its parent, as if made at the world's origin and parented without keeping it.
    marker.transform().setLocalPosition(glm::vec3(0.0f));
    marker.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    marker.SetActive(true);
    if (engine::Picture* avatar = AvatarOf(marker)) avatar->sprite = picture;
    if (engine::Label* name = NameOf(marker)) name->text = newName;
    StartRoutine(DestroyLater(marker.handle(), kMarkerLife));
}

void TerrainController::LoadImage(const std::string& url) {
    const float now = world().clock().time();
    if (now - oldTimeLoad < kDownloadGap) return; // dropped: the placeholder stays
    oldTimeLoad = now;
    const engine::GameObject* panel = Modules::panelHighScoreNow.get();
    engine::Picture* avatar = panel != nullptr ? AvatarOf(*panel) : nullptr;
    // Polls every Modules::requestTime; shows at most the picture's lower-left 128 × 128 pixels, and
    // leaves the placeholder after a failure, an empty reply or the address "Null".
    avatarDownload_ = StartRoutine(LoadAvatar(url, engine::Handle<engine::Picture>(avatar)));
}
