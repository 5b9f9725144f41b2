# Placeholder: replaced by the settings of the build.
set(OFFICE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${OFFICE_GENERATED_DIR})
