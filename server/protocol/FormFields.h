#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::server {

// The decoded fields of one form body, in the order they came.
class FormFields {
public:
    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

    // The first field of that name, if any.
    std::optional<std::string_view> Find(std::string_view name) const {
        for (const auto& [key, value] : fields_) {
            if (key == name) return value;
        }
        return std::nullopt;
    }

    std::size_t Size() const { return fields_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace tolvane::server
