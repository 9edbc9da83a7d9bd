// The score server's form bodies: decoding, then reading a post and a list limit from the fields.
#include "FuzzCheck.h"
#include "http/FormDecoding.h"
#include "protocol/Limits.h"
#include "protocol/PostReading.h"
#include "protocol/TextCleaning.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tolvane::server;

namespace {

// Takes unsigned char because plain char may be signed: a UTF-8 byte such as 0xC3 would then be
// negative and pass for a control byte.
bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Text that ends up inside a list row: no separator, no control character.
void CheckRowSafe(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        FUZZ_CHECK(c != ';' && c != '\n' && c != '\r' && !IsControlByte(c));
    }
}

// A refused post must carry a reason, and an accepted one must meet the limits. The id is compared
// with its form field unchanged, while name and avatar are checked for form alone, since cleaning
// may have altered them.
void CheckPost(const FormFields& form) {
    const PostReading reading = ReadPost(form);
    if (!reading.post) {
        FUZZ_CHECK(!reading.problem.empty());
        return;
    }
    const PlayerPost& post = *reading.post;
    FUZZ_CHECK(!post.idUser.empty() && post.idUser.size() <= kMaxIdUserBytes && post.idUser != "Null");
    FUZZ_CHECK(IsValidUtf8(post.idUser));
    // Above 0x20 rules out the blank as well as the controls; bytes from 0x80 up pass, so ids need
    // not be ASCII.
    for (const char ch : post.idUser) FUZZ_CHECK(static_cast<unsigned char>(ch) > 0x20 && ch != ';' && ch != 0x7F);
    CheckRowSafe(post.name);
    CheckRowSafe(post.avatar);
    FUZZ_CHECK(!post.name.empty() && IsValidUtf8(post.name));
    FUZZ_CHECK(post.avatar.size() <= kMaxAvatarBytes);
    FUZZ_CHECK(post.score >= 0 && post.score <= kMaxScore);
    for (const std::int64_t counter : {post.win, post.lose, post.fail})
        FUZZ_CHECK(counter >= 0 && counter <= kMaxCounterPerPost);
    // Two capital ASCII letters or the word "Null": "VN" passes, "vn" and "VNM" do not.
    FUZZ_CHECK(post.country == "Null" ||
               (post.country.size() == 2 && post.country[0] >= 'A' && post.country[0] <= 'Z' &&
                post.country[1] >= 'A' && post.country[1] <= 'Z'));
    // The fields it was read from say the same.
    FUZZ_CHECK(form.Find("idUser") == post.idUser);
    // The dereference relies on ReadPost giving a post only when the form has a score field.
    FUZZ_CHECK(ReadDecimal(*form.Find("score")) == post.score);
}

void CheckLimit(const FormFields& form) {
    const auto limit = ReadLimit(form.Find("limit"));
    // An empty result means the limit was refused, which is a valid answer to a bad field.
    if (limit) FUZZ_CHECK(*limit >= kMinListLimit && *limit <= kMaxListLimit);
    // Without the field the default is required; an empty result compares unequal to it and fails
    // too.
    if (!form.Find("limit")) FUZZ_CHECK(limit == kDefaultListLimit);
}

// Escapes everything but letters, digits, "-" and ".". A "&", "=" or "+" inside the text becomes
// %26, %3d or %2b, so it cannot be taken for a separator or an encoded blank.
void AppendEncoded(std::string& out, std::string_view text, bool plusForBlank) {
    constexpr char kHex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.') {
            out += ch;
        } else if (c == ' ' && plusForBlank) {
            out += '+';
        } else {
            out += '%';
            // The high four bits come first: 0xE9 gives "%e9". With a signed char the shift could
            // yield a negative index into kHex.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

// Any fields, encoded as a client would, decode back to the same fields.
void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const bool plusForBlank = provider.ConsumeBool();
    // Goes one past the 32 fields DecodeForm takes by default, so that refusal is reached as well.
    const std::size_t count = provider.ConsumeIntegralInRange<std::size_t>(0, 33);
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = provider.ConsumeRandomLengthString(64);
        if (name.empty()) name = "n";
        std::string value = provider.ConsumeRandomLengthString(256);
        // The bool is drawn while body is empty, that is for the first field; later fields get
        // their "&" without using up input.
        if (!body.empty() || provider.ConsumeBool()) body += '&'; // a leading or doubled "&" is allowed
        AppendEncoded(body, name, plusForBlank);
        body += '=';
        AppendEncoded(body, value, plusForBlank);
        fields.emplace_back(std::move(name), std::move(value));
    }
    const auto decoded = DecodeForm(body);
    // 33 fields must be refused as a whole, not cut down to the first 32.
    if (fields.size() > 32) {
        FUZZ_CHECK(!decoded);
        return;
    }
    FUZZ_CHECK(decoded && decoded->Size() == fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Find gives the first field of a name.
        std::size_t first = 0;
        while (fields[first].first != fields[i].first) ++first;
        // With a=1 and a=2, the search for the second field stops at index 0, so "1" is expected
        // both times. It ends at i at the latest.
        FUZZ_CHECK(decoded->Find(fields[i].first) == std::string_view(fields[first].second));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    // Random bytes may well be refused here; the checks apply to whatever does decode.
    if (const auto form = DecodeForm(body)) {
        FUZZ_CHECK(form->Size() <= 32);
        CheckPost(*form);
        CheckLimit(*form);
    }
    // A tighter field count must refuse, never overrun.
    if (const auto form = DecodeForm(body, 2)) FUZZ_CHECK(form->Size() <= 2);
    // The same input is used again, now as choices for building a well-formed body, which raw
    // bytes seldom are.
    CheckRoundTrip(data, size);
    return 0;
}
