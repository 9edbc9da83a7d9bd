#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value settings store: strings and integers under string keys, kept on disk across runs.
// Writes become durable at Flush (a commit); a value read back has the type it was written with,
// and reading it as the other type gives the fallback.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;
};

} // namespace engine
