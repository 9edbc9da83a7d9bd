/*
 * CallStart logs the page's name and schedules BackToMenu by name after timeShow seconds, so
 * DeclareMethods has to list both methods.
 */
#include "scenes/main/PageStandIn.h"

#include "core/Modules.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "ui/main/PageMainGame.h"

#include <fmt/format.h>

namespace {
constexpr std::string_view kBackToMenuMethod = "BackToMenu";
}

void PageStandIn::CallStart() {
    engine::Log::Info(fmt::format("the {} page is not in the game yet: back to the menu", pageName));
    // Drops a return that is still pending, so a repeated CallStart restarts the wait instead of
    // going back twice.
    CancelInvoke();
    Invoke(kBackToMenuMethod, timeShow);
}

void PageStandIn::BackToMenu() {
    // The page's container is this object's parent, as the run end found it.
    if (engine::GameObject* container = gameObject().parentObject()) container->SetActive(false);
    if (engine::GameObject* page = Modules::containMainGame.get()) {
        // The page is activated before its reset. If the container or its PageMainGame is absent,
        // control falls through to the warning with this container already hidden.
        page->SetActive(true);
        if (auto* main = page->GetComponentInChildren<PageMainGame>()) {
            main->ResetGame();
            return;
        }
    }
    engine::Log::Warning("no main page: the game stays at the end of the run");
}

void PageStandIn::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &PageStandIn::CallStart);
    table.Add(kBackToMenuMethod, &PageStandIn::BackToMenu);
}
