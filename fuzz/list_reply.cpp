// The game's reading of a score list reply: the body comes from the network.
#include "FuzzCheck.h"
#include "online/protocol/ListReply.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckRows(std::string_view body, const std::vector<ListRow>& rows) {
    std::size_t lines = 1;
    for (const char c : body) lines += c == '\n';
    int previous = -1;
    for (const ListRow& row : rows) {
        // Ranks only go up, and each row is one of the body's lines.
        FUZZ_CHECK(row.index > previous && static_cast<std::size_t>(row.index) < lines);
        previous = row.index;
        // Three fields, none holding a separator; the score reads back as the number kept.
        for (const std::string* field : {&row.name, &row.avatar, &row.scoreText})
            FUZZ_CHECK(field->find_first_of(";\n") == std::string::npos);
        int score = -1;
        FUZZ_CHECK(ParseWholeNumber(row.scoreText, score) && score == row.score && row.score >= 0);
    }
}

// Rows written the way the server writes them read back as the same rows, ranked in order.
void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::size_t count = provider.ConsumeIntegralInRange<std::size_t>(0, 40);
    std::vector<ListRow> written;
    std::string body;
    const auto field = [&](std::size_t most) {
        std::string text = provider.ConsumeRandomLengthString(most);
        for (char& c : text)
            if (c == ';' || c == '\n') c = ',';
        return text;
    };
    for (std::size_t i = 0; i < count; ++i) {
        ListRow row;
        row.index = static_cast<int>(i);
        row.name = field(48);
        row.avatar = field(96);
        row.score = provider.ConsumeIntegralInRange<int>(0, 2'000'000'000);
        row.scoreText = std::to_string(row.score);
        if (i > 0) body += '\n';
        body += row.name + ';' + row.avatar + ';' + row.scoreText;
        written.push_back(std::move(row));
    }
    // A body that happens to be the word for "no rows" is the one exception.
    if (body == "null") return;
    const std::vector<ListRow> read = CutListReply(body);
    FUZZ_CHECK(read.size() == written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(read[i].index == written[i].index && read[i].name == written[i].name);
        FUZZ_CHECK(read[i].avatar == written[i].avatar && read[i].score == written[i].score);
        FUZZ_CHECK(read[i].scoreText == written[i].scoreText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    CheckRows(body, CutListReply(body));
    CheckRoundTrip(data, size);
    return 0;
}
