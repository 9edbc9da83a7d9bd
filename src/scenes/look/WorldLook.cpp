/*
 * Builds the look shared by a run: sky, fog and light, the bending of the world, the blob shadow,
 * signal lamps and the distant skyline. BuildWorldLook is the entry that applies the render
 * settings, creates the scenery and returns the pieces that other code needs; lamps and character
 * shadows are added through their own functions. The sky and city materials are single shared
 * instances, so the component that changes one acts on the very material being drawn. Textures and
 * meshes are computed in code, with no random input, so they come out the same each time.
 */
#include "scenes/look/WorldLook.h"

#include "core/GameLayers.h"
#include "platform/image/Image.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"
#include "track/look/ChangeHeightFog.h"
#include "track/look/ChangeLightFence.h"
#include "track/look/CurvedController.h"
#include "track/look/RotateSkyBox.h"
#include "track/look/ShadowFixed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace tolvane {

namespace {

using engine::GameObject;
using glm::vec3;
using glm::vec4;

// The sky: deep blue at the zenith, the fog's own pale blue at the horizon (so the fogged street melts
// into it) and a hazier tone below.
constexpr vec4 kFogColor{0.72f, 0.85f, 0.96f, 1.0f};
// At v = 1, the top of the panorama, the sky reaches this colour; it fades to the fog's colour at
// kHorizonV.
constexpr vec3 kZenith{0.36f, 0.62f, 0.93f};
constexpr vec3 kBelowHorizon{0.80f, 0.87f, 0.93f};
constexpr vec3 kCloud{1.0f, 1.0f, 1.0f};
constexpr int kSkyWidth = 256;
constexpr int kSkyHeight = 64;
// Measured from the bottom as a fraction of the height. With 64 rows, rows 0 to 41 lie above the
// horizon and rows 42 to 63 below it.
constexpr float kHorizonV = 0.35f; // the horizon's height in the panorama

// The run's light: a warm sun from behind the camera's left, a cool, bright ambient.
constexpr vec4 kAmbient{0.58f, 0.60f, 0.68f, 1.0f};
constexpr vec3 kSunDirection{-0.35f, -0.8f, 0.45f};
constexpr vec4 kSunColor{1.0f, 0.96f, 0.88f, 1.0f};

// The shadow: a dark, slightly blue disc, a little wider than a character.
constexpr vec4 kShadowColor{0.06f, 0.06f, 0.12f, 0.42f};
// The tiny height flattens a ball into a disc.
constexpr vec3 kShadowSize{1.5f, 0.02f, 1.5f};

// The lamp: a post beside the track, a hooded head, a light that glows (unlit, so shade never dims it).
constexpr float kPostHeight = 3.2f;
constexpr vec3 kPostSize{0.18f, kPostHeight, 0.18f};
constexpr vec3 kHoodSize{0.55f, 0.75f, 0.45f};
// The light is centred on the hood's front face, so half of its depth is sunk into the hood and
// half stands out.
constexpr vec3 kLightSize{0.36f, 0.36f, 0.2f};
constexpr vec4 kHood{0.16f, 0.16f, 0.19f, 1.0f};
constexpr vec4 kRed{1.0f, 0.18f, 0.14f, 1.0f};
constexpr vec4 kGreen{0.25f, 1.0f, 0.42f, 1.0f};
constexpr vec4 kYellow{1.0f, 0.82f, 0.15f, 1.0f};

// The skyline: a band of towers far beyond the fog, bent with the world like the street before them, so
// the street's far edge hides their feet.
constexpr float kCityNearZ = 150.0f;
// Towers start from -170 and the last one starts before 170. As a tower is less than 18 wide, the
// right end of the skyline stays below 188.
constexpr float kCityHalfWidth = 170.0f;
// The feet are below ground level. Heights of 18 to 55 therefore put the roofs at y = 8 to 45.
constexpr float kCityFootY = -10.0f;
constexpr std::array<vec4, 4> kCityTones{vec4{0.66f, 0.70f, 0.86f, 1.0f}, vec4{0.74f, 0.72f, 0.88f, 1.0f},
                                         vec4{0.60f, 0.72f, 0.84f, 1.0f}, vec4{0.80f, 0.78f, 0.90f, 1.0f}};
constexpr vec4 kCityWindow{0.95f, 0.93f, 0.80f, 1.0f};

// Eases from 0 to 1 between the two edges, flat at both ends and clamped outside them. For
// example, Smooth(0.4, 1.0, 0.55) has t = 0.25 and returns 0.0625 × 2.5, about 0.16. The edges
// must differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Paints the sky as a panorama, with u running once around the circle and v from bottom to top.
// Each pixel takes a vertical gradient and then the strongest cloud at that point. The left and
// right edges must match, because the sky is turned and the seam comes into view.
std::shared_ptr<const engine::Image> SkyPanorama() {
    auto image = std::make_shared<engine::Image>();
    image->width = kSkyWidth;
    image->height = kSkyHeight;
    image->rgba.resize(static_cast<std::size_t>(kSkyWidth) * kSkyHeight * 4);
    // A few soft clouds just above the horizon, placed around the circle so the turn shows.
    struct Cloud {
        // Centre and radii are fractions of the panorama's width and height, not pixels.
        float u, v, radiusU, radiusV;
    };
    constexpr std::array<Cloud, 7> kClouds{{{0.05f, 0.48f, 0.07f, 0.06f},
                                            {0.19f, 0.56f, 0.05f, 0.05f},
                                            {0.33f, 0.45f, 0.09f, 0.05f},
                                            {0.52f, 0.60f, 0.06f, 0.07f},
                                            {0.64f, 0.47f, 0.08f, 0.05f},
                                            {0.80f, 0.54f, 0.05f, 0.06f},
                                            {0.91f, 0.44f, 0.07f, 0.05f}}};
    const vec3 horizon(kFogColor);
    for (int row = 0; row < kSkyHeight; ++row) {
        const float v = 1.0f - (static_cast<float>(row) + 0.5f) / kSkyHeight; // rows run from the top
        // Both branches give exactly the fog colour at kHorizonV, so there is no visible step
        // where they meet.
        const vec3 base = v >= kHorizonV ? glm::mix(horizon, kZenith, Smooth(kHorizonV, 1.0f, v))
                                         : glm::mix(kBelowHorizon, horizon, Smooth(0.0f, kHorizonV, v));
        for (int column = 0; column < kSkyWidth; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / kSkyWidth;
            float cover = 0.0f;
            for (const Cloud& cloud : kClouds) {
                float du = std::abs(u - cloud.u);
                // Takes the shorter way round: from u = 0.98 to the cloud at 0.05 the plain
                // difference is 0.93, but the distance used is 0.07.
                du = std::min(du, 1.0f - du); // the panorama wraps around
                // Distance in units of the cloud's radii, so 1 is the rim of the ellipse. The
                // cloud is solid up to 0.4 and fades out from there to the rim.
                const float d = std::sqrt((du / cloud.radiusU) * (du / cloud.radiusU) +
                                          ((v - cloud.v) / cloud.radiusV) * ((v - cloud.v) / cloud.radiusV));
                // Taking the maximum instead of a sum keeps cover within 0 to 1 where clouds
                // overlap.
                cover = std::max(cover, 1.0f - Smooth(0.4f, 1.0f, d));
            }
            // Even the middle of a cloud keeps 15 percent of the sky behind it. Mixing colours
            // from 0 to 1 stays in that range, so the bytes below cannot overflow.
            const vec3 colour = glm::mix(base, kCloud, 0.85f * cover);
            const std::size_t at = (static_cast<std::size_t>(row) * kSkyWidth + column) * 4;
            for (int k = 0; k < 3; ++k)
                image->rgba[at + k] = static_cast<std::uint8_t>(std::lround(colour[k] * 255.0f));
            image->rgba[at + 3] = 255;
        }
    }
    return image;
}

// Makes a separate material on each call; BuildSignalLamp keeps the results so that its lamps
// share them.
std::shared_ptr<engine::Material> GlowMaterial(const vec4& colour) {
    auto material = std::make_shared<engine::Material>();
    material->color = colour;
    material->unlit = true;
    return material;
}

// Appends a box of the given centre, size and colour to a mesh (the unit box's corners, moved).
void AppendBox(engine::Mesh& mesh, const vec3& center, const vec3& size, const vec4& colour) {
    const engine::Mesh& box = *engine::Mesh::UnitBox();
    // Must be taken before the vertices are appended: the box's indices count from zero and have
    // to be shifted past the vertices already in the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Copies each vertex, since the unit box is shared and must not change. Fields other than
    // position and colour are carried over as they are.
    for (engine::MeshVertex vertex : box.vertices) {
        vertex.position = center + vertex.position * size;
        vertex.color = colour;
        mesh.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : box.indices)
        mesh.indices.push_back(first + index);
}

// Puts the whole skyline into one mesh, tower by tower from left to right. The tones are stored in
// the vertices, so a single material is enough to draw it.
std::shared_ptr<const engine::Mesh> SkylineMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    // A fixed little sequence gives every tower its width, height and depth: the skyline is the same at
    // every start.
    std::uint32_t state = 0x5eed1234u;
    // A linear congruential generator that relies on unsigned wrap-around. The lowest 8 bits, the
    // least random ones in such a generator, are dropped; the remaining 24 fit a float exactly and
    // divide to a fraction below 1.
    const auto next = [&state](float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (float x = -kCityHalfWidth; x < kCityHalfWidth;) {
        // Each draw has its own statement, which fixes the order of the calls. Adding, removing or
        // reordering a draw changes this tower and the ones after it.
        const float width = next(8.0f, 18.0f);
        const float height = next(18.0f, 55.0f);
        const float z = kCityNearZ + next(0.0f, 25.0f);
        // The upper limit stays below 4, so the truncated index is 0 to 3. It has to follow the
        // number of tones.
        const vec4 tone = kCityTones[static_cast<std::size_t>(next(0.0f, 3.99f))];
        const float top = kCityFootY + height;
        // Boxes are placed by their centre, hence the half sizes. Depth equals width, so a tower's
        // front face is at z - width / 2; the window band sits against that face and stands out by
        // 0.1, which keeps the two surfaces from flickering.
        AppendBox(*mesh, {x + width * 0.5f, kCityFootY + height * 0.5f, z}, {width, height, width}, tone);
        // A lit band of windows near the top of the taller towers.
        if (height > 35.0f)
            AppendBox(*mesh, {x + width * 0.5f, top - 6.0f, z - width * 0.5f - 0.05f},
                      {width * 0.7f, 1.2f, 0.1f}, kCityWindow);
        // The gap of at least 0.5 keeps towers from touching, and each pass moves x on by at least
        // 8.5, so the loop ends.
        x += width + next(0.5f, 4.0f);
    }
    return mesh;
}

} // namespace

void ApplyRunRenderSettings(engine::RenderSettings& settings) {
    // Created only to read its default values, so the starting fog distances agree with the ones
    // the balloon-ride fog component treats as its origin.
    const ChangeHeightFog normal;
    settings.fog = true;
    settings.fogColor = kFogColor;
    settings.fogStart = normal.fogOrigin.x;
    settings.fogEnd = normal.fogOrigin.y;
    settings.ambient = kAmbient;
    settings.sunDirection = kSunDirection;
    settings.sunColor = kSunColor;
    // The same material that BuildSkyTurner gives to RotateSkyBox, so a turn written there shows
    // in the drawn sky.
    settings.sky = SkyMaterial();
}

std::shared_ptr<engine::Material> SkyMaterial() {
    // Painted on the first call and kept until the program ends. A new material on each call would
    // leave the turner rotating one sky while the renderer draws another.
    static const std::shared_ptr<engine::Material> sky = [] {
        auto material = std::make_shared<engine::Material>();
        material->texture = SkyPanorama();
        material->unlit = true;
        // Fog would wash the distant sky into one flat colour; the horizon already matches the fog
        // by its own gradient.
        material->fogged = false;
        material->SetFloat(RotateSkyBox::kRotationName, 0.0f);
        return material;
    }();
    return sky;
}

GameObject& BuildSkyTurner(engine::World& world, GameObject* parent) {
    GameObject& object = world.CreateObject("SkyBox", parent);
    object.AddComponent<RotateSkyBox>([](RotateSkyBox& sky) { sky.myMatSky = SkyMaterial(); });
    return object;
}

// Puts the bend itself and the controller that varies it on one object, the bend first. The caller
// chooses the limits through bounds, while the paces are fixed here.
GameObject& BuildCurvedWorld(engine::World& world, GameObject* parent, const BendBounds& bounds) {
    GameObject& object = world.CreateObject("CurvedWorld", parent);
    object.AddComponent<engine::CurvedWorld>([](engine::CurvedWorld& kit) { kit.yBend = kStartYBend; });
    object.AddComponent<CurvedController>([&](CurvedController& bend) {
        bend.minXBend = bounds.minXBend;
        bend.maxXBend = bounds.maxXBend;
        bend.minYBend = bounds.minYBend;
        bend.maxYBend = bounds.maxYBend;
        bend.minXBias = bounds.minXBias;
        bend.maxXBias = bounds.maxXBias;
        bend.minYBias = bounds.minYBias;
        bend.maxYBias = bounds.maxYBias;
        // Paces that cross each range in some ten to twenty seconds at the starting track speed.
        bend.speedXBend = {-0.000006f, 0.000006f};
        // Half the sideways pace. Each pair holds equal values of opposite sign, so neither
        // direction is favoured.
        bend.speedYBend = {-0.000003f, 0.000003f};
        bend.speedXBias = {-0.02f, 0.02f};
        bend.speedYBias = {-0.02f, 0.02f};
    });
    return object;
}

// Builds only the disc, at its parent's origin. It becomes a character's shadow when it is passed
// to AddBlobShadow as the template.
GameObject& BuildBlobShadow(engine::World& world, GameObject* parent) {
    GameObject& shadow = world.CreateObject("FakeShadow", parent);
    AddBall(shadow, vec3(0.0f), kShadowSize, kShadowColor);
    return shadow;
}

ShadowFixed& AddBlobShadow(GameObject& character, GameObject& shadowTemplate, float castHeight) {
    GameObject& point = character.world().CreateObject("PointRaycast", &character);
    // The ray's starting point is a child of the character and so moves with it, castHeight above
    // the character's origin.
    point.transform().setLocalPosition({0.0f, castHeight, 0.0f});
    return character.AddComponent<ShadowFixed>([&](ShadowFixed& shadow) {
        shadow.fakeShadow = &shadowTemplate;
        shadow.pointRaycast = &point;
        // Barriers are included with the terrain, so the shadow can also rest on top of one.
        // Colliders on other layers are left out of the mask.
        shadow.colliderAllow =
            GameLayers::MaskOf(GameLayers::kTerrain) | GameLayers::MaskOf(GameLayers::kBarrier);
    });
}

GameObject& BuildSignalLamp(engine::World& world, GameObject* parent, const vec3& position, bool withYellow) {
    // One set of materials serves all lamps. Changing a colour on one of them would recolour the
    // lamps that show it; to change a single lamp, give its renderer another material.
    static const std::shared_ptr<engine::Material> red = GlowMaterial(kRed);
    static const std::shared_ptr<engine::Material> green = GlowMaterial(kGreen);
    static const std::shared_ptr<engine::Material> yellow = GlowMaterial(kYellow);

    GameObject& lamp = world.CreateObject("SignalLamp", parent);
    lamp.transform().setLocalPosition(position);
    // Raised by half its height so that the post stands on the lamp's origin; the hood then starts
    // exactly at the top of the post, y = 3.2.
    AddBox(lamp, {0.0f, kPostHeight * 0.5f, 0.0f}, kPostSize, palette::lampPost);
    AddBox(lamp, {0.0f, kPostHeight + kHoodSize.y * 0.5f, 0.0f}, kHoodSize, kHood);

    // The light faces the runner coming up the track (towards -z).
    GameObject& light = world.CreateObject("Light", &lamp);
    // Hood centre height and front face: y = 3.2 + 0.375 = 3.575 and z = -0.225.
    light.transform().setLocalPosition({0.0f, kPostHeight + kHoodSize.y * 0.5f, -kHoodSize.z * 0.5f});
    light.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
        renderer.mesh = engine::Mesh::UnitBall();
        renderer.material = red;
        renderer.size = kLightSize;
    });
    // The renderer starts on red, and the component receives the materials to choose from. Without
    // withYellow, lightYellow keeps its default.
    light.AddComponent<ChangeLightFence>([&](ChangeLightFence& fence) {
        fence.lightRed = red;
        fence.lightGreen = green;
        if (withYellow) fence.lightYellow = yellow;
    });
    return lamp;
}

// Shared by the skyline's renderer and the height fog, so a colour the fog component sets on it
// tints the visible towers. Vertex colours keep the towers' separate tones under that common tint,
// and scene fog is off because the city stands far beyond it.
std::shared_ptr<engine::Material> FakeCityMaterial() {
    static const std::shared_ptr<engine::Material> city = [] {
        auto material = std::make_shared<engine::Material>();
        material->color = ChangeHeightFog().colorOrigin;
        material->vertexColors = true;
        material->fogged = false;
        return material;
    }();
    return city;
}

// The skyline is a child of fakeCity, so moving or hiding that object takes the towers with it.
void BuildFakeCity(engine::World& world, GameObject& fakeCity) {
    GameObject& skyline = world.CreateObject("Skyline", &fakeCity);
    skyline.AddComponent<engine::MeshRenderer>([](engine::MeshRenderer& renderer) {
        renderer.mesh = SkylineMesh();
        renderer.material = FakeCityMaterial();
    });
}

// The component goes on the camera's object and must receive the material the skyline is drawn
// with, or its colour changes would not be seen.
ChangeHeightFog& AddHeightFog(GameObject& cameraObject, std::shared_ptr<engine::Material> city) {
    return cameraObject.AddComponent<ChangeHeightFog>([&](ChangeHeightFog& fog) {
        fog.matBGFakeCity = std::move(city);
        fog.setEnabled(false); // on only while a balloon ride lasts
    });
}

WorldLook BuildWorldLook(engine::World& world, GameObject& cameraObject, GameObject& parent,
                         GameObject& templates, GameObject& fakeCity) {
    // A world without a render world skips the settings, but its objects are still built.
    if (engine::RenderWorld* render = engine::RenderWorld::Find(world))
        ApplyRunRenderSettings(render->settings());
    BuildSkyTurner(world, &parent);
    BuildFakeCity(world, fakeCity);
    WorldLook look;
    look.curvedWorld = &BuildCurvedWorld(world, &parent);
    look.shadowTemplate = &BuildBlobShadow(world, &templates);
    // Must be set before AddHeightFog, which is given this field. It is passed by value, so look
    // keeps its own reference.
    look.cityMaterial = FakeCityMaterial();
    look.heightFog = &AddHeightFog(cameraObject, look.cityMaterial);
    return look;
}

} // namespace tolvane
