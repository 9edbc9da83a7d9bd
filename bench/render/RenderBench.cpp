// Whole frames in a real window (run it under xvfb-run -a -s "-screen 0 1080x1920x24"):
//  GameRunFrame/H  the game's endless run at the top speed: logic, drawing, and glFinish so the GPU's work
//                  is inside the figure; H is the window's width (480 x 800 or 1080 x 1920).
//  BareLoop/H      a bare loop in the same window drawing as many triangles as the game's frames do, with
//                  the same shaders (fog, light and bend), from one static buffer in one draw call: the
//                  floor the game's frame is measured against.
#include "core/GameLayers.h"
#include "core/Modules.h"
#include "HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/ViewMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <glm/ext/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace {

// A width other than 480 gets the tall 1920 height, so the result fits just the two sizes
// registered below: 480 gives 800 and 1080 gives 1920, but 720 would open a 720 x 1920 window. A
// new size needs its own case here.
int HeightFor(int width) {
    return width == 480 ? 800 : 1920;
}

// The run under way with a hero that passes through the obstacles, so it never ends.
bool StartEndlessRun(HeadlessGame& game) {
    // On failure the layer pair is left as it was and no run is under way, so callers must check
    // the result before timing or counting frames.
    if (!game.PlayUntilRunning()) return false;
    game.test().physics().SetLayersCollide(GameLayers::kHero, GameLayers::kBarrier, false);
    return true;
}

// The speed is written again before each frame, so whatever the game's logic does to it during one
// frame does not carry into the next.
void TopSpeedFrame(HeadlessGame& game) {
    Modules::speedGame = Modules::maxSpeedGame;
    game.Frame();
}

void GameRunFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    auto window = engine::Window::Open("render bench", width, HeightFor(width));
    if (!window) {
        state.SkipWithError("no window: run under xvfb-run");
        return;
    }
    {
        // The renderer works through the window's GL functions, so it must go before the window
        // does. Leaving this block destroys the game first, then the renderer, while the window is
        // still open.
        engine::gl::Renderer renderer(window->gl(), window->isGles());
        HeadlessGame game;
        if (!StartEndlessRun(game)) {
            state.SkipWithError("no run started");
            return;
        }
        const engine::RenderWorld& render = *engine::RenderWorld::Find(game.world());
        const engine::ParticleWorld& particles = game.test().particles();
        // These are sums over the whole loop; they become averages per frame only after it, when
        // divided by the iteration count.
        double triangles = 0.0, draws = 0.0, drawn = 0.0, culled = 0.0;
        // Where the frame's time goes: the game's logic, the renderer's calls, the GPU's work until glFinish.
        double logic = 0.0, drawing = 0.0, gpu = 0.0;
        using Clock = std::chrono::steady_clock;
        const auto seconds = [](Clock::time_point from, Clock::time_point to) {
            // A duration of double counts in seconds whatever the clock's own tick is; the
            // counters multiply by 1000 to give milliseconds.
            return std::chrono::duration<double>(to - from).count();
        };
        for (auto _ : state) {
            const auto start = Clock::now();
            TopSpeedFrame(game);
            const auto stepped = Clock::now();
            renderer.Draw(render, &particles, window->drawableSize());
            const auto afterDraw = Clock::now();
            // GL calls may return before the GPU has done their work. Waiting here keeps that work
            // in this frame, so gpu is the time still left after the draw calls returned, not all
            // the GPU's time: part of it may have run alongside them.
            window->Finish();
            gpu += seconds(afterDraw, Clock::now());
            // Presenting comes after the last clock reading, so it counts in the benchmark's own
            // frame time but in none of the three parts. Their sum is therefore lower than the
            // reported time.
            window->Present();
            logic += seconds(start, stepped);
            drawing += seconds(stepped, afterDraw);
            triangles += static_cast<double>(renderer.stats().triangles);
            draws += static_cast<double>(renderer.stats().drawCalls);
            drawn += static_cast<double>(renderer.stats().instances);
            culled += static_cast<double>(renderer.stats().culled);
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["triangles"] = triangles / frames;
        state.counters["draw_calls"] = draws / frames;
        state.counters["drawn"] = drawn / frames;
        state.counters["culled"] = culled / frames;
        state.counters["logic_ms"] = 1000.0 * logic / frames;
        state.counters["draw_calls_ms"] = 1000.0 * drawing / frames;
        state.counters["gpu_wait_ms"] = 1000.0 * gpu / frames;
        // Read once, after the last frame. A 0 tells that the run ended on the way and that the
        // averages include frames outside play.
        state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
    }
}

// What the game draws in a few seconds of its run: the triangles of a frame on average and the camera's view.
struct GameLoad {
    // Stays 0 when no run starts, which BareLoop takes as the sign to skip.
    std::size_t triangles = 0;
    glm::mat4 view{1.0f};
    engine::Camera settings;
};

// Plays the game in the caller's window with a renderer of its own; both are gone on return,
// before BareLoop makes its GL objects. Nothing is timed or presented here, as only the triangle
// counts and the camera matter.
GameLoad MeasureGame(engine::Window& window) {
    GameLoad load;
    engine::gl::Renderer renderer(window.gl(), window.isGles());
    HeadlessGame game;
    if (!StartEndlessRun(game)) return load;
    const engine::RenderWorld& render = *engine::RenderWorld::Find(game.world());
    constexpr int kFrames = 300;
    std::size_t total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        TopSpeedFrame(game);
        renderer.Draw(render, &game.test().particles(), window.drawableSize());
        total += renderer.stats().triangles;
    }
    // Whole-number division drops the fraction: a total of 3,000,100 over 300 frames gives 10,000.
    load.triangles = total / kFrames;
    if (!render.cameras().empty()) {
        const engine::Camera& camera = *render.cameras().front();
        // The camera dies with the game on return, so its view after the last frame and its lens
        // values are copied. With no camera the view stays the identity and the settings keep
        // their defaults.
        load.view = engine::gl::ViewMatrix(camera);
        load.settings.fieldOfView = camera.fieldOfView;
        load.settings.nearClip = camera.nearClip;
        load.settings.farClip = camera.farClip;
    }
    return load;
}

void BareLoop(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    auto window = engine::Window::Open("render bench", width, HeightFor(width));
    if (!window) {
        state.SkipWithError("no window: run under xvfb-run");
        return;
    }
    const GameLoad load = MeasureGame(*window);
    if (load.triangles == 0) {
        state.SkipWithError("the game drew nothing");
        return;
    }
    const engine::gl::Functions& gl = window->gl();
    engine::gl::Program program(gl, window->isGles(), engine::gl::kMeshVertexShader,
                                engine::gl::kMeshFragmentShader);
    if (!program.valid()) {
        state.SkipWithError("the shaders did not build");
        return;
    }

    // Boxes in front of the game's camera along the track, one static buffer of world-space corners.
    const engine::Mesh& box = *engine::Mesh::UnitBox();
    const std::size_t boxTriangles = box.indices.size() / 3;
    // Rounds down to whole boxes: at 12 triangles a box, a load of 100,000 gives 8,333 boxes and
    // 99,996 triangles.
    const std::size_t boxes = load.triangles / boxTriangles;
    const glm::mat4 toWorld = glm::inverse(load.view);
    // The inverse view takes camera space to world space, so its fourth column is the camera's
    // position.
    const glm::vec3 eye(toWorld[3]);
    engine::Random random;
    // A fixed seed lets the same build lay out the same boxes for the same load, which keeps runs
    // comparable.
    random.Seed(7);
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(boxes * box.vertices.size());
    indices.reserve(boxes * box.indices.size());
    for (std::size_t i = 0; i < boxes; ++i) {
        const glm::vec3 size(random.Range(1.0f, 6.0f), random.Range(0.5f, 8.0f), random.Range(1.0f, 10.0f));
        // Half the height as centre puts the bottom of a centred box at y 0: a box 8 high has its
        // centre at 4.
        const glm::vec3 at(eye.x + random.Range(-20.0f, 20.0f), size.y * 0.5f,
                           eye.z + random.Range(0.0f, 200.0f));
        // Taken before this box's corners are added, because the mesh's indices count from 0
        // within one box. With 24 corners a box, the second box's indices start at 24.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (engine::MeshVertex corner : box.vertices) {
            // The corner is a copy, so the shared mesh stays unchanged. Its normal needs no
            // change, since stretching a box along its axes does not turn its faces.
            corner.position = at + corner.position * size;
            vertices.push_back(corner);
        }
        for (std::uint32_t index : box.indices)
            indices.push_back(first + index);
    }
    GLuint vao = 0, buffers[2] = {};
    gl.GenVertexArrays(1, &vao);
    gl.GenBuffers(2, buffers);
    // The vertex array must be bound first: it records the index buffer and the attribute layout
    // set below, and the draw call in the loop relies on both.
    gl.BindVertexArray(vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::MeshVertex)),
                  vertices.data(), GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                  indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(engine::MeshVertex);
    // With a buffer bound to GL_ARRAY_BUFFER, GL reads this pointer argument as a byte offset into
    // it, not as an address.
    const auto at = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(engine::MeshVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(engine::MeshVertex, normal)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(engine::MeshVertex, color)));
    gl.EnableVertexAttribArray(3);
    // Reads two floats from u on, so MeshVertex must keep the second texture coordinate directly
    // after u.
    gl.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(engine::MeshVertex, u)));
    // The model matrix is the identity for every vertex: a constant attribute.
    for (GLuint column = 0; column < 4; ++column) {
        glm::vec4 value(0.0f);
        value[static_cast<int>(column)] = 1.0f;
        // A matrix attribute takes one location per column, here 4 to 7. Their arrays are not
        // enabled, so GL uses this value for each vertex; column 2 sets location 6 to (0, 0, 1,
        // 0).
        gl.VertexAttrib4f(4 + column, value.x, value.y, value.z, value.w);
    }
    GLuint white = 0;
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white);
    gl.BindTexture(GL_TEXTURE_2D, white);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    const glm::ivec2 size = window->drawableSize();
    // The casts come before the division: 480 / 800 must give 0.6, where whole numbers would give
    // 0.
    const glm::mat4 projection =
        engine::gl::ProjectionMatrix(load.settings, static_cast<float>(size.x) / static_cast<float>(size.y));
    // Uniform calls write to the program in use, so this comes before them. The loop changes none
    // of the values, so setting them once is enough.
    gl.UseProgram(program.id());
    gl.UniformMatrix4fv(program.Uniform("uView"), 1, GL_FALSE, &load.view[0][0]);
    gl.UniformMatrix4fv(program.Uniform("uProjection"), 1, GL_FALSE, &projection[0][0]);
    gl.Uniform4f(program.Uniform("uBend"), 0.002f, 0.003f, 10.0f, 10.0f);
    gl.Uniform3f(program.Uniform("uSunToward"), 0.37f, 0.85f, -0.48f);
    gl.Uniform3f(program.Uniform("uSunColor"), 1.0f, 0.96f, 0.88f);
    gl.Uniform3f(program.Uniform("uAmbient"), 0.55f, 0.58f, 0.65f);
    gl.Uniform4f(program.Uniform("uColor"), 0.8f, 0.5f, 0.3f, 1.0f);
    gl.Uniform2f(program.Uniform("uOptions"), 0.0f, 0.0f);
    gl.Uniform1i(program.Uniform("uTexture"), 0);
    gl.Uniform1f(program.Uniform("uFogged"), 1.0f);
    gl.Uniform4f(program.Uniform("uFogColor"), 0.72f, 0.85f, 0.96f, 1.0f);
    gl.Uniform3f(program.Uniform("uFog"), 70.0f, 130.0f, 1.0f);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
    // Clockwise triangles count as front faces here. GL's default is the opposite, and with
    // culling on it would drop the faces meant to be seen.
    gl.FrontFace(GL_CW);
    for (auto _ : state) {
        gl.Viewport(0, 0, size.x, size.y);
        // The same colour as uFogColor, so boxes lost in the fog blend into the background.
        gl.ClearColor(0.72f, 0.85f, 0.96f, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The count is of indices, three per triangle, and the null pointer means offset 0 in the
        // bound index buffer.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        window->Finish();
        window->Present();
    }
    // Counts what was really drawn, which rounding to whole boxes can leave a little below the
    // game's average.
    state.counters["triangles"] = static_cast<double>(indices.size() / 3);
    gl.DeleteTextures(1, &white);
    gl.DeleteBuffers(2, buffers);
    gl.DeleteVertexArrays(1, &vao);
}

// Both benchmarks run a fixed 1200 frames, so their figures cover equally long loops instead of a
// count the library picks from the time taken.
BENCHMARK(GameRunFrame)->Arg(480)->Arg(1080)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoop)->Arg(480)->Arg(1080)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    GameLayers::Declare();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; a leftover, such as a misspelt flag, ends the program
    // with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
