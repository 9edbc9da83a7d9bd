#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class GameObject;
class Material;
struct RenderSettings;
class World;
} // namespace engine

class ChangeHeightFog;
class ShadowFixed;

namespace tolvane {

// The look of the run: bounds of the world bend (per unit of distance squared for the bends, in units for
// the biases). The world always drops gently away towards the horizon and sways left and right; the bend
// starts a few units ahead of the camera.
struct BendBounds {
    float minXBend = -0.0012f, maxXBend = 0.0012f;
    float minYBend = -0.0015f, maxYBend = -0.0003f;
    float minXBias = 0.0f, maxXBias = 8.0f;
    float minYBias = 0.0f, maxYBias = 8.0f;
};
// The value each bend starts from.
inline constexpr float kStartYBend = -0.0008f;

// What BuildWorldLook made, for the parts of the scene that refer to it.
struct WorldLook {
    engine::GameObject* curvedWorld = nullptr;    // the bend's object, switched by the settings dialog
    engine::GameObject* shadowTemplate = nullptr; // the blob shadow the characters copy
    ChangeHeightFog* heightFog = nullptr;         // on the camera, switched off until a balloon ride
    std::shared_ptr<engine::Material> cityMaterial;
};

// The whole look of the main scene in one call: the render settings of the run with the turning sky, the
// bend kit under `parent`, the blob shadow's template under `templates`, the painted city skyline on
// `fakeCity` and the height fog on the camera (fading that skyline).
WorldLook BuildWorldLook(engine::World& world, engine::GameObject& cameraObject, engine::GameObject& parent,
                         engine::GameObject& templates, engine::GameObject& fakeCity);

// --- the parts, each on its own ---------------------------------------------------------------------

// Fog of the run's colour from 70 to 130 units (the height fog's normal distances), the sun, the ambient
// light and the sky material.
void ApplyRunRenderSettings(engine::RenderSettings& settings);
// The soft sky: an unlit, unfogged panorama (u around the horizon, v from below the horizon at the bottom
// to the zenith at the top) with a "_Rotation" in degrees. One shared material.
std::shared_ptr<engine::Material> SkyMaterial();
// The object that turns the sky material.
engine::GameObject& BuildSkyTurner(engine::World& world, engine::GameObject* parent);

// The bend kit: an engine::CurvedWorld with its CurvedController walking within `bounds`.
engine::GameObject& BuildCurvedWorld(engine::World& world, engine::GameObject* parent,
                                     const BendBounds& bounds = {});

// The blob shadow to copy: a flat, dark, see-through disc lying on y = 0.
engine::GameObject& BuildBlobShadow(engine::World& world, engine::GameObject* parent);
// Gives a character its shadow: the ray starts `castHeight` above the character's feet (inside its body,
// above any step it stands on) and the shadow falls on the street, the ramps and the train roofs.
ShadowFixed& AddBlobShadow(engine::GameObject& character, engine::GameObject& shadowTemplate,
                           float castHeight = 1.0f);

// A signal lamp beside the track, standing on `position`: a post with a hooded lamp that cycles red,
// green and (withYellow) yellow.
engine::GameObject& BuildSignalLamp(engine::World& world, engine::GameObject* parent,
                                    const glm::vec3& position, bool withYellow = true);

// The painted city's material: white, unfogged, from the skyline's own vertex colours; the height fog
// fades its alpha. One shared material.
std::shared_ptr<engine::Material> FakeCityMaterial();
// The skyline far beyond the fog, drawn with FakeCityMaterial, on `fakeCity`.
void BuildFakeCity(engine::World& world, engine::GameObject& fakeCity);
// The height fog on the main camera, fading `city`; it starts switched off.
ChangeHeightFog& AddHeightFog(engine::GameObject& cameraObject, std::shared_ptr<engine::Material> city);

} // namespace tolvane
