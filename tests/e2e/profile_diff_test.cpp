// Our profile reader and writer side by side with kernel32's GetPrivateProfileStringA and
// WritePrivateProfileStringA, on the same files. The program never calls kernel32's profile
// functions (they read through the ANSI code page and, under Wine, rewrite the whole file), but a
// file written by either side must read the same on the other, and where the two read a file
// differently the difference is one we chose: each is named in the tables with kernel32's result,
// so that a change on either side is noticed.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "e2e.h"

#include "profile.h"
#include "services.h"

using namespace std::string_literals;

namespace {

// Size handed to both readers. kernel32 counts its closing NUL within it, so at most 10239 bytes
// of a value come back; the read table therefore has values of 10238, 10239, 10240 and 10241
// bytes, on both sides of that limit.
constexpr DWORD kBuffer = 10240;
// Keep this path ASCII: Ansi() narrows it character by character for kernel32's calls.
const std::wstring kFolder = L"C:\\pdiff";

// Makes file bytes readable in a failure message: CR, LF and each byte outside printable ASCII are
// escaped, so the GBK bytes D6 D0 followed by a line end show as \xD6\xD0\r\n. The limit counts
// input bytes, so the text returned can be longer than 200 characters.
std::string Show(const std::string& bytes, size_t limit = 200) {
  std::string shown;
  for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
    // Where char is signed, a byte such as 0xB0 would be negative and print as FFFFFFB0 instead of
    // B0.
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else if (c < 0x20 || c >= 0x7F) {
      // Backslash, x, two hex digits and the NUL: five bytes exactly.
      char hex[5];
      snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    } else shown += static_cast<char>(c);
  }
  // The full length is added once the text is cut, so two long values that begin alike can still
  // be told apart when one is a byte shorter.
  if (bytes.size() > limit) shown += "... (" + std::to_string(bytes.size()) + " bytes)";
  return shown;
}

// A fresh file for every probe: kernel32 keeps profile files cached, and a file rewritten within
// one tick of its clock could be served from that cache.
std::wstring FreshFile(const std::string& content) {
  // Static, so the numbering runs on through all tests of the process and no two probes share a
  // path, whichever test they belong to.
  static int counter = 0;
  std::wstring path = kFolder + L"\\f" + std::to_wstring(++counter) + L".ini";
  e2e::WriteBytes(path, content);
  return path;
}

// Takes the low byte of each UTF-16 unit, which is the right text for ASCII only. The paths from
// FreshFile qualify; use Gbk() for anything else.
std::string Ansi(const std::wstring& asciiPath) { return std::string(asciiPath.begin(), asciiPath.end()); }

// Gives the path in code page 936, the form in which the tests hand it to the program's own
// commands. The first conversion has no buffer and only measures; since the length is passed
// explicitly, neither call counts or writes a terminating NUL.
std::string Gbk(const std::wstring& path) {
  int size = WideCharToMultiByte(936, 0, path.c_str(), int(path.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(936, 0, path.c_str(), int(path.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// Returns an empty string both for a missing item and for an item with an empty value, because the
// default passed to kernel32 is empty. The tables can therefore compare what is read, but cannot
// tell these two situations apart.
std::string KernelRead(const std::wstring& path, const std::string& section, const std::string& key) {
  std::string buffer(kBuffer, '\0');
  DWORD got = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), kBuffer, Ansi(path).c_str());
  // The text is what a caller sees, up to its NUL: when a value is cut inside a GBK character,
  // kernel32's count includes a NUL where the half character would stand.
  buffer.resize(got);
  // With no NUL in the text, find gives npos and substr keeps all of it.
  return buffer.substr(0, buffer.find('\0'));
}

// Lets kernel32 change one item in a new file holding the given content and returns the whole file
// afterwards, so that callers compare bytes and not just the item. If kernel32 changes nothing,
// the content comes back as it was.
std::string KernelWrite(const std::string& content, const std::string& section, const std::string& key,
                        const std::string& value) {
  std::wstring path = FreshFile(content);
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), Ansi(path).c_str());
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, Ansi(path).c_str());  // flushes kernel32's cache
  std::string bytes;
  // Has to follow the flush above: before it, the change may still be only in kernel32's cache.
  e2e::ReadBytes(path, bytes);
  return bytes;
}

// Shares one scratch folder among the tests. They stay independent because each probe makes its
// own file in it.
class ProfileDiff : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The GBK cases mean something to kernel32 only under this code page; with another one it
    // would take the same bytes for other characters, and the comparisons would fail for reasons
    // unrelated to our reader.
    ASSERT_EQ(GetACP(), 936u) << "kernel32 reads profile files through the ANSI code page";
    // A run that was cut short leaves its files behind, and the file counter starts from 1 again
    // in the next process, so old names would come back.
    e2e::RemoveTree(kFolder);
    e2e::MakeFolders(kFolder);
  }
  static void TearDownTestSuite() { e2e::RemoveTree(kFolder); }
};

const std::string kDefaultFile =
    "[USERNAME]\r\n账号=123\r\n[PASSWORD]\r\n密码=000\r\n[SET]\r\n记住密码=1\r\n";
// The second byte of a GBK character can equal an ASCII one. These three catch code that goes byte
// by byte and takes half a character for the end of a header, or folds its case and so makes two
// different keys equal.
const std::string kTrailBracket = "癩";  // B0 5D: the trail byte is ']'
const std::string kTrailUpperA = "癆";   // B0 41
const std::string kTrailLowerA = "癮";   // B0 61

// Runs through the alphabet again and again, so the last bytes show where a value was cut:
// Value(28) is a to z and then "ab".
std::string Value(size_t length) {
  std::string value;
  for (size_t i = 0; i < length; ++i) value += char('a' + i % 26);
  return value;
}
// Each character takes two bytes in GBK, so GbkValue(5119) is 10238 bytes long.
std::string GbkValue(size_t characters) {
  std::string value;
  for (size_t i = 0; i < characters; ++i) value += "中";
  return value;
}

}  // namespace

// Reads each item three ways: our reader on the content in memory, kernel32 on a file with the
// same bytes, and the program's command on that file. The command must match our reader even where
// kernel32 is expected to differ.
TEST_F(ProfileDiff, ReadsAgreeWithKernel32) {
  struct Case {
    const char* what;
    std::string content, section, key;
    // When our reader deliberately differs: kernel32's result and why we read otherwise.
    std::optional<std::string> kernel32 = std::nullopt;
    // Shown only when kernel32 holds a value; give both or neither.
    const char* why = nullptr;
  };
  // Rows that stop after the key demand agreement. In the GBK value of 10240 bytes, the 10239 that
  // fit would end in the first half of character 5120, so both sides should return 5119
  // characters, 10238 bytes.
  const Case cases[] = {
      {"default file: account", kDefaultFile, "USERNAME", "账号"},
      {"default file: password", kDefaultFile, "PASSWORD", "密码"},
      {"default file: flag", kDefaultFile, "SET", "记住密码"},
      {"lower-case section in the file", "[set]\r\n记住密码=1\r\n", "SET", "记住密码"},
      {"key in another case", "[A]\r\nKey=1\r\n", "a", "kEY"},
      {"double quotes", "[A]\r\nk=\" v \"\r\n", "A", "k"},
      {"single quotes", "[A]\r\nk='v'\r\n", "A", "k"},
      {"quotes inside blanks", "[A]\r\nk=  \"v\"  \r\n", "A", "k"},
      {"empty quotes", "[A]\r\nk=\"\"\r\n", "A", "k"},
      {"mismatched quotes", "[A]\r\nk=\"v'\r\n", "A", "k"},
      {"one quote", "[A]\r\nk=\"\r\n", "A", "k"},
      {"quote only at the start", "[A]\r\nk=\"v\r\n", "A", "k"},
      {"blanks around names and value", "  [ A ]  \r\n\t k \t= \t v w \t\r\n", "A", "k"},
      {"requested names with blanks", "[A]\r\nk=v\r\n", " A\t", "\tk "},
      {"blank inside a key", "[A]\r\na b=v\r\n", "A", "a b"},
      {"value keeps a later '='", "[A]\r\nk=a=b\r\n", "A", "k"},
      {"LF line ends", "[A]\nk=v\n[B]\nk=w\n", "B", "k"},
      {"missing final line end", "[A]\r\nk=v", "A", "k"},
      {"empty value", "[A]\r\nk=\r\nj=2\r\n", "A", "k"},
      {"missing section", "[A]\r\nk=v\r\n", "B", "k"},
      {"missing key", "[A]\r\nk=v\r\n", "A", "j"},
      {"key of the next section", "[A]\r\nj=1\r\n[B]\r\nk=v\r\n", "A", "k"},
      {"item before any header", "k=v\r\n[A]\r\nj=1\r\n", "A", "k"},
      {"duplicate keys: the first wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k"},
      {"duplicate sections: the first wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k"},
      {"duplicate sections: a key only in the second", "[A]\r\nj=1\r\n[A]\r\nk=2\r\n", "A", "k"},
      {"line without '=' before the item", "[A]\r\nk\r\nk=v\r\n", "A", "k"},
      {"line without '=' among items", "[A]\r\njunk line\r\nk=v\r\n", "A", "k"},
      {"blank lines between items", "[A]\r\n\r\n  \r\nk=v\r\n", "A", "k"},
      {"text after ']'", "[A] ; note\r\nk=v\r\n", "A", "k"},
      {"'[' line without ']' is no header", "[A\r\nk=v\r\n", "A", "k"},
      {"'[' line without ']' leaves the section before open", "[B]\r\n[A\r\nk=v\r\n", "B", "k"},
      {"'[' line without ']' is no item", "[B]\r\n[A\r\nk=v\r\n", "B", "[A"},
      {"header ends at the last ']'", "[A]B]\r\nk=v\r\n", "A]B", "k"},
      {"header ends at the last ']', not the first", "[A]B]\r\nk=v\r\n", "A", "k"},
      {"lone CR ends a line", "[A]\r\nk=v\rx=y\r\n", "A", "k"},
      {"item after a lone CR", "[A]\r\nk=v\rx=y\r\n", "A", "x"},
      {"';' line is skipped", "[A]\r\n;k=1\r\nk=v\r\n", "A", "k"},
      {"';' line read by its own key", "[A]\r\n;k=1\r\n", "A", ";k"},
      {"';' line before a header", ";[A]\r\n[A]\r\nk=v\r\n", "A", "k"},
      {"GBK names and value", "[用户]\r\n账号=张三\r\n", "用户", "账号"},
      {"GBK names need the exact bytes", "[用户]\r\n账号=张三\r\n", "用户", "帐号"},
      {"trail byte ']' in a section name", "[" + kTrailBracket + "]\r\nk=v\r\n", kTrailBracket, "k"},
      {"trail byte 'A' is not folded", "[A]\r\n" + kTrailLowerA + "=lower\r\n" + kTrailUpperA + "=upper\r\n", "A",
       kTrailUpperA},
      {"value of 10238 bytes", "[A]\r\nk=" + Value(10238) + "\r\n", "A", "k"},
      {"value of 10239 bytes", "[A]\r\nk=" + Value(10239) + "\r\n", "A", "k"},
      {"value of 10240 bytes", "[A]\r\nk=" + Value(10240) + "\r\n", "A", "k"},
      {"value of 10241 bytes", "[A]\r\nk=" + Value(10241) + "\r\n", "A", "k"},
      {"GBK value of 10238 bytes", "[A]\r\nk=" + GbkValue(5119) + "\r\n", "A", "k"},
      {"NUL ends the value", "[A]\r\nk=ab\0cd\r\nj=2\r\n"s, "A", "k"},
      {"GBK value of 10240 bytes: never half a character", "[A]\r\nk=" + GbkValue(5120) + "\r\n", "A", "k"},
      {"bytes that are no GBK", "[A]\r\nk=\x80\xFF\x81\x7F\r\n", "A", "k", "\x80\xFF?",
       "we read bytes, kernel32 reads through UTF-16 and loses what code page 936 cannot map"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v",
       "the account file is GBK: we look for no byte-order mark, so the first line is no header"},
  };
  for (const auto& c : cases) {
    std::wstring path = FreshFile(c.content);
    std::string ours = ReadProfileItem(c.content, c.section, c.key, kBuffer);
    std::string kernel = KernelRead(path, c.section, c.key);
    if (!c.kernel32) {
      // Compared inside EXPECT_TRUE so that a failure prints through Show(), not as raw GBK or
      // control bytes.
      EXPECT_TRUE(ours == kernel) << c.what << "\n  ours:     " << Show(ours) << "\n  kernel32: " << Show(kernel);
    } else {
      // Both halves matter: the case fails if kernel32's result changes, and also if our reader
      // comes to agree with it, which would make the stated reason out of date.
      EXPECT_TRUE(ours != kernel && kernel == *c.kernel32)
          << c.what << " (differs: " << c.why << ")\n  ours:     " << Show(ours) << "\n  kernel32: " << Show(kernel);
    }
    // The real file through the program's command reads as our reader does.
    std::string command = win32::ReadConfigItem(Gbk(path), c.section, c.key);
    EXPECT_TRUE(command == ours) << c.what << "\n  command:  " << Show(command) << "\n  ours:     " << Show(ours);
  }
}

// Compares whole files first, then reads each result back with both readers, and last runs the
// program's command on a real file.
TEST_F(ProfileDiff, WritesAgreeWithKernel32) {
  // Shared by the rows where kernel32 also tidies text around the value, such as line ends, blank
  // lines or a note after a header.
  const char* kRewrites = "kernel32 writes the whole file anew from what it parsed; we change only the bytes of the value";
  const char* kAsGiven =
      "we write the names and the value as given; kernel32 drops some of their blanks (the read trims them anyway)";
  struct Case {
    const char* what;
    std::string content, section, key, value;
    // When kernel32 writes other bytes than we do: its bytes and why ours are as they are.
    std::optional<std::string> kernel32 = std::nullopt;
    const char* why = nullptr;
  };
  // Names match without regard to case, but the file's spelling stays: writing SET/KEY over
  // "[set]" and " Key = old " leaves kernel32 with "[set]" and "Key=new", its blanks gone.
  const Case cases[] = {
      {"registration over the default file", kDefaultFile, "USERNAME", "账号", "李四"},
      {"flag over the default file", kDefaultFile, "SET", "记住密码", "0"},
      {"into an empty file", "", "USERNAME", "账号", "123"},
      {"empty value", "[A]\r\nk=v\r\n", "A", "k", ""},
      {"replace an empty value", "[A]\r\nk=\r\nj=2\r\n", "A", "k", "v"},
      {"lower-case section, key spelled otherwise", "[set]\r\n Key = old \r\n", "SET", "KEY", "new",
       "[set]\r\nKey=new\r\n", kRewrites},
      {"new key before a blank line and another section", "[A]\r\nj=1\r\n\r\n[B]\r\nx=1\r\n", "A", "k", "v",
       "[A]\r\nj=1\r\nk=v\r\n[B]\r\nx=1\r\n", kRewrites},
      {"new key after a missing final line end", "[A]\r\nj=1", "A", "k", "v"},
      {"new section after a missing final line end", "[B]\r\nx=1", "A", "k", "v"},
      {"duplicate keys: the first is replaced", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3"},
      {"duplicate sections: the first is written", "[A]\r\nj=1\r\n[A]\r\nk=2\r\n", "A", "k", "3"},
      {"line without '='", "[A]\r\nk  \r\nj=1\r\n", "A", "k", "v"},
      {"';' lines kept", ";note\r\n[A]\r\n;k=1\r\nk=2\r\n", "A", "k", "3"},
      {"text after ']' kept", "[A] ; note\r\nk=1\r\n", "A", "k", "2", "[A]\r\nk=2\r\n", kRewrites},
      {"LF line ends", "[A]\nk=1\nj=2\n", "A", "k", "3", "[A]\r\nk=3\r\nj=2\r\n", kRewrites},
      {"lone CR line ends", "[A]\rk=1\rj=2\r", "A", "k", "3", "[A]\r\nk=3\r\nj=2\r\n", kRewrites},
      {"'[' line without ']' kept", "[B]\r\n[A\r\nk=1\r\n", "B", "k", "2"},
      {"GBK names and value", "[用户]\r\n账号=张三\r\n", "用户", "账号", "李四"},
      {"new GBK section", kDefaultFile, "备注", "说明", "第一行"},
      {"quoted value", "[A]\r\nk=1\r\n", "A", "k", "\"q\""},
      {"value with blanks around it", "[A]\r\nk=1\r\n", "A", "k", " v ", "[A]\r\nk=v \r\n", kAsGiven},
      {"names and value with blanks into an empty file", "", " A ", " k ", " v ", "[A ]\r\nk =v \r\n", kAsGiven},
      {"value of 10241 bytes", "[A]\r\nk=1\r\n", "A", "k", Value(10241)},
  };
  for (const auto& c : cases) {
    std::string ours = WriteProfileItem(c.content, c.section, c.key, c.value);
    std::string kernel = KernelWrite(c.content, c.section, c.key, c.value);
    if (!c.kernel32) {
      EXPECT_TRUE(ours == kernel) << c.what << "\n  ours:     " << Show(ours) << "\n  kernel32: " << Show(kernel);
    } else {
      EXPECT_TRUE(ours != kernel && kernel == *c.kernel32)
          << c.what << " (differs: " << c.why << ")\n  ours:     " << Show(ours) << "\n  kernel32: " << Show(kernel);
    }

    // Whoever wrote the file, both sides read the item back alike.
    std::wstring ourFile = FreshFile(ours), kernelFile = FreshFile(kernel);
    // The yardstick for the three reads below, which with this one cover both readers on both
    // files. c.value would not serve: " v " reads back without its blanks, and 10241 bytes do not
    // fit in kBuffer.
    std::string expected = ReadProfileItem(ours, c.section, c.key, kBuffer);
    EXPECT_TRUE(ReadProfileItem(kernel, c.section, c.key, kBuffer) == expected) << c.what << ": ours of kernel32's file";
    EXPECT_TRUE(KernelRead(ourFile, c.section, c.key) == expected) << c.what << ": kernel32's of our file";
    EXPECT_TRUE(KernelRead(kernelFile, c.section, c.key) == expected) << c.what << ": kernel32's of its file";

    // The program's command on a real file writes exactly what our writer makes.
    std::wstring commandFile = FreshFile(c.content);
    // Starts from the original content in a file of its own, since ourFile already holds the
    // finished result.
    EXPECT_TRUE(win32::WriteConfigItem(Gbk(commandFile), c.section, c.key, c.value)) << c.what;
    std::string written;
    // Ends the whole test, remaining cases included: without the file's bytes there is nothing to
    // compare.
    ASSERT_TRUE(e2e::ReadBytes(commandFile, written));
    EXPECT_TRUE(written == ours) << c.what << "\n  command:  " << Show(written) << "\n  ours:     " << Show(ours);
  }
}

// Our writer signals a refusal by returning the content unchanged, the command by returning false.
// Both are checked, as is the file the command was given.
TEST_F(ProfileDiff, WritesWithoutASectionOrKeyAreRefused) {
  // The program always names both. kernel32 writes such an item outside every named section (or as
  // an item with no key); we refuse the write and leave the file alone.
  struct Case {
    const char* what;
    // Not optional here, unlike in the tables above: kernel32 does write in each of these cases,
    // so its bytes are always stated.
    std::string section, key, kernel32;
  };
  const std::string content = "[A]\r\nk=1\r\n";
  // A section of blanks only counts as empty, so " \t" gives the same result as "": kernel32 puts
  // "k=v" ahead of the first header. With an empty key it adds the line "=v" at the end of the
  // section.
  const Case cases[] = {
      {"empty section", "", "k", "k=v\r\n[A]\r\nk=1\r\n"},
      {"blank section", " \t", "k", "k=v\r\n[A]\r\nk=1\r\n"},
      {"empty key", "A", "", "[A]\r\nk=1\r\n=v\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(WriteProfileItem(content, c.section, c.key, "v") == content) << c.what;
    std::string kernel = KernelWrite(content, c.section, c.key, "v");
    EXPECT_TRUE(kernel == c.kernel32) << c.what << "\n  kernel32: " << Show(kernel);
    std::wstring commandFile = FreshFile(content);
    EXPECT_FALSE(win32::WriteConfigItem(Gbk(commandFile), c.section, c.key, "v")) << c.what;
    std::string written;
    // The false result alone would not show that the file was left untouched, so its bytes are
    // read back too.
    ASSERT_TRUE(e2e::ReadBytes(commandFile, written));
    EXPECT_TRUE(written == content) << c.what;
  }
}
