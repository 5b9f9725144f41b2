# The office's settings, fixed when the program is built: see settings.cmake at the top of the tree.
include(${PROJECT_SOURCE_DIR}/settings.cmake)

set(OFFICE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${OFFICE_GENERATED_DIR})

function(office_check_setting name pattern what)
  if(NOT "${${name}}" MATCHES "${pattern}")
    message(FATAL_ERROR "settings.cmake: ${name} is \"${${name}}\", but must be ${what}")
  endif()
endfunction()

office_check_setting(DefaultPassword "^[0-9][0-9][0-9]$" "three ASCII digits")

set(OFFICE_SETTINGS_LINES "")
foreach(name DefaultPassword)
  string(APPEND OFFICE_SETTINGS_LINES "inline constexpr char ${name}[] = \"${${name}}\";\n")
endforeach()
file(CONFIGURE OUTPUT ${OFFICE_GENERATED_DIR}/settings.h
     CONTENT "// Generated from settings.cmake; edit that file, not this one.\n#pragma once\n\n${OFFICE_SETTINGS_LINES}")
