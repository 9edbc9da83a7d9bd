#pragma once

#include "platform/particles/ParticleWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiWorld.h"

namespace engine {

// The systems every game world runs with: 3-D physics, the 2-D physics of the interface panels, the
// particles and what there is to draw (headless too: only the window's renderer that reads it is absent). The program and the test worlds hold one each, so a system added here reaches both. Destroy
// it before its world (it is declared after the world that owns it): the systems let their components go
// first.
struct WorldSystems {
    explicit WorldSystems(World& world) : physics(world), physics2d(world), particles(world), render(world), ui(world) {}
    WorldSystems(const WorldSystems&) = delete;
    WorldSystems& operator=(const WorldSystems&) = delete;

    PhysicsWorld physics;
    PhysicsWorld2D physics2d;
    ParticleWorld particles;
    RenderWorld render;
    UiWorld ui;
};

} // namespace engine
