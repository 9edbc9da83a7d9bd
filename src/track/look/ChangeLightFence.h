#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

// A signal lamp beside the track: its renderer on the same object shows red, green, then yellow (when the
// lamp has a yellow) and red again, each phase lasting a random time from timeChange. A lamp without a
// yellow alternates red and green. A lamp on a track piece that went back to the pool (its calls
// cancelled) picks its cycle up again when the piece is laid anew.
class ChangeLightFence final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ChangeLightFence)

    static constexpr std::string_view kUpdateNewLightMethod = "UpdateNewLight";

    std::shared_ptr<engine::Material> lightRed;
    std::shared_ptr<engine::Material> lightGreen;
    std::shared_ptr<engine::Material> lightYellow; // optional
    glm::vec2 timeChange{5.0f, 10.0f};             // the range of a phase's length, seconds
    bool lightRedNow = true;

    void Start() override;
    void OnEnable() override;
    void DeclareMethods(engine::MethodTable& table) override;

    // The next phase, and the call that ends it.
    void UpdateNewLight();

    bool lightYellowShown() const { return lightYellowNow; }

private:
    void Show(const std::shared_ptr<engine::Material>& material);
    void ScheduleNext();

    bool lightYellowNow = false;
    engine::Handle<engine::MeshRenderer> myMesh;
};
