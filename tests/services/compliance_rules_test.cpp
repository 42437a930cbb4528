// The rules of the compliance layer that need no service: the form of a number and a name, the play
// decision at the edges of the minors' hour, and the envelope, opened again by the openssl command.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <set>

#include "services/compliance/anti_validation.h"
#include "services/compliance/envelope.h"
#include "services/compliance/local_user.h"
#include "services_fixture.h"

namespace {

using namespace services::Vantrel;
using services::LocalTime;

TEST(AntiValidation, NumbersByTheirRule) {
    struct Case {
        const char* number;
        bool valid;
    };
    // An 18-character number is six digits of region, eight of birth date, three of serial and one
    // check character. For 11000020080715007 the weighted digits add up to 156, and 156 mod 11 is
    // 2, the remainder written as X; that is why both cases of the letter pass while 2 and 0 fail.
    // A 15-character number has a two-digit year and no check character, so 000229 is judged as a
    // date alone.
    const Case cases[] = {
        {"110000200001010000", true},                                   // the stand-in's adult
        {"110000201206150001", true},                                   // the made-up minor
        {"11000020080715007x", true},                                   // check value 2: lower case
        {"11000020080715007X", true},                                   // and upper case
        {"110000200807150072", false},                                  // any other final character
        {"110000200807150070", false},  {"990000200001010000", false},  // no such region
        {"110000200002300000", false},                                  // 30 February
        {"11000020000101000", false},                                   // 17 characters
        {"1100002000010100001", false}, {"a10000200001010000", false},
        {"110000000229000", true},   // 15 characters: 29 February 2000
        {"110000010229000", false},  // 2001 has none
        {"990000000229000", false},     {"", false},
    };
    // EXPECT keeps the loop going after a failed row, and the number printed beside it tells which
    // row that was.
    for (const Case& c : cases) EXPECT_EQ(AntiValidation::CheckIDCard(c.number), c.valid) << c.number;
}

TEST(AntiValidation, NamesOfTwoToTwentyFiveChineseCharacters) {
    struct Case {
        const char* name;
        bool valid;
    };
    // Length counts characters, not bytes: one of these takes three bytes in UTF-8, so the
    // accepted name of 25 is 75 bytes long. "测a" has two characters, so it is the letter that
    // rules it out and not the length. The middle dot and 〇, which lies outside the main ideograph
    // block, are both accepted.
    const Case cases[] = {
        {"测试", true},
        {"测", false},
        {"测a", false},
        {"测 试", false},
        {"阿依古丽·买买提", true},
        {"〇二", true},
        {"测试测试测试测试测试测试测试测试测试测试测试测试测", true},     // 25
        {"测试测试测试测试测试测试测试测试测试测试测试测试测试", false},  // 26
    };
    for (const Case& c : cases) EXPECT_EQ(AntiValidation::IsCN(c.name), c.valid) << c.name;
}

class PlayDecisionTest : public test::ServicesTest {
protected:
    static LocalTime At(int year, unsigned month, unsigned day, int hour, int minute = 0, int second = 0) {
        using namespace std::chrono;
        // The parameter `year` hides the chrono type of the same name, hence the full
        // qualification. The result is a local time without a zone, so the decision does not
        // depend on where or when the test runs.
        return local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second};
    }
    // The birthday is overwritten in the stored values before the decision is asked for, so no row
    // sees the birthday of the row before.
    PlayDecision Decide(const std::string& birthday, LocalTime now) {
        (*values)[LocalUser::kBirthday] = birthday;
        return LocalUser::CheckAgeCanPlay(now);
    }
};

TEST_F(PlayDecisionTest, AMinorPlaysOnlyInTheEightOClockHourOfAPermittedDay) {
    LocalUser::SetHolidays("2026-10-01,2026-10-07", 2026);
    // This list is for 2027, while the last row asks about 5 May 2026, a Tuesday. Matching on
    // month and day without the year would wrongly let that row play.
    LocalUser::SetHolidays("2027-05-05", 2027);
    // The permitted hour includes its start and excludes its end: 20:00:00 and 20:59:59 are
    // inside, 19:59:59 and 21:00:00 are not. A listed holiday opens the same hour on a weekday and
    // no more.
    struct Case {
        const char* what;
        const char* birthday;
        LocalTime now;
        PlayDecision expected;
    };
    using D = PlayDecision;
    // Born 15 July 2008: 17 in June 2026, since June comes before July. The made-up minor is 14.
    const Case cases[] = {
        {"Saturday 19:59:59", "20080715", At(2026, 6, 27, 19, 59, 59), D::MinorOutsideHour},
        {"Saturday 20:00", "20080715", At(2026, 6, 27, 20), D::MinorInsideHour},
        {"Saturday 20:10", "20080715", At(2026, 6, 27, 20, 10), D::MinorInsideHour},
        {"Saturday 20:59:59", "20080715", At(2026, 6, 27, 20, 59, 59), D::MinorInsideHour},
        {"Saturday 21:00", "20080715", At(2026, 6, 27, 21), D::MinorOutsideHour},
        {"Friday 20:30", "20120615", At(2026, 6, 26, 20, 30), D::MinorInsideHour},
        {"Sunday 20:30", "20120615", At(2026, 6, 28, 20, 30), D::MinorInsideHour},
        {"Monday 20:30", "20120615", At(2026, 6, 29, 20, 30), D::MinorOutsideHour},
        {"Thursday 20:00", "20120615", At(2026, 7, 2, 20), D::MinorOutsideHour},
        {"holiday Wednesday 19:59", "20120615", At(2026, 10, 7, 19, 59), D::MinorOutsideHour},
        {"holiday Wednesday 20:00", "20120615", At(2026, 10, 7, 20), D::MinorInsideHour},
        {"holiday Wednesday 21:00", "20120615", At(2026, 10, 7, 21), D::MinorOutsideHour},
        {"a date listed for another year", "20120615", At(2026, 5, 5, 20), D::MinorOutsideHour},
    };
    for (const Case& c : cases) EXPECT_EQ(Decide(c.birthday, c.now), c.expected) << c.what;
}

TEST_F(PlayDecisionTest, TheAgeCountsMonthsButNotDays) {
    // 2026 less 2008 is 18 and July has been reached, so no year is taken off, although the
    // birthday itself is still thirty days away.
    EXPECT_EQ(Decide("20080731", At(2026, 7, 1, 10)), PlayDecision::Adult);
    // July comes before August, so a year is taken off and the age is 17, one day short of the
    // birthday. Ten in the morning is then outside the hour on whatever weekday.
    EXPECT_EQ(Decide("20080801", At(2026, 7, 31, 10)), PlayDecision::MinorOutsideHour);
    EXPECT_EQ(Decide("20000101", At(2027, 3, 1, 12)), PlayDecision::Adult);
}

TEST_F(PlayDecisionTest, NoUsableBirthdayAsksForTheIdentityAgain) {
    // "2008-7-1" and "abcdefgh" are eight characters long, so a length check alone would let them
    // through. 20081345 has a thirteenth month, 2008071 is a digit short, and 20300101 lies after
    // the moment asked about.
    for (const char* birthday : {"", "2008-7-1", "20081345", "2008071", "abcdefgh", "20300101"})
        EXPECT_EQ(Decide(birthday, At(2027, 3, 1, 12)), PlayDecision::NoBirthday) << birthday;
}

// --- The envelope ----------------------------------------------------------------------------------

/// Runs a shell command and gives what it printed; fails the test on a non-zero status.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    // Each chunk is appended by its count, so the output may hold zero bytes and be longer than
    // the buffer.
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // pclose waits for the command and returns its status, so the output is read to the end first.
    // For a pipeline the shell reports the status of the last command.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // command reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

class EnvelopeTest : public test::ServicesTest {};

TEST_F(EnvelopeTest, TheOpensslCommandOpensIt) {
    const auto folder = dir.Path();
    const std::string key = (folder / "private.pem").string();
    Shell("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + key + "' 2>/dev/null");
    // The accessor returns a reference, so assigning to it replaces the key that PackagData
    // encrypts with. The private half stays in the test's folder for the openssl command.
    RSAPEM::pubkeyPemString() = Shell("openssl pkey -in '" + key + "' -pubout");

    const auto envelope = PackagData("测试", "110000200001010000", "0123456789abcdef");
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->uid, "0123456789abcdef");

    const auto opened = [&](const std::string& base64, const std::string& hexKey) {
        WriteFile(folder / "field.b64", base64);
        // AES-256 takes a key of 64 hex digits, and the 32 digits of the IV make one 16-byte
        // block. -A reads the base64 as a single line.
        return Shell("openssl enc -d -aes-256-cbc -K " + hexKey + " -iv " + std::string(32, '0') + " -base64 -A -in '" +
                     (folder / "field.b64").string() + "'");
    };
    WriteFile(folder / "key.b64", envelope->encryptkey);
    const std::string keyText =
        Shell("openssl base64 -d -A -in '" + (folder / "key.b64").string() + "' | openssl pkeyutl -decrypt -inkey '" +
              key + "' -pkeyopt rsa_padding_mode:pkcs1");
    // The later steps derive the AES key from this text, so a wrong length ends the test here.
    ASSERT_EQ(keyText.size(), 5u);
    WriteFile(folder / "key.txt", keyText);
    std::string digest = Shell("openssl dgst -sha256 -hex -r '" + (folder / "key.txt").string() + "'");
    // With -r the digest comes first and the file name after it. SHA-256 gives 32 bytes, so the
    // first 64 hex digits are the whole digest, and they serve as the AES key.
    digest = digest.substr(0, 64);
    EXPECT_EQ(opened(envelope->name, digest), "测试");
    EXPECT_EQ(opened(envelope->idCardNo, digest), "110000200001010000");

    // The body's members, in order.
    EXPECT_EQ(envelope->ToJson().find("{\"idCardNo\":"), 0u);
    EXPECT_LT(envelope->ToJson().find("\"name\""), envelope->ToJson().find("\"encryptkey\""));
    // A second envelope of the same name draws a new key.
    EXPECT_NE(PackagData("测试", "110000200001010000", "u")->name, envelope->name);
}

TEST_F(EnvelopeTest, WithoutAReadableKeyThereIsNoEnvelope) {
    RSAPEM::pubkeyPemString() = "not a key";
    EXPECT_FALSE(PackagData("测试", "110000200001010000", "u"));
}

TEST(RandomKey, FiveCharactersFromAllFourAlphabets) {
    std::set<char> seen;
    // 2000 keys of five make 10,000 characters, about 106 for each of the 94 possible ones if
    // drawn evenly, so a missing character is practically never chance.
    for (int i = 0; i < 2000; ++i) {
        const std::string key = RandomKey::GetRandomString(5, true, true, true, true, "");
        ASSERT_EQ(key.size(), 5u);
        seen.insert(key.begin(), key.end());
    }
    // 26 capitals, 26 small letters, 10 digits and 32 punctuation marks make 94, the printable
    // ASCII characters without the space. The two checks below look for the ends of that range.
    EXPECT_EQ(seen.size(), 94u);
    EXPECT_TRUE(seen.contains('~'));
    EXPECT_TRUE(seen.contains('!'));
    // With all four alphabets off, the extra characters are the sole source, so "q" can give
    // nothing but "qqq".
    EXPECT_EQ(RandomKey::GetRandomString(3, false, false, false, false, "q"), "qqq");
}

}  // namespace
