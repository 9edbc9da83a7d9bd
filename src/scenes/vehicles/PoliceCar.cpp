#include "scenes/vehicles/PoliceCar.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"

namespace tolvane {

engine::GameObject& BuildPoliceCar(engine::World& world, engine::GameObject& parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& car = world.CreateObject("PoliceCar", &parent);
    // The body: a white lower half with a blue stripe, a blue cabin with dark windows.
    AddBox(car, {0.0f, 0.55f, 0.0f}, {1.9f, 0.6f, 4.0f}, palette::stripeWhite);
    AddBox(car, {0.0f, 0.6f, 0.0f}, {1.92f, 0.18f, 4.02f}, palette::trainBlue);
    AddBox(car, {0.0f, 1.15f, -0.25f}, {1.7f, 0.6f, 2.1f}, palette::trainBlue);
    AddBox(car, {0.0f, 1.17f, 0.84f}, {1.5f, 0.42f, 0.04f}, palette::trainGear);  // windscreen
    AddBox(car, {0.0f, 1.17f, -1.32f}, {1.5f, 0.42f, 0.04f}, palette::trainGear); // rear window
    for (float side : {-1.0f, 1.0f})
        AddBox(car, {side * 0.86f, 1.17f, -0.25f}, {0.02f, 0.4f, 1.8f}, palette::trainGear);
    // The light bar: red and blue.
    AddBox(car, {-0.3f, 1.52f, -0.25f}, {0.5f, 0.14f, 0.3f}, palette::stripeRed);
    AddBox(car, {0.3f, 1.52f, -0.25f}, {0.5f, 0.14f, 0.3f}, palette::trainBlue);
    // Head and tail lamps, and four wheels.
    for (float side : {-1.0f, 1.0f}) {
        AddBox(car, {side * 0.65f, 0.6f, 2.01f}, {0.35f, 0.16f, 0.04f}, palette::lampGlow);
        AddBox(car, {side * 0.65f, 0.6f, -2.01f}, {0.35f, 0.16f, 0.04f}, palette::stripeRed);
        for (float end : {-1.3f, 1.3f})
            AddBall(car, {side * 0.85f, 0.3f, end}, {0.3f, 0.6f, 0.6f}, palette::trainGear);
    }
    car.SetActive(false);
    return car;
}

} // namespace tolvane
