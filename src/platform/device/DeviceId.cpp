/*
 * Keeps a random identifier in a small text file and hands back the same one on later starts.
 * LoadOrMakeDeviceId reads and checks the file first; if that yields nothing usable, it makes an
 * identifier and tries to write it.
 */
#include "platform/device/DeviceId.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string MakeDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id(32, '0');
    for (char& c : id)
        c = kHex[nibble(source)];
    return id;
}

bool IsUsableDeviceId(const std::string& id) {
    return id.size() >= 16 && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

namespace {

// A file that cannot be opened gives an empty string, which IsUsableDeviceId rejects. Only
// trailing white space is dropped, so an id with a leading space is refused.
std::string ReadId(const fs::path& file) {
    std::ifstream in(file);
    std::string id;
    std::getline(in, id);
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
        id.pop_back();
    return id;
}

// Written to a temporary file and renamed over the old one, so a crash leaves the old id or the new one.
bool WriteId(const fs::path& file, const std::string& id, std::string& error) {
    fs::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        // Flushing before the check brings out write errors that would otherwise stay hidden in
        // the buffer; the block then closes the file before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code code;
    fs::rename(temporary, file, code);
    if (code) {
        fs::remove(temporary, code);
        error = "cannot rename to " + file.string() + ": " + code.message();
        return false;
    }
    return true;
}

} // namespace

std::string LoadOrMakeDeviceId(const fs::path& dataDir) {
    const fs::path file = dataDir / kDeviceIdFileName;
    std::error_code code;
    // With an error code passed, a failed check reads as "not there" instead of throwing.
    const bool existed = fs::exists(file, code);
    if (existed) {
        std::string id = ReadId(file);
        if (IsUsableDeviceId(id)) return id;
        Log::Warning("device id file " + file.string() + " holds no usable id; making a new one");
    }
    std::string id = MakeDeviceId();
    std::string error;
    if (!WriteId(file, id, error))
        Log::Error("device id not kept (" + error + "); using one for this session only");
    return id;
}

} // namespace engine
