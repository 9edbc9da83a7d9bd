#pragma once

#include <string>
#include <string_view>

namespace engine::gl {

// The renderer's shaders, written once in GLSL ES 3.00. On a desktop GL 3.3 core context the version line
// is swapped for "#version 330 core" (which accepts the precision statements and ignores them).
std::string ForContext(std::string_view source, bool gles);

// Mesh renderers: instanced, one model matrix per instance; the world bend, the sun and ambient light
// per vertex (flat box faces stay flat), linear fog by distance per pixel.
extern const std::string_view kMeshVertexShader;
extern const std::string_view kMeshFragmentShader;
// The sky: one triangle over the whole view; a gradient from the horizon's colour to the sky material's,
// its texture (if any) wrapped around the horizon and turned by "_Rotation".
extern const std::string_view kSkyVertexShader;
extern const std::string_view kSkyFragmentShader;
// Particles: camera-facing soft discs, bent and fogged like the world.
extern const std::string_view kParticleVertexShader;
extern const std::string_view kParticleFragmentShader;

} // namespace engine::gl
