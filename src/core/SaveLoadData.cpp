/*
 * Saves, loads and deletes values in the engine's settings store, guarding them with a second,
 * scrambled copy. Saving shifts each character along a fixed alphabet by amounts taken from
 * khoaBiMat; loading reverses the shift and compares the result with the plain value. Both
 * directions get their shifts from ViTriPhanTuKhoa, so they agree as long as key and text length
 * are the same. A copy written under one key normally fails the check under another, so khoaBiMat
 * must be set before values are loaded.
 */
#include "core/SaveLoadData.h"

#include <array>

#include "platform/Engine.h"
#include "platform/store/SettingsStore.h"

namespace {

// Alphabet index of every byte, -1 outside the alphabet.
constexpr std::array<signed char, 256> MakeIndexTable() {
    std::array<signed char, 256> table{};
    // 0 is a real index, that of the first alphabet character, so absent bytes need a different
    // mark.
    table.fill(-1);
    for (std::size_t i = 0; i < SaveLoadData::banKyTu.size(); ++i)
        table[static_cast<unsigned char>(SaveLoadData::banKyTu[i])] = static_cast<signed char>(i);
    return table;
}
constexpr std::array<signed char, 256> kIndexOf = MakeIndexTable();

// The alphabet must hold exactly the digits, both cases of the Latin letters and the five marks, once.
constexpr bool AlphabetIsComplete() {
    // The order here is free, since characters are looked up one by one; the order in banKyTu
    // decides the scrambled text.
    constexpr std::string_view required = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;-.,/";
    if (SaveLoadData::banKyTu.size() != required.size()) return false;
    for (char c : required)
        if (SaveLoadData::banKyTu.find(c) == std::string_view::npos) return false;
    return true; // 67 places holding 67 different required characters: each exactly once
}
// kAlphabetSize is the modulus of the shifts, so a mismatch with banKyTu would give wrong
// characters or an index past its end. The build stops instead.
static_assert(SaveLoadData::kAlphabetSize == 67 && AlphabetIsComplete());

std::string CheckKey(std::string_view varName) {
    std::string key(varName);
    key += SaveLoadData::kCheckSuffix;
    return key;
}

} // namespace

// The cast keeps bytes above 127 from becoming negative indices where char is signed.
int SaveLoadData::IndexInAlphabet(char c) { return kIndexOf[static_cast<unsigned char>(c)]; }

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    const std::size_t n = chuoi.size();
    std::vector<int> shifts(n, 0);
    // An empty key stretches to nothing: every shift stays 0.
    if (khoa.empty()) return shifts;
    // Counts the shifts written, not the positions read. For a text of 3 characters and the key "k
    // c", k gives 3, the space nothing and c gives 5, so the shifts are 3, 5, 0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Position i of the stretched key: the key repeated, cut at n characters.
        const int index = IndexInAlphabet(khoa[i % khoa.size()]);
        if (index >= 0) shifts[next++] = index;
    }
    return shifts;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banro, khoa);
    std::string banma;
    banma.reserve(banro.size());
    for (std::size_t i = 0; i < banro.size(); ++i) {
        const int j = IndexInAlphabet(banro[i]);
        // The scrambled text is then shorter than the value, so unscrambling it cannot give the
        // value back.
        if (j < 0) continue; // cannot be scrambled: dropped
        // Both numbers lie in 0 to 66, so the remainder wraps at most once: S (66) shifted by 3
        // gives 69, then 2, which is W.
        banma += banKyTu[static_cast<std::size_t>((j + shifts[i]) % kAlphabetSize)];
    }
    return banma;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banma, khoa);
    std::string banro;
    banro.reserve(banma.size());
    for (std::size_t i = 0; i < banma.size(); ++i) {
        const int j = IndexInAlphabet(banma[i]);
        if (j < 0) continue;
        int k = j - shifts[i];
        // Undoes the wrap: W (2) less 3 is -1, and adding 67 gives 66, which is S.
        if (k < 0) k += kAlphabetSize;
        banro += banKyTu[static_cast<std::size_t>(k)];
    }
    return banro;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    engine::SettingsStore& store = engine::Engine::store();
    store.SetString(varName, data);
    // Without MaHoa an existing check copy stays as it was, so a key should be saved and loaded
    // with the same flag.
    if (MaHoa) store.SetString(CheckKey(varName), MaHoaVigenere(data, khoaBiMat));
    store.Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    const engine::SettingsStore& store = engine::Engine::store();
    std::string value = store.GetString(varName, "");
    if (!MaHoa) return value;
    const std::string scrambled = store.GetString(CheckKey(varName), "");
    // A stored empty value therefore looks the same as a missing one.
    if (value.empty() || scrambled.empty()) return {};
    if (GiaiMaVigenere(scrambled, khoaBiMat) != value) return {};
    return value;
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    engine::SettingsStore& store = engine::Engine::store();
    store.DeleteKey(varName);
    store.DeleteKey(CheckKey(varName));
    store.Flush();
}
