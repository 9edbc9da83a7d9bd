/*
 * Drives the loading screen as a chain of delayed calls: CallStart, CallRun, a repeating
 * CheckProgress, then NextScene. The pool handle stored in Modules links the steps: CallRun
 * messages it and PoolProgress reads its builder. CallStart must therefore come first.
 */
#include "core/startup/LoadController.h"

#include "core/Modules.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/ui/Picture.h"
#include "track/streaming/CreatePoolTerrains.h"

#include <algorithm>
#include <fmt/format.h>

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke(kCallRunMethod, timeBeforeRun);
}

void LoadController::CallRun() {
    if (engine::GameObject* pool = Modules::poolTerrains.get()) {
        pool->SendMessage(CreatePoolTerrains::kCallStartMethod);
    } else {
        engine::Log::Warning("loading screen: no track-piece pool is set; the main scene loads without one");
    }
    // Polling starts even without a pool; PoolProgress then reports 1 and the chain moves on to
    // the scene load.
    Invoke(kCheckProgressMethod, timeCheckProgress);
}

float LoadController::PoolProgress() {
    const engine::GameObject* pool = Modules::poolTerrains.get();
    const CreatePoolTerrains* builder = pool != nullptr ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
    if (builder == nullptr) {
        // Nothing to wait for: the bar fills at once rather than holding the game on the loading screen.
        if (pool != nullptr && !reportedNoBuilder_) {
            reportedNoBuilder_ = true;
            engine::Log::Warning(
                fmt::format("loading screen: {} carries no pool builder; counted as built", pool->path()));
        }
        return 1.0f;
    }
    // The clamp keeps the bar and the colour blend within their ends and lets an overshoot count
    // as finished.
    return std::clamp(builder->GetPercent(), 0.0f, 1.0f);
}

void LoadController::CheckProgress() {
    const float fill = PoolProgress();
    if (engine::Picture* bar = imgProgress.get()) {
        bar->fillAmount = fill;
        // Blends linearly between the two colours: a fill of 0.25 gives a quarter of the way from
        // colorStart to colorEnd.
        bar->color = colorStart + (colorEnd - colorStart) * fill;
    }
    if (fill < 1.0f) {
        // Each check schedules just one successor, and only while the pool is unfinished, so the
        // steps below run once per chain.
        Invoke(kCheckProgressMethod, timeCheckProgress);
        return;
    }
    if (engine::GameObject* panel = effectPanel.get()) {
        panel->SetActive(true);
        panel->SendMessage(kEffectPanelCloseMethod);
    }
    Invoke(kNextSceneMethod, timeBeforeNextScene);
}

void LoadController::NextScene() {
    // Drops this behaviour's pending calls so that no step of the chain is left waiting when the
    // scene changes.
    CancelInvoke();
    world().LoadScene(nameSceneLoad);
}

void LoadController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &LoadController::CallStart);
    table.Add(kCallRunMethod, &LoadController::CallRun);
    table.Add(kCheckProgressMethod, &LoadController::CheckProgress);
    table.Add(kNextSceneMethod, &LoadController::NextScene);
}
