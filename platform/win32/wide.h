// GBK (code page 936) <-> UTF-16 at the Win32 boundary, whatever the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

std::wstring Wide(std::string_view gbk);
std::string Gbk(std::wstring_view wide);
