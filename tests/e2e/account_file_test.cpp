// The file commands behind "data.ini" on real files: the default content, item reads and writes,
// and the files that must not be written: a folder of that name, a read-only file, a file another
// handle holds, a write that cannot finish.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e.h"

#include "profile.h"
#include "services.h"

using namespace std::string_literals;

namespace {

// A folder with a Chinese name, so that every path crosses the GBK <-> UTF-16 boundary.
const std::wstring kFolder = L"C:\\账户文件";
const std::wstring kFile = kFolder + L"\\data.ini";

std::string Gbk(const std::wstring& text) {
  int size = WideCharToMultiByte(936, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(936, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

const std::string kPath = Gbk(kFile);

// The default content with a three-digit password, as the start-up writes it.
const std::string kDefaultFile =
    "[USERNAME]\r\n账号=123\r\n[PASSWORD]\r\n密码=000\r\n[SET]\r\n记住密码=1\r\n";

std::string Bytes(const std::wstring& path) {
  std::string bytes;
  EXPECT_TRUE(e2e::ReadBytes(path, bytes)) << e2e::Utf8(path);
  return bytes;
}

// Names in the folder, so that a temporary file left behind shows.
std::vector<std::wstring> Names(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

class AccountFile : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::RemoveTree(kFolder);
    e2e::MakeFolders(kFolder);
  }
  void TearDown() override { e2e::RemoveTree(kFolder); }
};

}  // namespace

TEST_F(AccountFile, RunDirectoryIsTheProgramsFolder) {
  std::string dir = win32::GetRunDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '\\');
  EXPECT_TRUE(win32::FileExists(dir + "\\e2e_account_file_test.exe")) << dir;
  EXPECT_TRUE(win32::FileExists(dir));
  EXPECT_FALSE(win32::FileExists(dir + "\\no such file"));
  EXPECT_FALSE(win32::FileExists(""));
}

TEST_F(AccountFile, DefaultContentIsWrittenWholeAndReadItemByItem) {
  EXPECT_FALSE(win32::FileExists(kPath));
  // Parts in order, an empty one among them; over a longer file, which must be emptied first.
  e2e::WriteBytes(kFile, std::string(500, 'x'));
  ASSERT_TRUE(win32::WriteToFile(kPath, {"[USERNAME]\r\n账号=123\r\n", "", "[PASSWORD]\r\n密码=", "000",
                                         "\r\n[SET]\r\n记住密码=1\r\n"}));
  EXPECT_TRUE(win32::FileExists(kPath));
  EXPECT_EQ(Bytes(kFile), kDefaultFile);
  EXPECT_EQ(kDefaultFile.size(), 63u);

  struct Case {
    std::string file, section, key, expected;
  };
  const Case cases[] = {
      {kPath, "USERNAME", "账号", "123"},
      {kPath, "PASSWORD", "密码", "000"},
      {kPath, "SET", "记住密码", "1"},
      {kPath, "set", "记住密码", "1"},
      {" \t\r\n" + kPath, "\x01 SET", "  记住密码", "1"},  // leading control bytes and blanks are skipped
      {kPath, "SET", "账号", ""},
      {kPath, "NONE", "账号", ""},
      {kPath, "", "账号", ""},
      {kPath, "USERNAME", " ", ""},
      {"", "USERNAME", "账号", ""},
      {Gbk(kFolder + L"\\missing.ini"), "USERNAME", "账号", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32::ReadConfigItem(c.file, c.section, c.key), c.expected) << c.file << " [" << c.section << "] " << c.key;
  }

  // Registration and sign-in over the default file: values replaced in place, nothing left beside it.
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "USERNAME", "账号", "李四"));
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "PASSWORD", "密码", ""));
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "SET", "记住密码", "0"));
  EXPECT_EQ(Bytes(kFile), "[USERNAME]\r\n账号=李四\r\n[PASSWORD]\r\n密码=\r\n[SET]\r\n记住密码=0\r\n");
  EXPECT_EQ(Names(kFolder), std::vector<std::wstring>{L"data.ini"});
}

TEST_F(AccountFile, WritesCreateTheFileButNotItsFolder) {
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "SET", "记住密码", "1"));
  EXPECT_EQ(Bytes(kFile), "[SET]\r\n记住密码=1\r\n");

  const std::string elsewhere = Gbk(kFolder + L"\\missing\\data.ini");
  EXPECT_FALSE(win32::WriteConfigItem(elsewhere, "SET", "记住密码", "1"));
  EXPECT_FALSE(win32::WriteToFile(elsewhere, {"x"}));
  EXPECT_FALSE(win32::WriteToFile("", {"x"}));
  EXPECT_FALSE(win32::FileExists(elsewhere));
}

TEST_F(AccountFile, FolderNamedDataIniIsLeftAlone) {
  e2e::WriteBytes(kFile + L"\\inside.txt", "keep");
  EXPECT_TRUE(win32::FileExists(kPath));
  EXPECT_EQ(win32::ReadConfigItem(kPath, "SET", "记住密码"), "");
  EXPECT_FALSE(win32::WriteConfigItem(kPath, "SET", "记住密码", "1"));
  EXPECT_FALSE(win32::WriteToFile(kPath, {kDefaultFile}));
  EXPECT_TRUE(GetFileAttributesW(kFile.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(Names(kFile), std::vector<std::wstring>{L"inside.txt"});
  EXPECT_EQ(Bytes(kFile + L"\\inside.txt"), "keep");
  EXPECT_EQ(Names(kFolder), std::vector<std::wstring>{L"data.ini"});
}

TEST_F(AccountFile, FileThatMayNotBeChangedKeepsItsBytes) {
  struct Case {
    const char* what;
    DWORD share;        // sharing of a handle held open during the write (all three: none held)
    bool readOnly;
    bool readable;      // whether items read while the handle is held
  };
  const DWORD all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const Case cases[] = {
      {"read-only file", all, true, true},
      {"held open without sharing", 0, false, false},
      {"held open, shared for reading only", FILE_SHARE_READ, false, true},
      {"held open, shared for reading and writing but not deleting", FILE_SHARE_READ | FILE_SHARE_WRITE, false, true},
  };
  for (const auto& c : cases) {
    SetFileAttributesW(kFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    e2e::WriteBytes(kFile, kDefaultFile);
    if (c.readOnly) SetFileAttributesW(kFile.c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.share != all) {
      held = CreateFileW(kFile.c_str(), GENERIC_READ | GENERIC_WRITE, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
    }
    EXPECT_EQ(win32::ReadConfigItem(kPath, "USERNAME", "账号"), c.readable ? "123" : "") << c.what;
    EXPECT_FALSE(win32::WriteConfigItem(kPath, "USERNAME", "账号", "李四")) << c.what;
    if (c.readOnly) {
      EXPECT_FALSE(win32::WriteToFile(kPath, {"x"})) << c.what;
    }
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(Bytes(kFile), kDefaultFile) << c.what;
    EXPECT_EQ(Names(kFolder), std::vector<std::wstring>{L"data.ini"}) << c.what << ": nothing left beside it";
  }
  SetFileAttributesW(kFile.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(AccountFile, WriteThatCannotFinishLeavesTheOldFileWhole) {
  // The write prepares the new content beside the file; when that place is taken by a folder, the
  // write fails before the old file is touched.
  e2e::WriteBytes(kFile, kDefaultFile);
  const std::wstring blocker = kFile + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  ASSERT_TRUE(CreateDirectoryW(blocker.c_str(), nullptr));
  EXPECT_FALSE(win32::WriteConfigItem(kPath, "USERNAME", "账号", "李四"));
  EXPECT_EQ(Bytes(kFile), kDefaultFile);
  EXPECT_TRUE(GetFileAttributesW(blocker.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  RemoveDirectoryW(blocker.c_str());

  // Once the place is free again the same write goes through.
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "USERNAME", "账号", "李四"));
  EXPECT_EQ(win32::ReadConfigItem(kPath, "USERNAME", "账号"), "李四");
  EXPECT_EQ(Names(kFolder), std::vector<std::wstring>{L"data.ini"});
}

TEST_F(AccountFile, LargeBinaryFileIsReadAndWrittenInBoundedTime) {
  // 30 MB of random bytes, NULs and bytes that are no GBK among them, with the account at the end.
  std::string content(30u << 20, '\0');
  uint32_t seed = 11;
  for (auto& byte : content) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<char>(seed >> 24);
  }
  content += "\r\n[USERNAME]\r\n账号=大文件\r\n";
  e2e::WriteBytes(kFile, content);

  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(win32::ReadConfigItem(kPath, "USERNAME", "账号"), "大文件");
  EXPECT_EQ(win32::ReadConfigItem(kPath, "USERNAME", "missing"), "");
  EXPECT_LT(GetTickCount64() - start, 10000u) << "two reads of 30 MB";

  start = GetTickCount64();
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "USERNAME", "账号", "小"));
  EXPECT_TRUE(win32::WriteConfigItem(kPath, "SET", "记住密码", "1"));
  EXPECT_LT(GetTickCount64() - start, 10000u) << "two writes of 30 MB";

  std::string expected = WriteProfileItem(WriteProfileItem(content, "USERNAME", "账号", "小"), "SET", "记住密码", "1");
  std::string written = Bytes(kFile);
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected) << "every byte outside the two items kept";
  EXPECT_EQ(Names(kFolder), std::vector<std::wstring>{L"data.ini"});
}
