#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/image/Image.h"

namespace engine {

// How a surface looks: a colour, optionally a texture and the mesh's vertex colours, lit by the sun and
// the ambient light unless unlit, fogged unless told otherwise, opaque or blended. A shared asset: every
// renderer that holds the same material changes with it (the city backdrop fading, a signal lamp).
// Named float parameters ("_Rotation" of the sky) are read by the shader that knows them.
class Material {
public:
    glm::vec4 color{1.0f};
    std::shared_ptr<const Image> texture; // none: plain colour
    bool vertexColors = false;
    bool unlit = false;
    bool fogged = true;
    bool transparent = false; // drawn after the opaque ones, blended by alpha

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    // The value set under that name, or fallback.
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        auto it = floats_.find(std::string(name));
        return it != floats_.end() ? it->second : fallback;
    }

private:
    std::map<std::string, float> floats_;
};

} // namespace engine
