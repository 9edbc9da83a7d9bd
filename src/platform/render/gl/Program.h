#pragma once

#include "platform/render/gl/GlFunctions.h"

#include <string_view>

namespace engine::gl {

// A linked vertex + fragment program; logs the compiler's words and stays invalid when either fails.
class Program {
public:
    Program(const Functions& gl, bool gles, std::string_view vertex, std::string_view fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    // The uniform's location, -1 when the program has none by that name (setting -1 does nothing).
    GLint Uniform(const char* name) const;

private:
    const Functions* gl_;
    GLuint id_ = 0;
};

} // namespace engine::gl
