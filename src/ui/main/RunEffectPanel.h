#pragma once

#include "platform/object/Behaviour.h"

#include <string_view>

// A panel that opens itself when made ("TriOpen") and goes timeRun seconds later; CallClose folds it
// ("TriClose"), as the loading screen does when the main scene is ready.
class RunEffectPanel final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RunEffectPanel)
    static constexpr std::string_view kCallCloseMethod = "CallClose";

    bool startOpen = true;
    float timeRun = 1.1f;

    void CallClose();

    void Start() override;
    void DeclareMethods(engine::MethodTable& table) override;
};
