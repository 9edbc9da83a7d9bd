// The scrambled check copy of saved values: a store edited by hand holds any bytes at all.
#include "FuzzCheck.h"
#include "core/SaveLoadData.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool InAlphabet(char c) { return SaveLoadData::banKyTu.find(c) != std::string_view::npos; }

std::string AlphabetOnly(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (InAlphabet(c)) kept += c;
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string key = provider.ConsumeRandomLengthString(32);
    const std::string value = provider.ConsumeRemainingBytesAsString();

    for (const char c : value) FUZZ_CHECK((SaveLoadData::IndexInAlphabet(c) >= 0) == InAlphabet(c));
    const std::vector<int> shifts = SaveLoadData::ViTriPhanTuKhoa(value, key);
    FUZZ_CHECK(shifts.size() == value.size());
    for (const int shift : shifts) FUZZ_CHECK(shift >= 0 && shift < SaveLoadData::kAlphabetSize);

    // Characters outside the alphabet are dropped; what is left is scrambled within the alphabet.
    const std::string scrambled = SaveLoadData::MaHoaVigenere(value, key);
    const std::string unscrambled = SaveLoadData::GiaiMaVigenere(value, key);
    const std::string kept = AlphabetOnly(value);
    FUZZ_CHECK(scrambled.size() == kept.size() && unscrambled.size() == kept.size());
    FUZZ_CHECK(AlphabetOnly(scrambled) == scrambled && AlphabetOnly(unscrambled) == unscrambled);

    // Each undoes the other on values made of the alphabet.
    FUZZ_CHECK(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere(kept, key), key) == kept);
    FUZZ_CHECK(SaveLoadData::MaHoaVigenere(SaveLoadData::GiaiMaVigenere(kept, key), key) == kept);
    return 0;
}
