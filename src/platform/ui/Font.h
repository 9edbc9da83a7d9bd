#pragma once

#include <string>

namespace engine {

// A font face the text renderer can load: a file and, for collections (.ttc), the face index.
struct Font {
    std::string name;
    std::string file;
    int faceIndex = 0;
};

} // namespace engine
