/*
 * Builds the form bodies the server tests post: ScorePost makes a list of name and value pairs,
 * With alters one of them, and EncodeForm turns the list into text, escaping names and values
 * through AppendEncoded.
 */
#include "FormText.h"

namespace tolvane::server::testing {

namespace {

void AppendEncoded(std::string& out, const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Without the cast a byte above 0x7F could be negative and index outside kHex. The byte
        // 0xC3 gives 0xC and 0x3, so %C3.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

} // namespace

std::string EncodeForm(const FormPairs& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        AppendEncoded(body, name);
        body += '=';
        AppendEncoded(body, value);
    }
    return body;
}

FormPairs ScorePost(const std::string& idUser, const std::string& name, long long score,
                    const std::string& country, int win, int lose, int fail, const std::string& avatar) {
    return {{"table", "useTolvane"},
            {"idUser", idUser},
            {"name", name},
            {"avatar", avatar},
            {"score", std::to_string(score)},
            {"country", country},
            {"win", std::to_string(win)},
            {"lose", std::to_string(lose)},
            {"fail", std::to_string(fail)}};
}

FormPairs With(FormPairs fields, const std::string& name, const std::string& value) {
    // Changes each field of that name; when there is none, the list comes back as it was, with
    // nothing added.
    for (auto& field : fields) {
        if (field.first == name) field.second = value;
    }
    return fields;
}

} // namespace tolvane::server::testing
