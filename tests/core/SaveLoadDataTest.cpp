/*
 * Tests how SaveLoadData protects stored values: the alphabet, the stretching of a key into
 * shifts, the scrambling built on both, and saving and loading through the store. A checked save
 * writes the plain value and a scrambled copy under the same name plus "mh"; a checked load
 * returns the value only if the two agree under the current key. The store tests therefore set
 * khoaBiMat first wherever the key matters.
 */
#include <set>

#include "HubFixture.h"

namespace {

// Gives the character's place in the alphabet, or -1 if it is not in it.
int At(char c) { return SaveLoadData::IndexInAlphabet(c); }

} // namespace

TEST(SaveLoadDataAlphabet, KnowsEveryAllowedCharacterAndNothingElse) {
    std::set<int> indices;
    for (char c : std::string_view("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;-.,/")) {
        ASSERT_GE(At(c), 0) << c;
        indices.insert(At(c));
    }
    // 10 digits, 52 letters and 5 signs make 67. A set of that size proves that no two characters
    // share an index, without which unscrambling would be ambiguous.
    EXPECT_EQ(indices.size(), 67u);
    // The last character is a lone byte above the ASCII range, as found in UTF-8 text; it must
    // give -1 like the others. It is printed as a number because it may not be displayable.
    for (char c : std::string_view(" _+:\t\xC3")) EXPECT_EQ(At(c), -1) << int(c);
}

TEST(KeyStretching, CutsRepeatsAndSkipsCharactersOutsideTheAlphabet) {
    using V = std::vector<int>;
    // Longer key: cut to the text's length.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abc", "XYZW9"), (V{At('X'), At('Y'), At('Z')}));
    // Shorter key: repeated whole, then completed with its first characters.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcdefg", "pq7"),
              (V{At('p'), At('q'), At('7'), At('p'), At('q'), At('7'), At('p')}));
    // "a b" stretched to 7 is "a ba ba": the spaces add nothing, later shifts move forward, the last
    // places stay 0.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("1234567", "a b"), (V{At('a'), At('b'), At('a'), At('b'), At('a'), 0, 0}));
    // An empty key gives no shifts at all rather than failing.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abc", ""), (V{0, 0, 0}));
    // The result has one shift for each character of the text, so empty text gives an empty list
    // whatever the key.
    EXPECT_TRUE(SaveLoadData::ViTriPhanTuKhoa("", "key").empty());
}

TEST(Scrambling, ShiftsEachCharacterByItsKeyPositionAndWrapsAround) {
    const std::string_view alphabet = SaveLoadData::banKyTu;
    const char last = alphabet.back();
    // The characters are taken by position, so the test does not depend on the order of the
    // alphabet.
    const char key = alphabet[3]; // shift by 3
    const std::string scrambled = SaveLoadData::MaHoaVigenere(std::string(1, last) + alphabet[0], std::string(1, key));
    // With n characters, the last one moves from n - 1 to n + 2, which wraps around to 2; the
    // first moves from 0 to 3.
    EXPECT_EQ(scrambled, std::string{alphabet[2]} + alphabet[3]);
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, std::string(1, key)), std::string(1, last) + alphabet[0]);
}

TEST(Scrambling, RoundTripsEveryValueMadeOfTheAlphabet) {
    // The keys include single characters, a repeated one and one made of signs, and they are both
    // shorter and longer than some of the values.
    const std::vector<std::string> keys = {"a1B2c", "Tq4Lm9", "zz", "0", "-./,;"};
    const std::vector<std::string> values = {"0",     "12345",       "001;002;007", "-1500",
                                             "Play42", "a.b,c/d;e-f", std::string(SaveLoadData::banKyTu),
                                             "1;A;2;3;2;500"};
    for (const auto& key : keys)
        for (const auto& value : values) {
            const std::string scrambled = SaveLoadData::MaHoaVigenere(value, key);
            EXPECT_EQ(scrambled.size(), value.size());
            EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), value) << value << " / " << key;
        }
    // The copy is really scrambled, not a second plain copy.
    EXPECT_NE(SaveLoadData::MaHoaVigenere("12345", "a1B2c"), "12345");
}

TEST(Scrambling, DropsCharactersOutsideTheAlphabet) {
    // Seven characters go in and the space is dropped, which leaves six. Such a value cannot be
    // restored in full.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("Play 12", "k").size(), 6u);
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("Đạt", "k").size(), 1u); // only the "t" survives
}

using SaveLoadDataTest = HubTest;

TEST_F(SaveLoadDataTest, StoresThePlainValueAndItsCheckCopyThenFlushes) {
    SaveLoadData::khoaBiMat = "a1B2c";
    SaveLoadData::SaveData("SaveCoin", "1250", true);
    EXPECT_EQ(store.GetString("SaveCoin"), "1250");
    EXPECT_EQ(store.GetString("SaveCoinmh"), SaveLoadData::MaHoaVigenere("1250", "a1B2c"));
    // Both copies are written before one flush.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1250");

    SaveLoadData::SaveData("Plain", "7", false);
    EXPECT_FALSE(store.HasKey("Plainmh"));
    EXPECT_EQ(store.flushCount(), 2);
    EXPECT_EQ(SaveLoadData::LoadData("Plain", false), "7");
    EXPECT_EQ(SaveLoadData::LoadData("Missing", false), "");
}

TEST_F(SaveLoadDataTest, ValuesThatFailTheCheckReadAsAbsent) {
    SaveLoadData::khoaBiMat = "a1B2c";
    SaveLoadData::SaveData("SaveCoin", "1250", true);

    // Only the plain value changes; the copy still belongs to 1250, so the two no longer agree.
    store.SetString("SaveCoin", "999999"); // edited by hand
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");

    SaveLoadData::SaveData("SaveKey", "12", true);
    store.DeleteKey("SaveKeymh"); // check copy missing
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");

    SaveLoadData::SaveData("SaveSkis", "30", true);
    // The stored pair is untouched, but the copy was made with the former key and does not match
    // under this one.
    SaveLoadData::khoaBiMat = "Zy9Xw"; // copied from another device
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "");

    // The save succeeds and keeps the plain text whole, but the copy lacks the space, so a checked
    // load can never match them. Text of this kind has to be saved and loaded without the check.
    SaveLoadData::SaveData("NetworkNamePlay", "Ann Lee", true); // a space cannot be scrambled
    EXPECT_EQ(store.GetString("NetworkNamePlay"), "Ann Lee");
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "");

    store.SetInt("SaveHeadStart", 4); // stored as an integer: no text to check
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "");
}

TEST_F(SaveLoadDataTest, DeleteVarRemovesBothCopiesAndFlushes) {
    SaveLoadData::SaveData("SaveCodeRunTerrain", "A01;B02", true);
    // Taken after the save, so the one extra flush counted below belongs to DeleteVar alone.
    const int flushes = store.flushCount();
    SaveLoadData::DeleteVar("SaveCodeRunTerrain");
    EXPECT_FALSE(store.HasKey("SaveCodeRunTerrain"));
    EXPECT_FALSE(store.HasKey("SaveCodeRunTerrainmh"));
    EXPECT_EQ(store.flushCount(), flushes + 1);
}
