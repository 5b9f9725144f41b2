// The fixed launch targets of the main window, by where their buttons stand. Web addresses are a
// base-address setting (settings.cmake) followed directly by a fixed path and query.
#pragma once

#include "launch.h"
#include "settings.h"

// Side column.
inline constexpr LaunchTarget kScreenLock = Run("D:\\DZDA\\LC\\lock");  // lock.exe, found by the OS
inline constexpr LaunchTarget kExamSystem = WebPage(ExamSystemBase, "/loginController/goLogin.do");
inline constexpr LaunchTarget kTripReportForm = ShellOpen("D:\\DZDA\\公出报告单.DOCX");
inline constexpr LaunchTarget kLeaveForm = ShellOpen("D:\\DZDA\\请假条.DOCX");
inline constexpr LaunchTarget kAttendanceSystem =
    WebPage(AttendanceSystemBase, "/accounts/login/?next=/iclock/imanager");
inline constexpr LaunchTarget kAttendanceCloud = WebPage(AttendanceCloudBase, "/login");
inline constexpr LaunchTarget kAddressBook = WebPage(SharedDocumentBase, "/l/", AddressBookShareId, "?f=111");
inline constexpr LaunchTarget kWorkNews = WebPage(OrganisationSiteBase, "/nr.jsp?_np=0_315_2");
inline constexpr LaunchTarget kKeyWorkRegister = ShellOpen("D:\\DZDA\\重点工作登记表.XLSX");

// Office page.
inline constexpr LaunchTarget kWorkPlans = ShellOpen("D:\\DZDA\\工作计划");
inline constexpr LaunchTarget kWorkSummaries = ShellOpen("D:\\DZDA\\工作总结");
inline constexpr LaunchTarget kWorkRules = ShellOpen("D:\\DZDA\\工作制度");
inline constexpr LaunchTarget kCourseware = ShellOpen("D:\\DZDA\\课件");
inline constexpr LaunchTarget kIncomingRegister = ShellOpen("D:\\DZDA\\来文登记表.XLSX");
inline constexpr LaunchTarget kSpecialTasks = ShellOpen("D:\\DZDA\\专项工作档案");
inline constexpr LaunchTarget kArchiveLedgers = ShellOpen("D:\\DZDA\\档案目录台账");
inline constexpr LaunchTarget kCommonFolders = ShellOpen("D:\\DZDA\\常用文件夹");

// Two install locations of each messenger's launcher, in the order they are tried.
inline constexpr char kDingTalkX86[] = "C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe";
inline constexpr char kDingTalk[] = "C:\\Program Files\\DingDing\\DingtalkLauncher.exe";
inline constexpr char kTim[] = "C:\\Program Files\\Tencent\\TIM\\Bin\\QQScLauncher.exe";
inline constexpr char kTimX86[] = "C:\\Program Files (x86)\\Tencent\\TIM\\Bin\\QQScLauncher.exe";

// Internet-plus page.
inline constexpr LaunchTarget kDingTalkClient = RunPair(kDingTalkX86, kDingTalk);
inline constexpr LaunchTarget kNationalReport = WebPage(NationalReportSiteBase, "/nhisportal/");
inline constexpr LaunchTarget kProvincialReport = WebPage(ProvincialReportSiteBase, "/nhis/");
inline constexpr LaunchTarget kSiteColumn180 = WebPage(OrganisationSiteBase, "/col.jsp?id=180");
// Opened through the shell like a document, not started by us.
inline constexpr LaunchTarget kArchiveManagement = ShellOpen("D:\\DZDA\\DAGL.9.0\\求索文件管理系统.exe");
inline constexpr LaunchTarget kInfoSharing = WebPage(InfoSharingSiteBase);
inline constexpr LaunchTarget kCaseHandling = WebPage(CaseHandlingSiteBase, "/");
inline constexpr LaunchTarget kBigDataPlatform = WebPage(BigDataPlatformSiteBase, "/");
inline constexpr LaunchTarget kOrganisationSite = WebPage(OrganisationSiteBase);
inline constexpr LaunchTarget kDashboard =
    WebPage(DashboardSiteBase, "/dlv/vision/share/?id=", DashboardShareId, "&locale=zh-cn&region=cn-east-2");

// Leisure page.
inline constexpr LaunchTarget kDingTalkMessenger = RunPair(kDingTalkX86, kDingTalk);
inline constexpr LaunchTarget kWebChat = WebPage(WebChatSiteBase, "/");
inline constexpr LaunchTarget kTimMessenger = RunPair(kTim, kTimX86);
inline constexpr LaunchTarget kMusicPage = WebPage(MovieSiteBase, "/music.html");
inline constexpr LaunchTarget kMovieSite = WebPage(MovieSiteBase);
inline constexpr LaunchTarget kGame = Run("D:\\DZDA\\ZM\\Zuma");  // no extension: the OS adds .exe
