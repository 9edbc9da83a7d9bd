#pragma once

#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DialogMotion.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/main/MenuLayout.h"
#include "scenes/ui/UiElements.h"
#include "scenes/main/RunDisplayLayout.h"
#include "TestWorld.h"
#include "ui/main/PageMainGame.h"

#include <memory>
#include <string>
#include <vector>

// The main page alone in a small world: its canvas with the menu, the in-run display and the swipe
// surface, its transition, a rate dialog, the page containers, and a few sound players with named clips
// so a test can tell which sounds played. No track, camera or characters: the steps that use them are
// no-ops. The page starts (ResetGame) in the first frame, which the constructor runs.
struct PageWorld {
    TestWorld tw;
    PageMainGame* page = nullptr;
    engine::GameObject* rateBox = nullptr;
    engine::GameObject* otherDialog = nullptr;

    explicit PageWorld(bool start = true) {
        engine::World& world = tw.world();
        {
            // As a scene file: the page wakes (and hands its references to the hub) once they are all set.
            engine::World::BuildScope scope(world);
            engine::GameObject& main = world.CreateObject("MainGame");
            engine::GameObject& camera = world.CreateObject("MainCamera", &main);
            page = &camera.AddComponent<PageMainGame>();
            page->containMainGame = &main;
            tolvane::AddPageTransition(camera);
            engine::GameObject& templates = world.CreateObject("Templates");
            templates.SetActive(false);
            engine::GameObject& canvas = world.CreateObject("PageCanvas");
            canvas.AddComponent<engine::Canvas>();
            const tolvane::MainPageSprites sprites = tolvane::BuildMainPageSprites();
            tolvane::BuildSwipeSurface(world, canvas, *page);
            tolvane::BuildRunDisplay(world, canvas, *page, sprites, templates);
            tolvane::BuildMenu(world, canvas, *page, sprites);
            rateBox = &Dialog(canvas, "RateBox");
            page->rateBox = rateBox;
            otherDialog = &Dialog(canvas, "GetKeysBox");
            page->getKeysBox = otherDialog;
            for (const char* name : {"ContainHeroConstruct", "ContainAchievement", "ContainShopItem"}) {
                engine::GameObject& container = world.CreateObject(name);
                container.SetActive(false);
                pages.push_back(&container);
            }
            page->containHeroConstruct = pages[0];
            page->containAchievement = pages[1];
            page->containShopItem = pages[2];
            for (int i = 0; i < 6; ++i) {
                auto& player = world.CreateObject("Player").AddComponent<engine::AudioSource>();
                Modules::audioSource.emplace_back(&player);
            }
            Modules::audioTapPlay = Clip("tap");
            Modules::audioPoStart = Clip("police");
            Modules::audioButton = Clip("button");
            Modules::audioSurprise = Clip("surprise");
        }
        if (start) Frame();
    }

    // The names of the clips the one-shot players are playing now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const auto& player : Modules::audioSource)
            if (player && player->isPlaying() && player->clip) names.push_back(player->clip->name);
        return names;
    }
    bool IsPlaying(const std::string& name) const {
        for (const std::string& playing : Playing())
            if (playing == name) return true;
        return false;
    }

    engine::Animator& transition() const { return *page->gameObject().GetComponent<engine::Animator>(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            tw.FrameWithInput();
    }
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / tw.frameTime() + 0.5f)); }

    // A finger's tap at an element's centre: down in one frame, up in the next.
    void Tap(const engine::GameObject& element) {
        glm::vec2 point{0.0f};
        if (!tolvane::elements::ScreenCentre(element, point)) return;
        tw.input().PointerDown(1, point);
        Frame();
        tw.input().PointerUp(1, point);
        Frame();
    }

    std::vector<engine::GameObject*> pages;

private:
    static Modules::Clip Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->samples.assign(static_cast<std::size_t>(clip->sampleRate * 2), 0); // two seconds
        return clip;
    }
    engine::GameObject& Dialog(engine::GameObject& canvas, const char* name) {
        engine::GameObject& dialog = tolvane::elements::Element(tw.world(), name, canvas, tolvane::elements::kCentre,
                                                            {0.0f, 0.0f}, {300.0f, 300.0f});
        dialog.SetActive(false);
        engine::AddDialogMotion(dialog);
        return dialog;
    }
};
