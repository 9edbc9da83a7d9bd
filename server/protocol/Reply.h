#pragma once

#include <string>
#include <utility>

namespace tolvane::server {

// What a script answers: an HTTP status and a plain-text body.
struct Reply {
    int status = 200;
    std::string body;
    std::string refusal; // why a request was refused, for the log; empty otherwise
};

// The one body the game takes as "stored".
inline constexpr const char* kStoredReply = "Done";
// The body of a list with no rows.
inline constexpr const char* kNoRowsReply = "null";

inline Reply Refused(std::string why) {
    return Reply{400, "Refused", std::move(why)};
}

} // namespace tolvane::server
