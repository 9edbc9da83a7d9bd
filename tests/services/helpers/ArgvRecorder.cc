// Stands in for the desktop's URL opener: writes its arguments, one per line, to the file named by
// TOLVANE_ARGV_RECORD (through a temporary file, so the record appears whole).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* target = std::getenv("TOLVANE_ARGV_RECORD");
    if (!target) return 2;
    const std::string temporary = std::string(target) + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out) return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return std::rename(temporary.c_str(), target) == 0 ? 0 : 1;
}
