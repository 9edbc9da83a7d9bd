/*
 * Keeps settings in an ordered map whose values are either text or a number, and writes nothing to
 * disk. A setter replaces both value and type, while a getter returns its fallback when the key is
 * missing or holds the other type.
 */
#pragma once

#include "platform/store/SettingsStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

// A store that lives in memory only: for tests, and the fallback when no data folder can be used.
class MemorySettingsStore final : public SettingsStore {
public:
    using Value = std::variant<std::string, int>;

    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
            return std::string(fallback);
        return std::get<std::string>(it->second);
    }
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    int GetInt(std::string_view key, int fallback = 0) const override {
        // After SetInt with 3, GetInt returns 3 but GetString returns its fallback, although
        // HasKey is true; nothing is converted.
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
        return std::get<int>(it->second);
    }
    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key) override {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }
    // There is nothing to write, so calls are counted for flushCount to report.
    void Flush() override { ++flushCount_; }

    int flushCount() const { return flushCount_; }
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
    int flushCount_ = 0;
};

} // namespace engine
