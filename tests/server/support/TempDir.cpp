/*
 * Makes a uniquely named folder in the constructor and removes it in the destructor.
 */
#include "TempDir.h"

#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace tolvane::server::testing {

TempDir::TempDir(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tolvane::server::testing
