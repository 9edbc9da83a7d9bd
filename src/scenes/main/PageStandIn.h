#pragma once

#include <string>
#include <string_view>

#include "platform/object/Behaviour.h"

// Stands in for a page that is not in the game yet (results, new best, mystery boxes). The run end opens
// the page by calling "CallStart" on its container's "MainCamera" child; the stand-in says in the log
// which page would show, hides its container and sends the runner back to the menu, as the page's Home
// button will.
class PageStandIn final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PageStandIn)
    static constexpr std::string_view kCallStartMethod = "CallStart";

    std::string pageName; // for the log line
    float timeShow = 0.5f; // seconds before the way back

    void CallStart();
    void BackToMenu();

    void DeclareMethods(engine::MethodTable& table) override;
};
