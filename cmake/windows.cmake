# The Windows program: the Win32 runtime, the program's code and its resources.
set(OFFICE_WIN32_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
set(OFFICE_STATIC_LINK -static -static-libgcc -static-libstdc++)

# The operating-system services (texts at the boundary, files and profile items, launches, the
# skin) stand apart from the windows, so that tests can drive them on their own.
set(OFFICE_SERVICE_NAMES wide files launch skin)
set(OFFICE_SERVICE_SOURCES)
foreach(name ${OFFICE_SERVICE_NAMES})
  if(EXISTS ${PROJECT_SOURCE_DIR}/platform/win32/${name}.cpp)
    list(APPEND OFFICE_SERVICE_SOURCES platform/win32/${name}.cpp)
  endif()
endforeach()
add_library(office_services STATIC ${OFFICE_SERVICE_SOURCES})
target_include_directories(office_services PUBLIC platform platform/win32)
target_compile_definitions(office_services PUBLIC ${OFFICE_WIN32_DEFINITIONS})
target_compile_options(office_services PRIVATE ${OFFICE_WARNINGS} ${OFFICE_CHARSET_FLAGS})
target_link_libraries(office_services PUBLIC office_portable comctl32 gdi32 user32 shell32 ole32)

file(GLOB OFFICE_WIN32_SOURCES CONFIGURE_DEPENDS platform/win32/*.cpp)
foreach(name ${OFFICE_SERVICE_NAMES})
  list(FILTER OFFICE_WIN32_SOURCES EXCLUDE REGEX "/platform/win32/${name}\\.cpp$")
endforeach()
add_library(office_win32 STATIC ${OFFICE_WIN32_SOURCES})
target_compile_options(office_win32 PRIVATE ${OFFICE_WARNINGS} ${OFFICE_CHARSET_FLAGS})
target_link_libraries(office_win32 PUBLIC office_services)

set(OFFICE_RC_INCLUDES -I${PROJECT_SOURCE_DIR}/app -I${PROJECT_SOURCE_DIR}/app/images)
add_executable(TolvaneOffice WIN32 app/main.cpp app/resources.rc)
target_compile_options(TolvaneOffice PRIVATE
  $<$<COMPILE_LANGUAGE:CXX>:${OFFICE_WARNINGS} ${OFFICE_CHARSET_FLAGS}>
  $<$<COMPILE_LANGUAGE:RC>:${OFFICE_RC_INCLUDES} -I${OFFICE_GENERATED_DIR}>)
# The resource script is UTF-8; windres passes defines through a shell that eats their quotes,
# so the version comes in a generated header.
string(APPEND CMAKE_RC_FLAGS " -c 65001")
file(CONFIGURE OUTPUT ${OFFICE_GENERATED_DIR}/version.h CONTENT
"#define OFFICE_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0
#define OFFICE_VERSION_TEXT \"${PROJECT_VERSION}\"
")
target_link_libraries(TolvaneOffice PRIVATE office_app office_win32)
target_link_options(TolvaneOffice PRIVATE ${OFFICE_STATIC_LINK} -Wl,--gc-sections -s)
set_source_files_properties(app/resources.rc PROPERTIES OBJECT_DEPENDS
  "${PROJECT_SOURCE_DIR}/app/images.def;${PROJECT_SOURCE_DIR}/app/program.manifest")

if(OFFICE_TESTS)
  enable_testing()
  add_test(NAME program_imports_only_system_dlls
           COMMAND ${PROJECT_SOURCE_DIR}/tests/check-imports ${CMAKE_OBJDUMP} $<TARGET_FILE:TolvaneOffice>)
endif()
