// The side column of the main window, driven as a user would: the padlock and the eight buttons,
// clicked on the real program, each launch seen by a recorder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e.h"
#include "settings.h"

namespace {

const std::wstring kProgramFolder = L"C:\\e2e\\侧栏";
const std::wstring kShellRecorder = e2e::kShellRecorder;
const std::wstring kLock = L"D:\\DZDA\\LC\\lock.exe";
constexpr DWORD kShellDeadlineMs = 20000;

struct Rect {
  int x, y, width, height;
  int cx() const { return x + width / 2; }
  int cy() const { return y + height / 2; }
};

// Client positions of the side column's units.
constexpr Rect kPadlock{1192, 120, 104, 96};  // its lowest 16 rows lie under the caption 标签6
constexpr Rect kExam{1168, 264, 152, 32};        // 按钮9
constexpr Rect kTripReport{1168, 296, 88, 32};   // 按钮3
constexpr Rect kLeave{1257, 296, 63, 32};        // 按钮4
constexpr Rect kAttendance{1168, 328, 80, 32};   // 按钮5
constexpr Rect kCloud{1248, 328, 72, 32};        // 按钮10
constexpr Rect kAddressBook{1168, 360, 72, 32};  // 按钮6
constexpr Rect kWorkNews{1240, 360, 80, 32};     // 按钮7
constexpr Rect kKeyWork{1168, 392, 152, 32};     // 按钮8
constexpr Rect kCaption{1216, 200, 56, 24};      // 标签6
constexpr Rect kPhoto{1146, 417, 176, 160};      // 图片框1
constexpr POINT kSearchText{500, 132};           // 编辑框1, whose input shows when the window takes it

std::wstring ShellCommand(const std::wstring& target) { return L"\"" + kShellRecorder + L"\" \"" + target + L"\""; }

class SideColumn : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    e2e::RegisterShellRecorders();
    e2e::RemoveTree(L"D:\\DZDA");
    e2e::WriteBytes(L"D:\\DZDA\\公出报告单.DOCX", "docx");
    e2e::WriteBytes(L"D:\\DZDA\\请假条.DOCX", "docx");
    e2e::WriteBytes(L"D:\\DZDA\\重点工作登记表.XLSX", "xlsx");
    e2e::ClearRecorderLog();  // the program inherits the log's name from us
    program_ = new e2e::Process;
    ASSERT_TRUE(program_->Start(e2e::BuiltProgram("TolvaneOffice.exe"), kProgramFolder));
    window_ = e2e::WaitMainWindow(program_->id(), 20000);
    ASSERT_NE(window_, nullptr);
    e2e::PrimePointer(window_);
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    e2e::RemoveTree(L"D:\\DZDA");
  }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(e2e::Answers(window_, 5000));
    SetForegroundWindow(window_);
    e2e::ClearRecorderLog();
  }

  static void Click(const Rect& unit) { e2e::ClickClient(window_, unit.cx(), unit.cy()); }
  static void ClickPadlock() { e2e::ClickClient(window_, kPadlock.cx(), kPadlock.y + 30); }

  // Milliseconds from the release of a click on the padlock until the window takes input again: a
  // key typed right behind the click reaches the search box only once the click's handler has
  // returned.
  static ULONGLONG PadlockHoldsWindowMs() {
    HWND searchBox = UnitAt(kSearchText);
    e2e::ClickClient(window_, kSearchText.x, kSearchText.y);
    SendMessageW(searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ClickPadlock();
    ULONGLONG released = GetTickCount64();
    e2e::Type(L"x");
    bool handled = e2e::WaitUntil([&] { return SendMessageW(searchBox, WM_GETTEXTLENGTH, 0, 0) > 0; }, 10000);
    ULONGLONG took = GetTickCount64() - released;
    EXPECT_TRUE(handled) << "the window takes no input after the tool started";
    SendMessageW(searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    return took;
  }

  static HWND UnitAt(POINT point) { return e2e::UnitAtPoint(window_, point); }

  // No message box of the program's own and a window that goes on working.
  static void ExpectNoMessageBox() {
    e2e::MessageBoxInfo box;
    EXPECT_FALSE(e2e::WaitMessageBox(program_->id(), box, 1500))
        << "message box \"" << e2e::Utf8(box.caption) << "\": " << e2e::Utf8(box.text);
    if (box.window) e2e::PressOk(box);
    EXPECT_TRUE(e2e::Answers(window_, 5000));
  }

  static e2e::Process* program_;
  static HWND window_;
};

e2e::Process* SideColumn::program_ = nullptr;
HWND SideColumn::window_ = nullptr;

TEST_F(SideColumn, EachButtonHandsItsTargetToTheShell) {
  struct Case {
    const char* unit;
    Rect rect;
    std::wstring target;
  };
  const Case cases[] = {
      {"按钮9", kExam, e2e::FromGbk(ExamSystemBase) + L"/loginController/goLogin.do"},
      {"按钮3", kTripReport, L"D:\\DZDA\\公出报告单.DOCX"},
      {"按钮4", kLeave, L"D:\\DZDA\\请假条.DOCX"},
      {"按钮5", kAttendance, e2e::FromGbk(AttendanceSystemBase) + L"/accounts/login/?next=/iclock/imanager"},
      {"按钮10", kCloud, e2e::FromGbk(AttendanceCloudBase) + L"/login"},
      {"按钮6", kAddressBook, e2e::FromGbk(SharedDocumentBase) + L"/l/" + e2e::FromGbk(AddressBookShareId) + L"?f=111"},
      {"按钮7", kWorkNews, e2e::FromGbk(OrganisationSiteBase) + L"/nr.jsp?_np=0_315_2"},
      {"按钮8", kKeyWork, L"D:\\DZDA\\重点工作登记表.XLSX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    e2e::ClearRecorderLog();
    Click(c.rect);
    ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs)) << "nothing opened";
    EXPECT_FALSE(e2e::WaitRecorderLines(2, 300));
    auto starts = e2e::RecorderStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, kShellRecorder);
    EXPECT_EQ(starts[0].commandLine, ShellCommand(c.target));
    EXPECT_EQ(starts[0].show, L"1") << "shown normally";
  }
}

TEST_F(SideColumn, PadlockStartsTheLockToolOnceShownNormallyInTheProgramFolder) {
  e2e::InstallRecorder(kLock, L"idle");
  ClickPadlock();
  ASSERT_TRUE(e2e::WaitRecorderLines(1, 5000));
  EXPECT_FALSE(e2e::WaitRecorderLines(2, 1500)) << "one click starts the tool once";
  auto starts = e2e::RecorderStarts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, kLock);
  EXPECT_EQ(starts[0].commandLine, L"D:\\DZDA\\LC\\lock") << "nothing quoted or added";
  EXPECT_EQ(starts[0].show, L"1") << "shown normally";
  EXPECT_EQ(starts[0].folder, kProgramFolder) << "the tool begins in the program's folder, not its own";
}

TEST_F(SideColumn, PadlockHoldsTheWindowUntilTheToolIsReadyAtMostASecond) {
  e2e::InstallRecorder(kLock, L"idle");
  ULONGLONG idle = PadlockHoldsWindowMs();
  e2e::ClearRecorderLog();
  e2e::InstallRecorder(kLock, L"busy");
  ULONGLONG busy = PadlockHoldsWindowMs();
  std::printf("[ info ] padlock click held the window %llu ms with a tool ready at once, %llu ms with one "
              "that never waits for input\n", idle, busy);
  EXPECT_LT(idle, 900u) << "the click returns once the tool waits for input";
  EXPECT_GE(busy, 950u) << "the program waits for the tool to be ready, up to a second";
  EXPECT_LE(busy, 2000u) << "and no longer";
  EXPECT_EQ(e2e::RecorderStarts().size(), 1u);
}

TEST_F(SideColumn, TwoClicksLaunchTwice) {
  e2e::InstallRecorder(kLock, L"idle");
  ClickPadlock();
  ClickPadlock();
  ASSERT_TRUE(e2e::WaitRecorderLines(2, 8000)) << "the lock tool started " << e2e::RecorderLines().size() << " times";

  e2e::ClearRecorderLog();
  Click(kLeave);
  Click(kLeave);
  ASSERT_TRUE(e2e::WaitRecorderLines(2, 2 * kShellDeadlineMs)) << "the leave form opened "
                                                              << e2e::RecorderLines().size() << " times";
  for (const auto& start : e2e::RecorderStarts()) EXPECT_EQ(start.commandLine, ShellCommand(L"D:\\DZDA\\请假条.DOCX"));
}

TEST_F(SideColumn, CaptionAndPhotoLaunchNothing) {
  e2e::InstallRecorder(kLock, L"idle");
  Click(kCaption);
  Click(kPhoto);
  EXPECT_FALSE(e2e::WaitRecorderLines(1, 3000)) << e2e::RecorderLogText();
  EXPECT_TRUE(e2e::Answers(window_, 5000));
}

TEST_F(SideColumn, MissingDocumentFolderOrToolShowsNothingAndTheWindowKeepsWorking) {
  // The lock tool is missing: the click returns at once. A recorder still running holds its file.
  ASSERT_TRUE(e2e::WaitUntil([] { return DeleteFileW(kLock.c_str()) != 0; }, 12000));
  ULONGLONG took = PadlockHoldsWindowMs();
  std::printf("[ info ] padlock click with the tool missing held the window %llu ms\n", took);
  EXPECT_LT(took, 700u);
  ExpectNoMessageBox();

  // A missing document.
  ASSERT_TRUE(DeleteFileW(L"D:\\DZDA\\请假条.DOCX"));
  Click(kLeave);
  ExpectNoMessageBox();

  // The whole archive folder gone: documents, workbook and tool alike.
  ASSERT_TRUE(e2e::WaitUntil([] { return MoveFileW(L"D:\\DZDA", L"D:\\DZDA-away") != 0; }, 12000));
  Click(kTripReport);
  Click(kKeyWork);
  ClickPadlock();
  ExpectNoMessageBox();
  EXPECT_FALSE(e2e::WaitRecorderLines(1, 3000)) << e2e::RecorderLogText();
  ASSERT_TRUE(MoveFileW(L"D:\\DZDA-away", L"D:\\DZDA"));

  // The next click works as before.
  Click(kTripReport);
  ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
  EXPECT_FALSE(e2e::WaitRecorderLines(2, 1000));
  EXPECT_EQ(e2e::RecorderStarts()[0].commandLine, ShellCommand(L"D:\\DZDA\\公出报告单.DOCX"));
}

}  // namespace
