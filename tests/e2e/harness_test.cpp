// The ground the other end-to-end tests stand on.
#include <gtest/gtest.h>

#include "e2e.h"

TEST(Harness, ChineseLocaleVirtualDesktopAndSandboxDrive) {
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 900);
  // WriteBytes reports no failure, so the check below is what shows that drive D: takes files with
  // Chinese names.
  e2e::WriteBytes(L"D:\\DZDA\\探针.txt", "x");
  EXPECT_TRUE(e2e::Exists(L"D:\\DZDA\\探针.txt"));
  e2e::RemoveTree(L"D:\\DZDA");
}

TEST(Harness, RecorderLogsItsStart) {
  // Must precede the start: the child inherits the log's path from this process's environment.
  e2e::ClearRecorderLog();
  e2e::InstallRecorder(L"D:\\工具\\rec.exe", L"exit");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Without this flag wShowWindow is ignored; the last check looks for its value, 1, between tabs.
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"D:\\工具\\rec.exe 参数 & #";
  ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  WaitForSingleObject(info.hProcess, 10000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  auto lines = e2e::RecorderLines();
  ASSERT_EQ(lines.size(), 1u);
  // Cuts at the second tab, leaving the program path and the command line.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(L'\t', lines[0].find(L'\t') + 1)),
            L"D:\\工具\\rec.exe\tD:\\工具\\rec.exe 参数 & #");
  EXPECT_NE(lines[0].find(L"\t1\t"), std::wstring::npos) << "shown normally";
}
