// The three launches against recorders: programs started by path, documents, folders and programs
// opened by the shell, and web addresses opened through the shell's http/https commands.
#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e.h"
#include "services.h"

namespace {

// One text written once in this file, as the program holds it (GBK bytes) and as the recorder
// reports it (UTF-16).
#define GBK_AND_WIDE(text) text, L"" text

const std::wstring kShellRecorder = e2e::kShellRecorder;

using Start = e2e::RecorderStart;

std::vector<Start> Starts() { return e2e::RecorderStarts(); }

// Process and thread handles this process holds, from the system's handle table. The whole count
// will not do under Wine: GetProcessHandleCount answers 0 there, and Wine's WaitForInputIdle opens
// an event handle on every call that it never closes.
long OpenProcessAndThreadHandles() {
  struct Entry {
    PVOID object;
    ULONG_PTR process, handle;
    ULONG access;
    USHORT backTrace, type;
    ULONG attributes, reserved;
  };
  struct Table {
    ULONG_PTR count, reserved;
    Entry entries[1];
  };
  using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
  constexpr ULONG kExtendedHandleInformation = 64;
  constexpr LONG kInfoLengthMismatch = LONG(0xC0000004);
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return -1;
  // Handles of known kinds tell which type numbers stand for processes and threads.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
  HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentThreadId());
  std::vector<char> buffer(1 << 20);
  LONG status;
  ULONG needed = 0;
  while ((status = query(kExtendedHandleInformation, buffer.data(), ULONG(buffer.size()), &needed)) ==
         kInfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  CloseHandle(process);
  CloseHandle(thread);
  if (status != 0) return -1;
  const auto* table = reinterpret_cast<const Table*>(buffer.data());
  int processType = -1, threadType = -1;
  for (ULONG_PTR i = 0; i < table->count; ++i) {
    const Entry& entry = table->entries[i];
    if (entry.process != GetCurrentProcessId()) continue;
    if (entry.handle == ULONG_PTR(process)) processType = entry.type;
    if (entry.handle == ULONG_PTR(thread)) threadType = entry.type;
  }
  if (processType < 0 || threadType < 0 || processType == threadType) return -1;
  long count = 0;
  for (ULONG_PTR i = 0; i < table->count; ++i) {
    const Entry& entry = table->entries[i];
    if (entry.process == GetCurrentProcessId() && (entry.type == processType || entry.type == threadType)) ++count;
  }
  return count - 2;  // the two handles opened for the type numbers
}

// Milliseconds taken by `call`.
template <typename Call>
ULONGLONG Timed(Call call) {
  ULONGLONG start = GetTickCount64();
  call();
  return GetTickCount64() - start;
}

// The command line a program started from an unquoted path with blanks sees. Windows hands the
// text over as it is; Wine puts quotes around the program part it resolved when that part holds a
// blank. Either way it is the whole text and nothing else.
bool SameUnquotedCommandLine(const std::wstring& seen, const std::wstring& given) {
  return seen == given || seen == L"\"" + given + L"\"";
}

// Shell opens start the recorder asynchronously and take seconds under Wine.
constexpr DWORD kShellDeadlineMs = 20000;

class Launch : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The runtime initialises OLE before any handler runs; the shell needs COM on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    e2e::RegisterShellRecorders();
    e2e::RemoveTree(L"D:\\DZDA");
    e2e::WriteBytes(L"D:\\DZDA\\请假条.DOCX", "docx");
    e2e::WriteBytes(L"D:\\DZDA\\公出报告单.DOCX", "docx");
    e2e::WriteBytes(L"D:\\DZDA\\重点工作登记表.XLSX", "xlsx");
    e2e::WriteBytes(L"D:\\DZDA\\来文登记表.XLSX", "xlsx");
    e2e::MakeFolders(L"D:\\DZDA\\工作制度");
    e2e::MakeFolders(L"D:\\DZDA\\专项工作档案");
    // The program runs from its own folder; a started program must begin in that folder too.
    e2e::MakeFolders(L"D:\\运行目录");
  }

  void SetUp() override {
    e2e::ClearRecorderLog();
    ASSERT_TRUE(SetCurrentDirectoryW(L"D:\\运行目录"));
  }
};

// --- Web pages ----------------------------------------------------------------------------------

struct Address {
  const char* gbk;
  const wchar_t* wide;
};

TEST_F(Launch, WebAddressReachesTheBrowserUnchanged) {
  const Address addresses[] = {
      {GBK_AND_WIDE("https://www.baidu.com/s?wd=卫生监督")},
      {GBK_AND_WIDE("https://www.sogou.com/sogou?query=")},
      {GBK_AND_WIDE("https://www.so.com/s?q=公共场所 卫生许可 & 年检 #1")},
      {GBK_AND_WIDE("http://kq.example.cn:8090/accounts/login/?next=/iclock/imanager")},
      {GBK_AND_WIDE("http://movie.example.cn/search-流浪 地球.html")},
      {GBK_AND_WIDE("https://docs.example.cn/l/AbC123xyZ?f=111")},
      {GBK_AND_WIDE("https://dash.example.cn/dlv/vision/share/?id=abc&locale=zh-cn&region=cn-east-2")},
  };
  for (const Address& address : addresses) {
    SCOPED_TRACE(e2e::Utf8(address.wide));
    e2e::ClearRecorderLog();
    win32::OpenWebPage(address.gbk);
    ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
    auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, kShellRecorder);
    EXPECT_EQ(starts[0].commandLine, L"\"" + kShellRecorder + L"\" \"" + address.wide + L"\"");
    EXPECT_EQ(starts[0].show, L"1") << "shown normally";
  }
}

TEST_F(Launch, AnAddressBeyondTheUrlLimitOpensNothingAndComesBack) {
  std::string address = "https://www.baidu.com/s?wd=";
  address.resize(100000, 'a');
  // On a thread of its own, so that a hang fails this test instead of stalling the whole run, and
  // so that we can tell a return from the thread being ended inside the shell.
  struct Call {
    std::string address;
    bool returned = false;
    static DWORD WINAPI Run(void* param) {
      auto* call = static_cast<Call*>(param);
      CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
      win32::OpenWebPage(call->address);
      call->returned = true;
      CoUninitialize();
      return 0;
    }
  } call{address};
  ULONGLONG start = GetTickCount64();
  HANDLE thread = CreateThread(nullptr, 0, Call::Run, &call, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  DWORD waited = WaitForSingleObject(thread, 30000);
  ULONGLONG took = GetTickCount64() - start;
  CloseHandle(thread);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "OpenWebPage did not come back within 30 s";

  // Such an address can never fit a command line (32767 characters), so no browser gets it.
  bool started = e2e::WaitRecorderLines(1, 3000);
  std::printf("[ info ] 100000-character address: %s after %llu ms, recorder %s\n",
              call.returned ? "returned" : "calling thread ended inside ShellExecuteW", took,
              started ? "started" : "not started");
  // An address beyond the URL limit is not handed to the shell at all: the call comes back.
  EXPECT_TRUE(call.returned);
  EXPECT_FALSE(started);

  // The next open works as before.
  e2e::ClearRecorderLog();
  win32::OpenWebPage("https://www.baidu.com/s?wd=after");
  ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
  EXPECT_EQ(Starts()[0].commandLine, L"\"" + kShellRecorder + L"\" \"https://www.baidu.com/s?wd=after\"");
}

// --- Documents, folders and programs opened by the shell ----------------------------------------

TEST_F(Launch, ShellOpensDocumentsAndFoldersWithChineseNames) {
  const Address targets[] = {
      {GBK_AND_WIDE("D:\\DZDA\\请假条.DOCX")},
      {GBK_AND_WIDE("D:\\DZDA\\重点工作登记表.XLSX")},
      {GBK_AND_WIDE("D:\\DZDA\\工作制度")},
  };
  for (const Address& target : targets) {
    SCOPED_TRACE(e2e::Utf8(target.wide));
    e2e::ClearRecorderLog();
    win32::ShellExecuteFile(4, target.gbk);
    ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
    auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, kShellRecorder);
    EXPECT_EQ(starts[0].commandLine, L"\"" + kShellRecorder + L"\" \"" + target.wide + L"\"");
    EXPECT_EQ(starts[0].show, L"1") << "shown normally";
  }
}

TEST_F(Launch, ShellStartsAProgramInAChineseFolder) {
  const std::wstring program = L"D:\\DZDA\\DAGL.9.0\\求索文件管理系统.exe";
  e2e::InstallRecorder(program, L"exit");
  win32::ShellExecuteFile(4, "D:\\DZDA\\DAGL.9.0\\求索文件管理系统.exe");
  ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, program);
  EXPECT_EQ(starts[0].commandLine, L"\"" + program + L"\"");
  EXPECT_EQ(starts[0].show, L"1");
}

TEST_F(Launch, ShellOpensNothingForAMissingDocumentFolderOrDrive) {
  const char* missing[] = {
      "D:\\DZDA\\不存在的请假条.DOCX",
      "D:\\DZDA\\不存在的登记表.XLSX",
      "D:\\DZDA\\课件",
      "Q:\\DZDA\\请假条.DOCX",
      "Q:\\DZDA\\工作计划",
  };
  for (const char* path : missing) {
    ULONGLONG took = Timed([&] { win32::ShellExecuteFile(4, path); });
    EXPECT_LT(took, 10000u) << "a missing target must not hold the click handler";
  }
  // An existing document opened afterwards is the only thing that reaches a recorder, and the
  // shell keeps working after the failures.
  win32::ShellExecuteFile(4, "D:\\DZDA\\公出报告单.DOCX");
  ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
  EXPECT_FALSE(e2e::WaitRecorderLines(2, 1500));
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].commandLine, L"\"" + kShellRecorder + L"\" \"D:\\DZDA\\公出报告单.DOCX\"");
}

// --- Programs started by path -------------------------------------------------------------------

TEST_F(Launch, ProgramWithoutExtensionStartsShownNormallyInOurFolder) {
  e2e::InstallRecorder(L"D:\\DZDA\\LC\\lock.exe", L"idle");
  EXPECT_TRUE(win32::RunProgram("D:\\DZDA\\LC\\lock", false));
  ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, L"D:\\DZDA\\LC\\lock.exe");
  EXPECT_EQ(starts[0].commandLine, L"D:\\DZDA\\LC\\lock") << "nothing quoted or added";
  EXPECT_EQ(starts[0].show, L"1") << "shown normally";
  EXPECT_EQ(starts[0].folder, L"D:\\运行目录") << "the started program begins in our folder, not its own";
}

TEST_F(Launch, RunProgramWaitsUntilTheProgramIsReadyForInputAtMostOneSecond) {
  struct Case {
    const wchar_t* mode;
    ULONGLONG atLeastMs, atMostMs;
  };
  const Case cases[] = {
      // Ready for input at once, or gone before it ever waits: back as soon as the program is
      // up, which on a loaded machine under Wine can take half a second, but before the wait's
      // second is over.
      {L"idle", 0, 900},
      {L"exit", 0, 900},
      {L"busy", 900, 2500},  // never ready: the wait gives up after a second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(c.mode));
    e2e::ClearRecorderLog();
    e2e::InstallRecorder(L"D:\\DZDA\\ZM\\Zuma.exe", c.mode);
    bool started = false;
    ULONGLONG took = Timed([&] { started = win32::RunProgram("D:\\DZDA\\ZM\\Zuma", false); });
    std::printf("[ info ] RunProgram with a recorder in mode %ls returned after %llu ms\n", c.mode, took);
    EXPECT_TRUE(started);
    EXPECT_GE(took, c.atLeastMs);
    EXPECT_LE(took, c.atMostMs);
    ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  }
}

TEST_F(Launch, RunProgramWithWaitReturnsWhenTheProgramHasEnded) {
  e2e::InstallRecorder(L"D:\\DZDA\\ZM\\Zuma.exe", L"busy");
  bool started = false;
  ULONGLONG took = Timed([&] { started = win32::RunProgram("D:\\DZDA\\ZM\\Zuma", true); });
  EXPECT_TRUE(started);
  EXPECT_GE(took, 3500u) << "the busy recorder sleeps 4 s before it ends";
}

TEST_F(Launch, MissingProgramIsNotStartedAndReturnsAtOnce) {
  const char* missing[] = {
      "D:\\DZDA\\LC\\不存在",
      "D:\\DZDA\\不存在的文件夹\\lock",
      "Q:\\DZDA\\ZM\\Zuma",
      "C:\\Program Files\\Tencent\\TIM\\Bin\\QQScLauncher.exe",
      "D:\\DZDA\\请假条.DOCX",  // a document is no program
      "",
  };
  for (const char* path : missing) {
    SCOPED_TRACE(path);
    bool started = true;
    ULONGLONG took = Timed([&] { started = win32::RunProgram(path, false); });
    EXPECT_FALSE(started);
    EXPECT_LT(took, 300u) << "no wait follows a failed start";
  }
  EXPECT_TRUE(e2e::RecorderLines().empty());
}

TEST_F(Launch, UnquotedPathWithBlanksResolvesAsWindowsDoes) {
  const std::wstring x86 = L"C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe";
  const std::wstring plain = L"C:\\Program Files\\DingDing\\DingtalkLauncher.exe";
  e2e::RemoveTree(L"C:\\Program Files (x86)\\DingDing");
  e2e::RemoveTree(L"C:\\Program Files\\DingDing");

  // Installed only under "C:\Program Files": the first path of the pair fails, the second starts.
  e2e::InstallRecorder(plain, L"exit");
  EXPECT_FALSE(win32::RunProgram("C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe", false));
  EXPECT_TRUE(win32::RunProgram("C:\\Program Files\\DingDing\\DingtalkLauncher.exe", false));
  ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, plain);
  EXPECT_PRED2(SameUnquotedCommandLine, starts[0].commandLine, plain);

  // Installed under both: each path starts its own launcher.
  e2e::ClearRecorderLog();
  e2e::InstallRecorder(x86, L"exit");
  EXPECT_TRUE(win32::RunProgram("C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe", false));
  ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  EXPECT_TRUE(win32::RunProgram("C:\\Program Files\\DingDing\\DingtalkLauncher.exe", false));
  ASSERT_TRUE(e2e::WaitRecorderLines(2, 5000));
  starts = Starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].program, x86);
  EXPECT_PRED2(SameUnquotedCommandLine, starts[0].commandLine, x86);
  EXPECT_EQ(starts[1].program, plain);

  // The shortest blank-separated prefix that names a program wins: with "C:\Program.exe" present,
  // that one starts and gets the whole text, untouched, as its command line. Only an unquoted path
  // does this.
  e2e::ClearRecorderLog();
  e2e::InstallRecorder(L"C:\\Program.exe", L"exit");
  EXPECT_TRUE(win32::RunProgram("C:\\Program Files\\DingDing\\DingtalkLauncher.exe", false));
  ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  starts = Starts();
  DeleteFileW(L"C:\\Program.exe");
  DeleteFileW(L"C:\\Program.exe.mode");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, L"C:\\Program.exe");
  EXPECT_EQ(starts[0].commandLine, plain);
}

TEST_F(Launch, RunProgramLeavesNoHandleOpen) {
  e2e::InstallRecorder(L"D:\\DZDA\\LC\\lock.exe", L"idle");
  // A first start loads whatever the process creation needs once; count from after it.
  ASSERT_TRUE(win32::RunProgram("D:\\DZDA\\LC\\lock", false));
  long before = OpenProcessAndThreadHandles();
  ASSERT_GE(before, 0) << "the handle table cannot be read";
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(win32::RunProgram("D:\\DZDA\\LC\\lock", false));
    EXPECT_FALSE(win32::RunProgram("D:\\DZDA\\LC\\不存在", false));
  }
  EXPECT_EQ(OpenProcessAndThreadHandles(), before);
  // Every click starts the program again: five starts, five recorder lines.
  EXPECT_TRUE(e2e::WaitRecorderLines(5, 5000));
  EXPECT_EQ(e2e::RecorderLines().size(), 5u);
}

}  // namespace
