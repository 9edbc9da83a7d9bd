/*
 * Fills the table of GL function pointers through a lookup callback and judges whether the result
 * is enough to draw with. Both methods expand the same TOLVANE_GL_ES3_FUNCTIONS list with a
 * different macro, so an entry added there is loaded and checked alike. Load has to run first,
 * since the check only reads the pointers it stored.
 */
#include "platform/render/gl/GlFunctions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::gl {

namespace {

// Entry points of ES 3.0 that a desktop GL 3.3 core context need not have; nothing draws with them.
constexpr std::array<std::string_view, 13> kOptional = {"ReleaseShaderCompiler",
                                                        "ShaderBinary",
                                                        "GetShaderPrecisionFormat",
                                                        "DepthRangef",
                                                        "ClearDepthf",
                                                        "GetProgramBinary",
                                                        "ProgramBinary",
                                                        "ProgramParameteri",
                                                        "InvalidateFramebuffer",
                                                        "InvalidateSubFramebuffer",
                                                        "TexStorage2D",
                                                        "TexStorage3D",
                                                        "GetInternalformativ"};

// Expects names without the "gl" prefix, as the check passes them; the strings Load returns carry
// it and would not match.
bool IsOptional(std::string_view name) {
    return std::find(kOptional.begin(), kOptional.end(), name) != kOptional.end();
}

} // namespace

// A failed lookup does not stop the loop, so the result names each missing entry, optional ones
// included.
std::vector<std::string> Functions::Load(void* (*getProcAddress)(const char* name)) {
    std::vector<std::string> missing;
// An entry (DEPTHRANGEF, DepthRangef) casts the address of "glDepthRangef" to PFNGLDEPTHRANGEFPROC
// and stores it in the member DepthRangef.
#define TOLVANE_GL_LOAD(type, name)                                                                          \
    name = reinterpret_cast<PFNGL##type##PROC>(getProcAddress("gl" #name));                                  \
    if (name == nullptr) missing.emplace_back("gl" #name);
    TOLVANE_GL_ES3_FUNCTIONS(TOLVANE_GL_LOAD)
#undef TOLVANE_GL_LOAD
    return missing;
}

bool Functions::HasRendererFunctions() const {
    bool all = true;
// A null DepthRangef leaves the answer true, while one null pointer outside kOptional makes it
// false.
#define TOLVANE_GL_CHECK(type, name)                                                                         \
    if (name == nullptr && !IsOptional(#name)) all = false;
    TOLVANE_GL_ES3_FUNCTIONS(TOLVANE_GL_CHECK)
#undef TOLVANE_GL_CHECK
    return all;
}

} // namespace engine::gl
