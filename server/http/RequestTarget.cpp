/*
 * Finds the script a request target asks for: the path is decoded first, then matched against the
 * prefix.
 */
#include "http/RequestTarget.h"

#include "http/FormDecoding.h"

namespace tolvane::server {

std::string PathOfTarget(std::string_view target) {
    // Cut before decoding, so an escaped "%3F" stays part of the path.
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size()) {
            const int high = HexDigitValue(target[i + 1]);
            const int low = HexDigitValue(target[i + 2]);
            if (high >= 0 && low >= 0) {
                path += static_cast<char>(high * 16 + low);
                // Skips the digits, so nothing is decoded twice: "%2541" becomes "%41", not "A".
                i += 2;
                continue;
            }
        }
        path += target[i];
    }
    return path;
}

std::optional<Script> ScriptAtPath(std::string_view prefix, std::string_view path) {
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    // Without this, prefix "/a" would also match "/ab/x.php".
    if (!rest.starts_with('/')) return std::nullopt;
    return ScriptForFileName(rest.substr(1));
}

} // namespace tolvane::server
