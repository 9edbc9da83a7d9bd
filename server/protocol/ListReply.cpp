/*
 * Turns list rows into the reply text, passing both text fields through AppendField so that only
 * FormatList writes separators.
 */
#include "protocol/ListReply.h"

#include "protocol/Reply.h"

#include <algorithm>

namespace tolvane::server {

namespace {

void AppendField(std::string& out, const std::string& field) {
    // The casts matter where char is signed: UTF-8 bytes from 0x80 up would be negative and pass
    // for control characters.
    const bool safe = std::none_of(field.begin(), field.end(), [](char c) {
        return c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (safe) {
        out += field;
        return;
    }
    for (const char c : field) {
        if (c == ';') {
            out += ',';
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            out += c;
        }
    }
}

} // namespace

std::string FormatList(std::span<const ListRow> rows) {
    if (rows.empty()) return kNoRowsReply;
    std::string out;
    out.reserve(rows.size() * 64);
    for (const auto& row : rows) {
        // Each row adds at least two semicolons and a digit, so out is empty only before the
        // first.
        if (!out.empty()) out += '\n';
        AppendField(out, row.name);
        out += ';';
        AppendField(out, row.avatar);
        out += ';';
        out += std::to_string(row.value);
    }
    return out;
}

} // namespace tolvane::server
