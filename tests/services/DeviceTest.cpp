/*
 * Checks the desktop device services: the language taken from the locale, a lasting device id, the
 * clock and quit flag, and the opening of web addresses by another program. The device tests hand
 * in their environment and data folder through DesktopDeviceOptions, so the settings of the
 * machine do not decide the result. A new DesktopDevice over the same folder plays a later start,
 * and LogCapture collects the messages that refusals and failures leave.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceId.h"
#include "platform/device/LocalClocks.h"

using namespace engine;
namespace fs = std::filesystem;
using testing_support::TempDir;
using enum SystemLanguage;

namespace {

// The returned function owns the map, and the pointers it hands out point into that map, so they
// are good only while that copy of the function lives. An unset name gives nullptr, as getenv
// does, which keeps it distinct from a variable set to empty text.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

// Starts from an empty environment, so a LANG set on the build machine cannot leak into a test;
// tests that need variables replace it.
DesktopDeviceOptions OptionsFor(const fs::path& dataDir) {
    DesktopDeviceOptions options;
    options.dataDir = dataDir;
    options.environment = FakeEnvironment({});
    return options;
}

std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

// The language code is matched without regard to case and ends at an underscore, hyphen, dot or at
// sign. It has to match as a whole, so english and e are both unknown. Only Chinese looks further,
// at the region or script: zh_TW is traditional, zh_CN simplified, and zh alone stays plain
// Chinese.
TEST(DeviceTest, LocaleNamesMapToTheDeviceLanguages) {
    // clang-format off
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        // every code of the list, bare
        {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian},
        {"ca", Catalan}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian},
        {"fo", Faroese}, {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew},
        {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},
        {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"pl", Polish}, {"pt", Portuguese},
        {"ro", Romanian}, {"ru", Russian}, {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish},
        {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese},
        // old and alternative codes
        {"iw_IL", Hebrew}, {"in_ID", Indonesian}, {"nb_NO.UTF-8", Norwegian}, {"nn_NO", Norwegian},
        {"no", Norwegian}, {"sh", SerboCroatian}, {"sr_RS@latin", SerboCroatian}, {"hr_HR", SerboCroatian},
        {"bs_BA.UTF-8", SerboCroatian},
        // the forms a locale arrives in
        {"ko_KR", Korean}, {"ko_KR.UTF-8", Korean}, {"KO_kr.utf8", Korean}, {"pt_BR", Portuguese},
        {"de_DE@euro", German}, {"en-GB", English}, {"vi_VN.UTF-8", Vietnamese},
        // Chinese by region and by script
        {"zh", Chinese}, {"zh.UTF-8", Chinese}, {"zh_CN.GB2312", ChineseSimplified}, {"zh_SG", ChineseSimplified},
        {"zh_Hans", ChineseSimplified}, {"zh-Hans-CN", ChineseSimplified}, {"zh_TW", ChineseTraditional},
        {"zh_HK.UTF-8", ChineseTraditional}, {"zh_MO", ChineseTraditional}, {"zh-Hant", ChineseTraditional},
        // nothing to go on
        {"C", Unknown}, {"POSIX", Unknown}, {"C.UTF-8", Unknown}, {"", Unknown}, {"eo", Unknown},
        {"xx_YY", Unknown}, {"english", Unknown}, {"e", Unknown}, {"_KR", Unknown},
    };
    // clang-format on
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(SystemLanguageFromLocale(locale), expected) << '"' << locale << '"';
}

TEST(DeviceTest, TheLanguageComesFromLcAllThenLcMessagesThenLangUnlessOverridden) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::string> override;
        SystemLanguage expected;
    };
    // An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES decide. An override
    // beats all the variables, and one that is not recognised gives Unknown instead of falling
    // back to LANG.
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, {}, Korean},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, {}, German},
        {{{"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, {}, Japanese},
        {{{"LANG", "C"}}, {}, Unknown},
        {{}, {}, Unknown},
        {{{"LC_ALL", "ko_KR.UTF-8"}}, "zh_TW", ChineseTraditional},
        {{{"LANG", "fr_FR"}}, "ko", Korean},
        {{{"LANG", "fr_FR"}}, "xx", Unknown}, // an override is taken as it is
    };
    TempDir dir;
    for (const Case& c : cases) {
        DesktopDeviceOptions options = OptionsFor(dir.path());
        options.environment = FakeEnvironment(c.environment);
        options.language = c.override;
        EXPECT_EQ(DesktopDevice(options).systemLanguage(), c.expected)
            << "override " << c.override.value_or("none") << ", " << c.environment.size() << " variables";
    }
}

TEST(DeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    TempDir dir;
    // This device is a temporary and is gone after the statement, so the later one can repeat the
    // identifier only by way of the file.
    const std::string first = DesktopDevice(OptionsFor(dir.path())).UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(ReadLine(dir / kDeviceIdFileName), first);

    DesktopDevice later(OptionsFor(dir.path()));
    EXPECT_EQ(later.UniqueIdentifier(), first) << "a later start reads it back";

    TempDir other;
    EXPECT_NE(DesktopDevice(OptionsFor(other.path())).UniqueIdentifier(), first);
}

TEST(DeviceTest, AnUnusableIdFileIsReplacedAndAnUnwritableOneLeavesASessionId) {
    TempDir dir;
    // The file exists and can be read, but Null is not a usable identifier, so a new one has to be
    // made and written over it.
    std::ofstream(dir / kDeviceIdFileName) << "Null\n";
    LogCapture log;
    const std::string replaced = DesktopDevice(OptionsFor(dir.path())).UniqueIdentifier();
    EXPECT_TRUE(IsUsableDeviceId(replaced));
    EXPECT_EQ(ReadLine(dir / kDeviceIdFileName), replaced);

    std::ofstream(dir / "occupied") << "a file where the data folder should be";
    // The data folder path names a regular file, so nothing can be stored beneath it. The device
    // must then keep its identifier in memory, or the second call would return a different one.
    DesktopDevice device(OptionsFor(dir / "occupied"));
    const std::string sessionOnly = device.UniqueIdentifier();
    EXPECT_TRUE(IsUsableDeviceId(sessionOnly));
    EXPECT_EQ(device.UniqueIdentifier(), sessionOnly) << "one identifier for the whole session";
    // The count covers both halves of the test, and it is asserted so that index 1 exists when the
    // last message is read.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].find("session only"), std::string::npos) << log.lines()[1];
}

TEST(DeviceTest, NowFollowsTheInjectedClock) {
    TempDir dir;
    // The test and the device share this clock, so a later Set is seen by the device without
    // rebuilding it. The two times lie three seconds apart across a month's end, which moves the
    // month from 1 to 2.
    auto clock = std::make_shared<ManualLocalClock>(LocalDateTime{2026, 1, 31, 23, 59, 58});
    DesktopDeviceOptions options = OptionsFor(dir.path());
    options.clock = clock;
    DesktopDevice device(options);
    EXPECT_EQ(device.Now(), (LocalDateTime{2026, 1, 31, 23, 59, 58}));
    clock->Set(LocalDateTime{2026, 2, 1, 0, 0, 1});
    EXPECT_EQ(device.Now().month, 2);
    EXPECT_FALSE(device.quitRequested());
    // Quit only raises a flag for the caller to act on; the process runs on, or the next check
    // would not be reached.
    device.Quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST(DeviceTest, UrlsReachTheOpenerVerbatimWithoutAShell) {
    TempDir dir;
    const fs::path record = dir / "argv.txt";
    // Set before Open because the started program inherits the environment and learns from it
    // where to write its arguments.
    setenv("TOLVANE_ARGV_RECORD", record.c_str(), 1);
    UrlOpener opener({TOLVANE_ARGV_RECORDER, "--new-window"});
    // A shell would split this at the ampersand, spaces and semicolon, strip the quotes and run
    // the touch command. Handed over directly, it arrives as one argument.
    const std::string url = "https://example.test/privacy?a=1&b=$(touch pwned) 'q' \"r\";ls";
    ASSERT_TRUE(opener.Open(url));
    // Open does not wait for the program to finish, so the test polls for its file for up to 500
    // times 10 ms, about five seconds. If the file never appears, the argument list stays empty
    // and the comparison fails.
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    unsetenv("TOLVANE_ARGV_RECORD");

    std::ifstream in(record);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    EXPECT_EQ(args, (std::vector<std::string>{"--new-window", url}));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST(DeviceTest, OnlyWebAddressesAreOpenedAndAMissingOpenerIsReported) {
    LogCapture log;
    // The true command ignores its arguments and exits at once, so the accepted address opens
    // nothing on the machine running the test.
    UrlOpener opener({"true"});
    // Besides other schemes, this covers text that a program could take for an option, an address
    // without a host and one with a line break inside.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://",
                                "ftp://host/x", "https://host/\n--help", ""})
        EXPECT_FALSE(opener.Open(refused)) << refused;
    EXPECT_TRUE(opener.Open("HTTP://example.test/"));
    // One line for each of the seven refusals, and none for the address that was opened.
    EXPECT_EQ(log.lines().size(), 7u);

    UrlOpener missing({"tolvane-no-such-opener"});
    // A program that cannot be started makes Open itself return false and adds the eighth line, so
    // the caller learns of it although the program runs separately.
    EXPECT_FALSE(missing.Open("https://example.test/"));
    EXPECT_EQ(log.lines().size(), 8u);
}
