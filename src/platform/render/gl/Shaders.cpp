/*
 * Holds the GLSL text of three programs (mesh, sky, particle) and swaps the version line for a
 * desktop context. The bend and fog functions are macros of string literals, joined into the
 * sources at compile time, so meshes and particles share one formula for each. Their vertex stages
 * bend the point they project but hand the unbent view position on, and the fragment stages fog by
 * its length. Uniform names, attribute locations and vertex order form a contract with the code
 * that draws.
 */
#include "platform/render/gl/Shaders.h"

namespace engine::gl {

// Works on a copy, so the shared constants stay untouched. Only a source that starts with the
// exact ES version text is changed; anything else comes back as it was.
std::string ForContext(std::string_view source, bool gles) {
    std::string text(source);
    constexpr std::string_view kEs = "#version 300 es";
    // GLSL wants the version directive ahead of everything but blanks and comments, hence the look
    // at position 0 alone. The swap stays within the line, so line numbers in a compile log still
    // match the source.
    if (!gles && text.compare(0, kEs.size(), kEs) == 0) text.replace(0, kEs.size(), "#version 330 core");
    return text;
}

// The bend, shared by the world and the particles: in view space, a point `ahead` units in front of the
// camera and beyond the bias moves sideways by xBend and down by yBend per unit of distance squared.
#define TOLVANE_BEND_GLSL                                                                                    \
    "uniform vec4 uBend; // x bend, y bend, x bias, y bias\n"                                                \
    "vec4 Bend(vec4 view) {\n"                                                                               \
    "    float ahead = -view.z;\n"                                                                           \
    "    float dx = max(ahead - uBend.z, 0.0);\n"                                                            \
    "    float dy = max(ahead - uBend.w, 0.0);\n"                                                            \
    "    view.x += uBend.x * dx * dx;\n"                                                                     \
    "    view.y -= uBend.y * dy * dy;\n"                                                                     \
    "    return view;\n"                                                                                     \
    "}\n"

// The fog share grows linearly between start and end: with start 10 and end 50, a distance of 20
// gives (20 - 10) / 40 = 0.25. The floor on the span avoids dividing by zero when both are equal,
// which turns the fog into a hard step at the start. These floats carry no precision of their own,
// so in a fragment shader the macro has to come after the precision statement.
#define TOLVANE_FOG_GLSL                                                                                     \
    "uniform vec4 uFogColor;\n"                                                                              \
    "uniform vec3 uFog; // start, end, on (1) or off (0)\n"                                                  \
    "vec3 Fog(vec3 color, float distance, float fogged) {\n"                                                 \
    "    float span = max(uFog.y - uFog.x, 0.0001);\n"                                                       \
    "    float f = clamp((distance - uFog.x) / span, 0.0, 1.0) * uFog.z * fogged;\n"                         \
    "    return mix(color, uFogColor.rgb, f);\n"                                                             \
    "}\n"

// Locations 0 to 3 advance per vertex and 4 to 7 hold the four columns of the instance's model
// matrix. The normal is scaled inversely to the model: a column (2, 0, 0) has squared length 4, so
// a normal x of 1 becomes 2 / 4 = 0.5, and the 1e-12 floor covers an axis scaled to zero. With
// uOptions.x at 1 the light is replaced by plain white, and with uOptions.y at 0 the vertex colour
// is ignored.
const std::string_view kMeshVertexShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "layout(location = 3) in vec2 aUv;\n"
    "layout(location = 4) in vec4 aModel0;\n"
    "layout(location = 5) in vec4 aModel1;\n"
    "layout(location = 6) in vec4 aModel2;\n"
    "layout(location = 7) in vec4 aModel3;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProjection;\n"
    "uniform vec3 uSunToward; // towards the sun\n"
    "uniform vec3 uSunColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform vec4 uColor;\n"
    "uniform vec2 uOptions; // unlit, vertex colours\n" TOLVANE_BEND_GLSL "out vec4 vColor;\n"
    "out vec3 vLight;\n"
    "out vec2 vUv;\n"
    "out vec3 vView;\n"
    "void main() {\n"
    "    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);\n"
    "    vec4 view = uView * (model * vec4(aPosition, 1.0));\n"
    "    vView = view.xyz;\n"
    "    gl_Position = uProjection * Bend(view);\n"
    // The inverse transpose of a rotation times a scale: each column divided by its squared length.
    "    vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;\n"
    "    vec3 n = c0 * (aNormal.x / max(dot(c0, c0), 1e-12)) + c1 * (aNormal.y / max(dot(c1, c1), 1e-12)) +\n"
    "             c2 * (aNormal.z / max(dot(c2, c2), 1e-12));\n"
    "    float lambert = max(dot(normalize(n), uSunToward), 0.0);\n"
    "    vLight = mix(uAmbient + uSunColor * lambert, vec3(1.0), uOptions.x);\n"
    "    vColor = uColor * mix(vec4(1.0), aColor, uOptions.y);\n"
    "    vUv = aUv;\n"
    "}\n";

// The v coordinate is flipped, so a mesh's v = 1 reads the row uploaded first. Lit colour is
// capped at 1 before the fog is mixed in; otherwise strong light would shine through full fog.
// Alpha takes no part in light or fog. The view position is highp because length() squares it,
// which soon leaves the range mediump guarantees.
const std::string_view kMeshFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n"
    "uniform sampler2D uTexture;\n"
    "uniform float uFogged;\n" TOLVANE_FOG_GLSL "in vec4 vColor;\n"
    "in vec3 vLight;\n"
    "in vec2 vUv;\n"
    "in highp vec3 vView;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 color = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));\n"
    "    color.rgb = Fog(min(color.rgb * vLight, vec3(1.0)), length(vView), uFogged);\n"
    "    fragColor = color;\n"
    "}\n";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that contains the whole clip square. Depth comes out as exactly 1.0, so a GL_LESS test
// against a buffer cleared to 1 would reject it.
const std::string_view kSkyVertexShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "out vec2 vNdc;\n"
    "void main() {\n"
    "    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);\n"
    "    vNdc = corner;\n"
    "    gl_Position = vec4(corner, 1.0, 1.0);\n"
    "}\n";

// Each pixel is taken back through the inverse matrix to a direction. Its heading gives u: +z is 0
// and +x is a quarter turn, 0.25, before the rotation is added, and fract wraps the sum. Its
// height gives v: a y of 0.5 is 30 degrees up, so 1/3 of the way to the top. Below the horizon the
// height clamps to 0 and only the horizon colour remains; from y = 0.6 upwards only the zenith
// colour does.
const std::string_view kSkyFragmentShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "uniform mat4 uInverseViewProjection; // of the camera's turn only\n"
    "uniform vec4 uHorizon;\n"
    "uniform vec4 uZenith;\n"
    "uniform float uRotation; // radians\n"
    "uniform sampler2D uTexture;\n"
    "in vec2 vNdc;\n"
    "out vec4 fragColor;\n"
    "const float kPi = 3.14159265;\n"
    "void main() {\n"
    "    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);\n"
    "    vec3 direction = normalize(far.xyz / far.w);\n"
    "    float up = clamp(direction.y, 0.0, 1.0);\n"
    "    float around = atan(direction.x, direction.z) + uRotation;\n"
    "    vec2 uv = vec2(fract(around / (2.0 * kPi)), asin(up) / (0.5 * kPi));\n"
    "    vec4 zenith = uZenith * texture(uTexture, vec2(uv.x, 1.0 - uv.y));\n"
    "    fragColor = vec4(mix(uHorizon.rgb, zenith.rgb, smoothstep(0.0, 0.6, up)), 1.0);\n"
    "}\n";

// Ids 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1), (1, 1), the order of a triangle strip.
// The centre is bent first and the corners are added afterwards in view space, so the square keeps
// its shape and faces the camera. The w of aCentreSize is the full width: 2 puts the edges 1 unit
// from the centre. All four corners share the centre's view position, so fog is even across a
// particle.
const std::string_view kParticleVertexShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "layout(location = 0) in vec4 aCentreSize;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProjection;\n" TOLVANE_BEND_GLSL "out vec4 vColor;\n"
    "out vec2 vCorner;\n"
    "out vec3 vView;\n"
    "void main() {\n"
    "    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID >> 1) * 2.0 - 1.0);\n"
    "    vec4 view = uView * vec4(aCentreSize.xyz, 1.0);\n"
    "    vView = view.xyz;\n"
    "    view = Bend(view);\n"
    "    view.xy += corner * (0.5 * aCentreSize.w);\n"
    "    gl_Position = uProjection * view;\n"
    "    vColor = aColor;\n"
    "    vCorner = corner;\n"
    "}\n";

// Alpha is full out to 0.55 of the radius, half at 0.775 and zero from 1.0, which cuts the
// square's corners (at about 1.41) off into a disc. Discarding the nearly clear pixels keeps them
// from writing anything to the target.
const std::string_view kParticleFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n" TOLVANE_FOG_GLSL "in vec4 vColor;\n"
    "in vec2 vCorner;\n"
    "in highp vec3 vView;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));\n"
    "    if (alpha <= 0.004) discard;\n"
    "    fragColor = vec4(Fog(vColor.rgb, length(vView), 1.0), alpha);\n"
    "}\n";

} // namespace engine::gl
