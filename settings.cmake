# Settings of the build. An office edits these values before building the program;
# the build checks the form of each and stops with a message naming a value of the wrong form.

# The password written into a new account file: three ASCII digits.
set(DefaultPassword "123")

# Web addresses. Each base address is a scheme and a host (with the port where one is asked for)
# and no trailing "/": the program appends its fixed paths directly. The shipped values of the
# office's own endpoints are placeholders on reserved example names; put in the real ones.

# Side column.
# Attendance cloud, whose login page 智能考勤 opens: https and host.
set(AttendanceCloudBase "https://attendance-cloud.example.com")
# The office's staff attendance system: http, host and port 8090.
set(AttendanceSystemBase "http://attendance.tolvane-wsjd.example.org:8090")
# Online document service holding the shared address book: https and host.
set(SharedDocumentBase "https://docs.example.com")
# Share identifier of the address book inside its address: nine letters and digits.
set(AddressBookShareId "Tolvane01")
# Online examination system: http and host.
set(ExamSystemBase "http://exam.tolvane-wsjd.example.org")
# The office's own web site (side column and internet-plus page): http and host.
set(OrganisationSiteBase "http://www.tolvane-wsjd.example.org")

# Search bar: http or https and host.
set(BaiduSearchBase "https://www.baidu.com")
set(SogouSearchBase "https://www.sogou.com")
set(Search360Base "https://www.so.com")

# Leisure page: http or https, host and an optional port.
# Movie site (its home, its music page and the movie search).
set(MovieSiteBase "https://movies.example.net")
# Web chat client.
set(WebChatSiteBase "https://wx.qq.com")

# Internet-plus page.
# National information-reporting portal: https and host.
set(NationalReportSiteBase "https://report.national-health.example.net")
# Provincial information-reporting portal: http and an IPv4 address.
set(ProvincialReportSiteBase "http://192.0.2.10")
# Supervision information-sharing site: https and host.
set(InfoSharingSiteBase "https://sharing.supervision.example.net")
# Case-handling system: https and host.
set(CaseHandlingSiteBase "https://cases.supervision.example.net")
# Supervision big-data platform: http and host.
set(BigDataPlatformSiteBase "http://bigdata.supervision.example.net")
# Cloud console serving the shared data-visualisation dashboard: https and host.
set(DashboardSiteBase "https://console.cloud.example.com")
# The dashboard's share identifier: 32 lowercase hexadecimal digits.
set(DashboardShareId "3f9a1c7e5b2d4860a1e9c3b57d2f6084")
