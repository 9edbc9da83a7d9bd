#pragma once

#include <string>

// The values the crash writer flushes with each counter, shared with the test that checks them.
namespace crash_writer {
inline constexpr int kCopies = 8;
inline std::string CopyKey(int copy) {
    return "copy" + std::to_string(copy);
}
inline std::string TextFor(int counter) {
    return "value-" + std::to_string(counter) + "-" + std::string(300, 'x');
}
} // namespace crash_writer
