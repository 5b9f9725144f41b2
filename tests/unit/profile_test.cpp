/*
 * Checks how items in INI-style text are read and written, with the whole content passed in as a
 * string and, for a write, handed back as a new one. Table-driven tests pair an input with the
 * exact bytes expected. Later tests join the two operations: an item just written must read back
 * whatever surrounds it, and both operations must stay fast on 20 MiB inputs. The Chinese literals
 * have to compile to GBK bytes, because many cases turn on a second byte that looks like an ASCII
 * letter or bracket.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <cstdint>
#include <string>

#include "account_file.h"
#include "profile.h"

using namespace std::string_literals;  // "..."s keeps NUL bytes inside a literal

namespace {

// Printable form of a byte string for failure messages.
std::string Show(const std::string& bytes) {
  // Bytes are escaped one at a time, not by character, so a GBK pair can come out half escaped: B0
  // 5D shows as \xB0].
  std::string shown;
  // The loop variable must be unsigned. As a signed char, B0 would widen to a negative int, %02X
  // would yield FFFFFFB0, and the five-byte buffer would cut that to \xFF for every high byte.
  for (unsigned char c : bytes) {
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else if (c < 0x20 || c >= 0x7F) {
      // Holds a backslash, an x, two hex digits and the closing NUL.
      char hex[5];
      snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    } else shown += static_cast<char>(c);
  }
  return shown;
}

// Seconds on a monotonic-enough wall clock. (<chrono> does not compile with a GBK execution
// character set: it holds a "µs" literal.)
double Now() {
  std::timespec ts;
  std::timespec_get(&ts, TIME_UTC);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Characters whose GBK trail byte is an ASCII character the profile rules look at.
const std::string kTrailBracket = "癩";  // B0 5D: trail byte is ']'
// This character and the next share the lead byte B0 and differ by 0x20 in the trail byte, which
// is the ASCII case bit. Folding case byte by byte would make two different names equal.
const std::string kTrailUpperA = "癆";   // B0 41: trail byte is 'A'
const std::string kTrailLowerA = "癮";   // B0 61: trail byte is 'a'

}  // namespace

// Built with another execution character set, the literals would hold other bytes, and the trail
// byte cases would no longer exercise the rules they name.
TEST(Profile, GbkTrailBytesOfTheFixtureAreAscii) {
  // The cases below only test something if the source really compiled to these bytes.
  EXPECT_EQ(kTrailBracket, "\xB0\x5D");
  EXPECT_EQ(kTrailUpperA, "\xB0\x41");
  EXPECT_EQ(kTrailLowerA, "\xB0\x61");
}

// Each row feeds one content string to ReadProfileItem. Names match without regard to ASCII case
// and without outer blanks, the first matching section and key win, and one pair of matching
// quotes around the value is removed.
TEST(Profile, ReadFindsItemsByTheFileRules) {
  struct Case {
    const char* what;
    // An empty expected string covers both an item with an empty value and one that is not found,
    // since the reader returns the same result for both.
    std::string content, section, key, expected;
  };
  // A GBK trail byte is 0x40 or higher, so it can equal ']' or a letter but not '=', CR, LF or a
  // blank. That is why k, 81, '=' still splits at the '=' while B0 5D must not close a header. A
  // line that opens with '[' but has no closing bracket is neither a header nor an item: after
  // [B], the line [A leaves B open, so k=v below it is found in B and not in A.
  const Case cases[] = {
      {"default file", DefaultAccountFileContent(), "USERNAME", "账号", "123"},
      {"default file, flag", DefaultAccountFileContent(), "SET", "记住密码", "1"},
      {"LF line ends", "[A]\nk=v\n[B]\nk=w\n", "B", "k", "w"},
      {"no final line end", "[A]\r\nk=v", "A", "k", "v"},
      {"CR LF kept out of value", "[A]\r\nk=v\r\n", "A", "k", "v"},
      {"lone CR ends a line", "[A]\r\nk=v\rx=y\r\n", "A", "k", "v"},
      {"item after a lone CR", "[A]\r\nk=v\rx=y\r\n", "A", "x", "y"},
      {"CR CR LF is a line and a blank line", "[A]\r\r\nk=v\r\n", "A", "k", "v"},
      {"section lower case in file", "[set]\r\nk=1\r\n", "SET", "k", "1"},
      {"key in other case", "[A]\r\nKey=1\r\n", "a", "kEY", "1"},
      {"blanks around names and value", "  [ A ]  \r\n\t k \t= \t v w \t\r\n", "A", "k", "v w"},
      {"requested names lose their blanks", "[A]\r\nk=v\r\n", " A\t", "\tk ", "v"},
      {"double quotes", "[A]\r\nk=\" v \"\r\n", "A", "k", " v "},
      {"single quotes", "[A]\r\nk='v'\r\n", "A", "k", "v"},
      {"quotes inside blanks", "[A]\r\nk=  \"v\"  \r\n", "A", "k", "v"},
      {"empty quotes", "[A]\r\nk=\"\"\r\n", "A", "k", ""},
      {"mismatched quotes kept", "[A]\r\nk=\"v'\r\n", "A", "k", "\"v'"},
      {"one quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
      {"quote only at start kept", "[A]\r\nk=\"v\r\n", "A", "k", "\"v"},
      {"value keeps later '='", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
      {"empty value", "[A]\r\nk=\r\nj=2\r\n", "A", "k", ""},
      {"missing file", "", "A", "k", ""},
      {"missing section", "[A]\r\nk=v\r\n", "B", "k", ""},
      {"missing key", "[A]\r\nk=v\r\n", "A", "j", ""},
      {"key of the next section", "[A]\r\nj=1\r\n[B]\r\nk=v\r\n", "A", "k", ""},
      {"item before any header", "k=v\r\n[A]\r\nj=1\r\n", "A", "k", ""},
      {"empty section requested", "[]\r\nk=v\r\n", "", "k", ""},
      {"blank section requested", "[ ]\r\nk=v\r\n", "  ", "k", ""},
      {"empty key requested", "[A]\r\n=v\r\n", "A", "", ""},
      {"blank key requested", "[A]\r\n =v\r\n", "A", " \t", ""},
      {"line without '=' is a key with no value", "[A]\r\nk\r\nk=v\r\n", "A", "k", ""},
      {"line without '=' is skipped for other keys", "[A]\r\njunk line\r\nk=v\r\n", "A", "k", "v"},
      {"blank lines between items", "[A]\r\n\r\n  \r\nk=v\r\n", "A", "k", "v"},
      {"text after ']' ignored", "[A] ; note\r\nk=v\r\n", "A", "k", "v"},
      {"'[' line without ']' is no header", "[A\r\nk=v\r\n", "A", "k", ""},
      {"'[' line without ']' leaves the section before open", "[B]\r\n[A\r\nk=v\r\n", "B", "k", "v"},
      {"'[' line without ']' is no item", "[B]\r\n[A\r\nk=v\r\n", "B", "[A", ""},
      {"header ends at the last ']'", "[A]B]\r\nk=v\r\n", "A]B", "k", "v"},
      {"header ends at the last ']', not the first", "[A]B]\r\nk=v\r\n", "A", "k", ""},
      {"trail byte ']' is no closing bracket", "[B]\r\n[" + kTrailBracket + "\r\nk=v\r\n", "B", "k", "v"},
      {"duplicate key: first wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
      {"duplicate section: first wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "1"},
      {"duplicate section: later one never read", "[A]\r\nj=1\r\n[A]\r\nk=2\r\n", "A", "k", ""},
      {"GBK names", "[用户]\r\n账号=张三\r\n", "用户", "账号", "张三"},
      {"GBK names need exact bytes", "[用户]\r\n账号=张三\r\n", "用户", "帐号", ""},
      {"trail byte ']' inside a section name", "[" + kTrailBracket + "]\r\nk=v\r\n", kTrailBracket, "k", "v"},
      {"trail byte ']' does not end the name early", "[" + kTrailBracket + "]\r\nk=v\r\n", "\xB0", "k", ""},
      {"trail byte 'A' is not folded to 'a'",
       "[A]\r\n" + kTrailLowerA + "=lower\r\n" + kTrailUpperA + "=upper\r\n", "A", kTrailUpperA, "upper"},
      {"trail byte 'a' is not folded to 'A'",
       "[A]\r\n" + kTrailUpperA + "=upper\r\n" + kTrailLowerA + "=lower\r\n", "A", kTrailLowerA, "lower"},
      {"lone lead byte before '='", "[A]\r\nk\x81=v\r\n", "A", "k\x81", "v"},
      {"lone lead byte before line end", "[A]\r\nj=\x81\r\nk=v\r\n", "A", "k", "v"},
      {"lone lead byte at end of file", "[A]\r\nk=v\xFE", "A", "k", "v\xFE"},
      {"invalid bytes in value kept", "[A]\r\nk=\x80\xFF\x81\x7F\r\n", "A", "k", "\x80\xFF\x81\x7F"},
      {"NUL before the section", "x\0y\r\n[A]\r\nk=v\r\n"s, "A", "k", "v"},
      {"NUL ends the value", "[A]\r\nk=ab\0cd\r\nj=2\r\n"s, "A", "k", "ab"},
      {"NUL ends the value inside quotes", "[A]\r\nk=\"ab\0cd\"\r\n"s, "A", "k", "ab"},
      {"NUL in a key line", "[A]\r\nk\0=v\r\nk=w\r\n"s, "A", "k", "w"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProfileItem(c.content, c.section, c.key), c.expected) << c.what;
  }
}

// The buffer size counts a closing NUL, so a value keeps at most bufferSize - 1 bytes, and one
// byte fewer if the cut would split a GBK character.
TEST(Profile, ReadCutsValuesToTheBuffer) {
  const std::string ascii10239(10239, 'x'), ascii10240(10240, 'x');
  // Its even length makes the cut interesting: 10239 bytes would end on a lone lead byte, so 10238
  // remain. With one ASCII byte in front, the same limit falls between two characters and all
  // 10239 stay.
  std::string gbk10240;  // 5120 two-byte characters
  for (int i = 0; i < 5120; ++i) gbk10240 += "中";
  struct Case {
    const char* what;
    std::string value;
    size_t bufferSize;
    std::string expected;
  };
  // The quoted row fixes the order of steps. Quotes come off first, leaving 10240 bytes that are
  // cut to 10239. Cutting first would remove the closing quote, and the opening one would then
  // stay in the value as unmatched.
  const Case cases[] = {
      {"one byte shorter than the buffer: whole", ascii10239, 10240, ascii10239},
      {"as long as the buffer: loses its last byte", ascii10240, 10240, ascii10239},
      {"longer than the buffer", ascii10240 + "yyy", 10240, ascii10239},
      {"quotes removed before the cut", "\"" + ascii10240 + "\"", 10240, ascii10239},
      {"never half a GBK character", gbk10240, 10240, gbk10240.substr(0, 10238)},
      {"GBK value that fits", gbk10240.substr(0, 10238), 10240, gbk10240.substr(0, 10238)},
      {"cut after a single-byte character", "a" + gbk10240, 10240, ("a" + gbk10240).substr(0, 10239)},
      {"small buffer", "abcdef", 4, "abc"},
      {"small buffer, GBK", "中文", 4, "中"},
      {"buffer for the NUL only", "abc", 1, ""},
      {"no buffer", "abc", 0, ""},
  };
  for (const auto& c : cases) {
    std::string content = "[A]\r\nk=" + c.value + "\r\n";
    std::string got = ReadProfileItem(content, "A", "k", c.bufferSize);
    // The size is compared separately because the check below reports only true or false. That
    // keeps a failure from printing two values of some ten thousand bytes, yet still shows by how
    // much the length is off.
    EXPECT_EQ(got.size(), c.expected.size()) << c.what;
    EXPECT_TRUE(got == c.expected) << c.what;
  }
}

// A write replaces what follows '=' up to the line end and copies the other bytes as they are. A
// new key goes below the last line of its section that is not blank, and a new section goes to the
// end of the content.
TEST(Profile, WriteChangesOnlyWhatItMust) {
  struct Case {
    const char* what;
    std::string content, section, key, value, expected;
  };
  // In the first row, 22 is the length of the first two default lines in GBK: 12 bytes for the
  // header with CR LF, 5 for the key and '=', 3 for the value and 2 for CR LF. Inserted lines end
  // in CR LF even in an LF file, and a last line without an end gets CR LF before anything is
  // added after it. A final lone CR already counts as a line end, so nothing is added there.
  const Case cases[] = {
      {"registration over the default file: account", DefaultAccountFileContent(), "USERNAME", "账号", "李四",
       "[USERNAME]\r\n账号=李四\r\n" + DefaultAccountFileContent().substr(22)},
      {"replace keeps LF line ends", "[A]\nk=1\nj=2\n", "A", "k", "22", "[A]\nk=22\nj=2\n"},
      {"replace in last line without line end", "[A]\r\nk=1", "A", "k", "2", "[A]\r\nk=2"},
      {"replace keeps the key as the file spells it", "[set]\r\n Key = old \r\n", "SET", "KEY", "new",
       "[set]\r\n Key =new\r\n"},
      {"replace an empty value", "[A]\r\nk=\r\n", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"replace with an empty value", "[A]\r\nk=v\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
      {"replace the first of duplicate keys", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"},
      {"replace in the first of duplicate sections", "[A]\r\nk=1\r\n[A]\r\nk=2\r\n", "A", "k", "3",
       "[A]\r\nk=3\r\n[A]\r\nk=2\r\n"},
      {"line without '=' gets its value", "[A]\r\nk  \r\nj=1\r\n", "A", "k", "v", "[A]\r\nk=v\r\nj=1\r\n"},
      {"new key after the last item", "[A]\r\nj=1\r\n\r\n[B]\r\nx=1\r\n", "A", "k", "v",
       "[A]\r\nj=1\r\nk=v\r\n\r\n[B]\r\nx=1\r\n"},
      {"new key after a line without '='", "[A]\r\nj=1\r\njunk\r\n\r\n", "A", "k", "v",
       "[A]\r\nj=1\r\njunk\r\nk=v\r\n\r\n"},
      {"new key in a section without items", "[A]\r\n\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n\r\n[B]\r\n"},
      {"new key after a last line without line end", "[A]\r\nj=1", "A", "k", "v", "[A]\r\nj=1\r\nk=v\r\n"},
      {"new key after a header without line end", "[A]", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"replace keeps lone CR line ends", "[A]\rk=1\rj=2\r", "A", "k", "3", "[A]\rk=3\rj=2\r"},
      {"new section after a final lone CR", "[B]\rx=1\r", "A", "k", "v", "[B]\rx=1\r[A]\r\nk=v\r\n"},
      {"'[' line without ']' stays inside its section", "[B]\r\n[A\r\nk=1\r\n", "B", "k", "2",
       "[B]\r\n[A\r\nk=2\r\n"},
      {"new key goes into the first of duplicate sections", "[A]\r\nj=1\r\n[A]\r\nk=2\r\n", "A", "k", "3",
       "[A]\r\nj=1\r\nk=3\r\n[A]\r\nk=2\r\n"},
      {"new key in an LF file still ends in CR LF", "[A]\nj=1\n", "A", "k", "v", "[A]\nj=1\nk=v\r\n"},
      {"new section into an empty file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"new section at the end", "[B]\r\nx=1\r\n", "A", "k", "v", "[B]\r\nx=1\r\n[A]\r\nk=v\r\n"},
      {"new section after a missing final line end", "[B]\r\nx=1", "A", "k", "v", "[B]\r\nx=1\r\n[A]\r\nk=v\r\n"},
      {"new section after LF", "[B]\nx=1\n", "A", "k", "v", "[B]\nx=1\n[A]\r\nk=v\r\n"},
      {"arguments written unchanged", "", " A ", " k ", " v ", "[ A ]\r\n k = v \r\n"},
      {"blanks in arguments still match the file", "[A]\r\nk=1\r\n", " A", "k\t", " v", "[A]\r\nk= v\r\n"},
      {"empty section: unchanged", "[A]\r\nk=1\r\n", " ", "k", "v", "[A]\r\nk=1\r\n"},
      {"empty key: unchanged", "[A]\r\nk=1\r\n", "A", "", "v", "[A]\r\nk=1\r\n"},
      {"GBK names", "[用户]\r\n账号=张三\r\n", "用户", "账号", "李四", "[用户]\r\n账号=李四\r\n"},
      {"trail byte ']' in a section name", "[" + kTrailBracket + "]\r\nk=1\r\n", kTrailBracket, "k", "2",
       "[" + kTrailBracket + "]\r\nk=2\r\n"},
      {"trail byte 'A' not taken for 'a'", "[A]\r\n" + kTrailLowerA + "=1\r\n", "A", kTrailUpperA, "2",
       "[A]\r\n" + kTrailLowerA + "=1\r\n" + kTrailUpperA + "=2\r\n"},
      {"NUL bytes elsewhere kept", "[A]\r\nx=\0\r\nk=1\r\n\0"s, "A", "k", "2", "[A]\r\nx=\0\r\nk=2\r\n\0"s},
  };
  for (const auto& c : cases) {
    std::string got = WriteProfileItem(c.content, c.section, c.key, c.value);
    // Show makes the line ends visible in a failure, and they are often the only difference
    // between the two strings.
    EXPECT_TRUE(got == c.expected) << c.what << "\n  got:      " << Show(got) << "\n  expected: " << Show(c.expected);
  }
}

// Starts from empty content, so each of the first three writes has to append a new section. The
// order of the calls therefore sets the order of the sections in the result.
TEST(Profile, WritesBuildTheDefaultFileAndReadBack) {
  const std::string defaults = DefaultAccountFileContent();
  std::string file = WriteProfileItem("", "USERNAME", "账号", "123");
  // The password is taken from the default content, so this step also depends on ReadProfileItem
  // finding it there.
  file = WriteProfileItem(file, "PASSWORD", "密码", ReadProfileItem(defaults, "PASSWORD", "密码"));
  file = WriteProfileItem(file, "SET", "记住密码", "1");
  // Byte equality ties the default content to the writer's own format: changing a line end or the
  // section order in one of them breaks this check.
  EXPECT_EQ(file, defaults);

  // Sign-in and registration as the program does them, over the default file.
  file = WriteProfileItem(file, "SET", "记住密码", "0");
  file = WriteProfileItem(file, "USERNAME", "账号", "王五");
  file = WriteProfileItem(file, "PASSWORD", "密码", "p@ss w0rd");
  // The new account has 4 GBK bytes in place of 3, which gives the 1. The new password has 9 bytes
  // in place of 3, which gives the 6. The flag keeps its length.
  EXPECT_EQ(file.size(), defaults.size() + 1 + 6);
  // The section is asked for in lower case on purpose, to show that case folding also holds for
  // content that has been rewritten.
  EXPECT_EQ(ReadProfileItem(file, "username", "账号"), "王五");
  EXPECT_EQ(ReadProfileItem(file, "PASSWORD", "密码"), "p@ss w0rd");
  EXPECT_EQ(ReadProfileItem(file, "SET", "记住密码"), "0");
}

// Whatever the content, a write followed by a read with the same names must give the value back.
// This holds only if both functions agree on where lines, headers and keys begin and which
// duplicate counts.
TEST(Profile, WhatIsWrittenReadsBackFromAnyContent) {
  // Random content built from the bytes the rules care about, GBK lead and trail bytes among them.
  const std::string alphabet = "[]= \t\r\n\"'aAkK\x81\xB0\x5D\x41\x61\xFE\x7F\xFF"s + '\0';
  // A fixed seed makes each run produce the same contents, so a failing round can be repeated.
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps modulo 2^32, which is well defined, and the assignment both stores
  // and returns the new state.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  // Chosen to collide: A and a name the same section, the third ends in the byte of ']', and the
  // last has a blank inside that must survive trimming.
  const char* sections[] = {"A", "a", "癩", "S K"};
  const char* keys[] = {"k", "K", "癆", "a"};
  for (int round = 0; round < 3000; ++round) {
    std::string content;
    // Gives 0 to 59 bytes, so empty content is among the inputs.
    size_t length = next() % 60;
    // The low bits of such a generator repeat after a few draws, so they are shifted out before
    // the remainder is taken. Some bytes appear in the alphabet twice and are drawn twice as
    // often.
    for (size_t i = 0; i < length; ++i) content += alphabet[(next() >> 8) % alphabet.size()];
    std::string section = sections[(next() >> 8) % 4];
    std::string key = keys[(next() >> 8) % 4];
    // The letter v is not in the alphabet and the number changes with each round, so the value
    // cannot come from the random content. It has no blanks or quotes that a read would strip.
    std::string value = "v" + std::to_string(round);
    std::string written = WriteProfileItem(content, section, key, value);
    ASSERT_EQ(ReadProfileItem(written, section, key), value) << Show(content) << " [" << section << "] " << key;
    // Writing the same item again changes nothing.
    ASSERT_EQ(WriteProfileItem(written, section, key, value), written) << Show(content);
  }
}

// Times a read, a write and a second read on four large inputs, each built to expose a different
// way of scanning the same bytes again and again.
TEST(Profile, LargeAndBinaryContentTakesLinearTime) {
  constexpr size_t kSize = 20 * 1024 * 1024;
  std::string binary(kSize, '\0');
  uint32_t seed = 7;
  for (auto& byte : binary) {
    seed = seed * 1664525u + 1013904223u;
    // Takes the top byte of the state, which varies better than the low ones.
    byte = static_cast<char>(seed >> 24);
  }
  std::string manyLines;
  // The loop may pass kSize by less than one line of 11 bytes, so 64 spare bytes are enough to
  // avoid a reallocation.
  manyLines.reserve(kSize + 64);
  manyLines += "[A]\r\n";
  while (manyLines.size() < kSize) manyLines += "key=value\r\n";
  // Lead and trail bytes are equal here, so a character boundary can be found only by counting
  // from the start of the run. Code that did so afresh for each position would take quadratic
  // time.
  std::string oneLine = "[A]\r\nk=" + std::string(kSize, '\xB0');  // one line of B0 B0 characters
  // With lines of 10 bytes this makes about two million of them. Looking for the next LF at each
  // line would run to the end of the content every time.
  std::string loneCrs;  // many lines ended by a lone CR, and one LF at the very end
  loneCrs.reserve(kSize + 64);
  loneCrs += "[A]\r";
  while (loneCrs.size() < kSize) loneCrs += "key=value\r";
  loneCrs += "\n";

  // Each operation on its own, so that a quadratic step anywhere shows; even unoptimised and
  // under the sanitizers they take well under half a second here.
  for (const std::string* content : {&binary, &manyLines, &oneLine, &loneCrs}) {
    double start = Now();
    EXPECT_EQ(ReadProfileItem(*content, "A", "missing"), "");
    EXPECT_LT(Now() - start, 1.0) << "read of " << content->size() << " bytes";
    start = Now();
    // The key is absent, so the writer has to go through the whole section before it knows where
    // to insert the new line.
    std::string written = WriteProfileItem(*content, "A", "missing", "1");
    EXPECT_LT(Now() - start, 1.0) << "write into " << content->size() << " bytes";
    start = Now();
    EXPECT_EQ(ReadProfileItem(written, "A", "missing"), "1");
    EXPECT_LT(Now() - start, 1.0) << "read of " << written.size() << " bytes";
  }
  // The default buffer size gives the same limit as 10240 above: 10239 bytes are allowed, and the
  // odd one would be half a character.
  EXPECT_EQ(ReadProfileItem(oneLine, "A", "k").size(), 10238u);
}

// Bytes 01 to 20 are dropped from the front only. The scan stops at NUL, at 21 and above, and at
// bytes from 80 up, which a signed comparison would wrongly count as below 20.
TEST(Profile, SkipLeadingBlanksSkipsControlBytesAndBlanks) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"", ""},
      {"data.ini", "data.ini"},
      {" \t\r\n\x01\x1F data.ini ", "data.ini "},
      {"\x20\x21", "\x21"},
      {"\0abc"s, "\0abc"s},  // NUL is not skipped
      {"  账号", "账号"},
      {"\x7F\x80x", "\x7F\x80x"},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_TRUE(SkipLeadingBlanks(c.text) == c.expected) << Show(c.text);
}
