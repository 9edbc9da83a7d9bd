/*
 * Reads form text into checked values. ReadPost stops at the first bad field, so a refusal names
 * one problem and carries no half-filled post. Names and avatars are cleaned, while a bad id,
 * score, country or counter refuses the whole post. ReadDecimal serves scores, counters and list
 * limits alike.
 */
#include "protocol/PostReading.h"

#include "protocol/Limits.h"
#include "protocol/TextCleaning.h"

#include <algorithm>

namespace tolvane::server {

namespace {

PostReading Refuse(std::string problem) {
    return PostReading{std::nullopt, std::move(problem)};
}

// An id is refused rather than cleaned, because a cleaned one could match another player's. The
// check for Null is exact, so other spellings pass it.
bool IsGoodIdUser(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdUserBytes || id == "Null" || !IsValidUtf8(id)) return false;
    return std::none_of(id.begin(), id.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || c == ';';
    });
}

} // namespace

std::optional<std::int64_t> ReadDecimal(std::string_view raw) {
    // Ten digits reach at most 9,999,999,999, so the sum below can't overflow 64 bits. Signs and
    // spaces fail the digit test; leading zeros count towards the ten.
    if (raw.empty() || raw.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : raw) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::string> ReadCountry(std::string_view raw) {
    if (raw == "Null") return std::string(raw);
    if (raw.size() != 2) return std::nullopt;
    std::string code;
    for (const char c : raw) {
        if (c >= 'a' && c <= 'z') {
            code += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            code += c;
        } else {
            return std::nullopt;
        }
    }
    return code;
}

std::optional<int> ReadLimit(std::optional<std::string_view> raw) {
    if (!raw) return kDefaultListLimit;
    const auto value = ReadDecimal(*raw);
    if (!value) return std::nullopt;
    // Clamped before the cast, as ten digits may not fit an int. 0 becomes 1 and 500 becomes 100,
    // but eleven digits have already given nothing.
    return static_cast<int>(std::clamp<std::int64_t>(*value, kMinListLimit, kMaxListLimit));
}

PostReading ReadPost(const FormFields& form) {
    // A missing table is an empty optional, which never equals the name, so it is refused here
    // too.
    if (form.Find("table") != kScoreTable) return Refuse("unknown table");
    const auto idUser = form.Find("idUser");
    const auto name = form.Find("name");
    const auto avatar = form.Find("avatar");
    const auto score = form.Find("score");
    const auto country = form.Find("country");
    const auto win = form.Find("win");
    const auto lose = form.Find("lose");
    const auto fail = form.Find("fail");
    if (!idUser || !name || !avatar || !score || !country || !win || !lose || !fail) {
        return Refuse("missing field");
    }
    if (!IsGoodIdUser(*idUser)) return Refuse("bad idUser");

    PlayerPost post;
    post.idUser = std::string(*idUser);
    post.name = CleanName(*name, kMaxNameCodePoints);
    post.avatar = CleanAvatarUrl(*avatar, kMaxAvatarBytes);

    const auto scoreValue = ReadDecimal(*score);
    if (!scoreValue || *scoreValue > kMaxScore) return Refuse("bad score");
    post.score = *scoreValue;

    auto countryCode = ReadCountry(*country);
    if (!countryCode) return Refuse("bad country");
    post.country = std::move(*countryCode);

    // Pairs each counter's text with the member it fills; 1000 is accepted, 1001 refuses the post.
    const std::pair<std::string_view, std::int64_t*> counters[] = {
        {*win, &post.win}, {*lose, &post.lose}, {*fail, &post.fail}};
    for (const auto& [text, target] : counters) {
        const auto value = ReadDecimal(text);
        if (!value || *value > kMaxCounterPerPost) return Refuse("bad counter");
        *target = *value;
    }
    return PostReading{std::move(post), {}};
}

} // namespace tolvane::server
