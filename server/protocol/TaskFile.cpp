/*
 * Sorts the lines of a task file into missions and challenges by their number of fields, and
 * checks each with the rules the service applies when it serves them. A line that fails is
 * reported with its number and skipped, so one bad line does not stop the rest from loading.
 */
#include "protocol/TaskFile.h"

#include "protocol/TaskRules.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace tolvane::server {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

TaskFileContents ReadTaskFile(std::istream& in) {
    TaskFileContents contents;
    std::map<std::string, std::size_t> seen; // record -> the line it first appeared on
    std::string raw;
    std::size_t number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const auto line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Five ";" make six fields; an empty field counts too.
        const auto fields = 1 + std::count(line.begin(), line.end(), ';');
        std::optional<std::string> problem;
        std::vector<std::string>* target = nullptr;
        if (fields == 6) {
            problem = MissionProblem(line);
            target = &contents.missions;
        } else if (fields == 5) {
            problem = ChallengeProblem(line);
            target = &contents.challenges;
        } else {
            problem = fmt::format("has {} fields; a mission has 6 and a challenge 5", fields);
        }
        // Only good records enter seen, so a third copy names the line of the first one. target is
        // set whenever problem is still empty here.
        if (!problem) {
            const auto [at, fresh] = seen.emplace(std::string(line), number);
            if (!fresh) problem = fmt::format("repeats line {}", at->second);
        }
        if (problem) {
            contents.problems.push_back({number, *problem});
            continue;
        }
        target->emplace_back(line);
    }
    return contents;
}

} // namespace tolvane::server
