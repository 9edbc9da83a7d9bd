#pragma once

#include <string>
#include <string_view>
#include <vector>

// The checked store of saved values. Each value is kept twice in the settings store: plainly under its
// key and scrambled under the key followed by "mh". A value whose copies disagree (edited by hand, moved
// from another device, half written) reads as absent, and the game falls back to its default.
class SaveLoadData {
public:
    SaveLoadData() = delete;

    // The scramble alphabet: the ten digits, the Latin letters in both cases and ; - . , / once each.
    // Any other character cannot be scrambled, so a value holding one never passes the check.
    static constexpr std::string_view banKyTu =
        "t5WkgcnHO-E.fJm3VpFbTLw921/aoi8sBe4CMzrAuIqjPlUvX07YZhKyDd;,RQNx6GS";
    static constexpr int kAlphabetSize = 67;
    // The key used until the start-up load binds the copies to the device.
    static constexpr std::string_view khoaDuPhong = "Tq4Lm9";
    static constexpr std::string_view kCheckSuffix = "mh";

    // The scramble key in use.
    static inline std::string khoaBiMat{khoaDuPhong};

    // Stores data under varName and, when MaHoa, its scrambled copy under varName + "mh"; then flushes.
    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    // Without MaHoa the plain value ("" when absent). With it, the plain value only when both copies are
    // present and the scrambled one unscrambles to exactly the plain one; "" otherwise.
    static std::string LoadData(std::string_view varName, bool MaHoa);
    // Removes varName and its scrambled copy; flushes.
    static void DeleteVar(std::string_view varName);

    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    // The shift for each position of chuoi: the key stretched (or cut) to chuoi's length, each key
    // character in the alphabet giving its index; key characters outside it give nothing, so the later
    // shifts move forward and the last places stay 0.
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);

    // The alphabet index of c, or -1 when c is not in the alphabet.
    static int IndexInAlphabet(char c);
};
