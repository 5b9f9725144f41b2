# The office's settings, fixed when the program is built: see settings.cmake at the top of the tree.
include(${PROJECT_SOURCE_DIR}/settings.cmake)

set(OFFICE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${OFFICE_GENERATED_DIR})

function(office_check_setting name pattern what)
  if(NOT "${${name}}" MATCHES "${pattern}")
    message(FATAL_ERROR "settings.cmake: ${name} is \"${${name}}\", but must be ${what}")
  endif()
endfunction()

# Pieces of the address forms. A host is dot-separated labels of letters, digits and inner hyphens.
set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
set(_host "${_label}(\\.${_label})*")
set(_port "[1-9][0-9]*")

function(office_check_base name schemes port what)
  if(port STREQUAL "none")
    set(pattern "^(${schemes})://${_host}$")
  elseif(port STREQUAL "optional")
    set(pattern "^(${schemes})://${_host}(:${_port})?$")
  else()
    set(pattern "^(${schemes})://${_host}:${port}$")
  endif()
  office_check_setting(${name} "${pattern}" "${what}, with no path and no trailing \"/\"")
  if("${${name}}" MATCHES ":([0-9]+)$" AND CMAKE_MATCH_1 GREATER 65535)
    message(FATAL_ERROR "settings.cmake: ${name} is \"${${name}}\", but its port must be 1 to 65535")
  endif()
endfunction()

function(office_check_ipv4_base name scheme)
  set(what "${scheme}:// followed by an IPv4 address such as 192.0.2.10, with no port, no path and no trailing \"/\"")
  office_check_setting(${name} "^${scheme}://[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$" "${what}")
  string(REGEX REPLACE "^${scheme}://" "" address "${${name}}")
  string(REPLACE "." ";" octets "${address}")
  foreach(octet IN LISTS octets)
    if(octet GREATER 255 OR (octet MATCHES "^0[0-9]"))
      message(FATAL_ERROR "settings.cmake: ${name} is \"${${name}}\", but must be ${what} (each part 0 to 255, no leading zeros)")
    endif()
  endforeach()
endfunction()

office_check_setting(DefaultPassword "^[0-9][0-9][0-9]$" "three ASCII digits")

office_check_base(AttendanceCloudBase "https" none "https:// and a host")
office_check_base(AttendanceSystemBase "http" 8090 "http://, a host and the port :8090")
office_check_base(SharedDocumentBase "https" none "https:// and a host")
string(REPEAT "[A-Za-z0-9]" 9 _nine)
office_check_setting(AddressBookShareId "^${_nine}$" "nine ASCII letters and digits")
office_check_base(ExamSystemBase "http" none "http:// and a host")
office_check_base(OrganisationSiteBase "http" none "http:// and a host")

office_check_base(BaiduSearchBase "https?" none "http:// or https:// and a host")
office_check_base(SogouSearchBase "https?" none "http:// or https:// and a host")
office_check_base(Search360Base "https?" none "http:// or https:// and a host")

office_check_base(MovieSiteBase "https?" optional "http:// or https://, a host and an optional port")
office_check_base(WebChatSiteBase "https?" optional "http:// or https://, a host and an optional port")

office_check_base(NationalReportSiteBase "https" none "https:// and a host")
office_check_ipv4_base(ProvincialReportSiteBase "http")
office_check_base(InfoSharingSiteBase "https" none "https:// and a host")
office_check_base(CaseHandlingSiteBase "https" none "https:// and a host")
office_check_base(BigDataPlatformSiteBase "http" none "http:// and a host")
office_check_base(DashboardSiteBase "https" none "https:// and a host")
string(REPEAT "[0-9a-f]" 32 _hex32)
office_check_setting(DashboardShareId "^${_hex32}$" "32 lowercase hexadecimal digits")

# The checked forms hold no quote or backslash, so each value goes into a C string as it stands.
set(OFFICE_SETTINGS
    DefaultPassword
    AttendanceCloudBase AttendanceSystemBase SharedDocumentBase AddressBookShareId ExamSystemBase
    OrganisationSiteBase
    BaiduSearchBase SogouSearchBase Search360Base
    MovieSiteBase WebChatSiteBase
    NationalReportSiteBase ProvincialReportSiteBase InfoSharingSiteBase CaseHandlingSiteBase
    BigDataPlatformSiteBase DashboardSiteBase DashboardShareId)
set(OFFICE_SETTINGS_LINES "")
foreach(name IN LISTS OFFICE_SETTINGS)
  string(APPEND OFFICE_SETTINGS_LINES "inline constexpr char ${name}[] = \"${${name}}\";\n")
endforeach()
file(CONFIGURE OUTPUT ${OFFICE_GENERATED_DIR}/settings.h
     CONTENT "// Generated from settings.cmake; edit that file, not this one.\n#pragma once\n\n${OFFICE_SETTINGS_LINES}")
