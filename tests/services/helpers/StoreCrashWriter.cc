// Writes to the settings store in the data folder given as argv[1] until it is killed. Each round of
// the loop sets a counter, copies of it and a text derived from it, flushes, and then reports the
// flushed counter on stdout; after the report it writes one more value that no flush covers yet.
#include <unistd.h>

#include <string>

#include "CrashWriterValues.h"
#include "platform/store/OpenSettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    auto store = engine::OpenSettingsStore(argv[1]);
    for (int counter = store->GetInt("counter", 0) + 1;; ++counter) {
        store->SetInt("counter", counter);
        for (int copy = 0; copy < crash_writer::kCopies; ++copy)
            store->SetInt(crash_writer::CopyKey(copy), counter);
        store->SetString("text", crash_writer::TextFor(counter));
        store->Flush();
        const std::string line = std::to_string(counter) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
        store->SetInt("unflushed", counter);
    }
}
