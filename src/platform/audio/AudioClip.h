#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound: mono 16-bit samples at sampleRate. Clips are made by the scenes (synthesised) and shared.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace engine
