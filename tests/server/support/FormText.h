#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::server::testing {

using FormPairs = std::vector<std::pair<std::string, std::string>>;

// Encodes fields as a browser or the game's HTTP client would (every reserved byte as %XY).
std::string EncodeForm(const FormPairs& fields);

// The nine fields of a score post, in the game's order, with the given values.
FormPairs ScorePost(const std::string& idUser, const std::string& name, long long score,
                    const std::string& country = "US", int win = 0, int lose = 0, int fail = 0,
                    const std::string& avatar = "Null");

// `fields` with one field's value replaced.
FormPairs With(FormPairs fields, const std::string& name, const std::string& value);

} // namespace tolvane::server::testing
