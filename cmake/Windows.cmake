# The Windows build, cross-built on Linux with cmake/mingw-w64-x86_64.cmake. Included by the top-level
# CMakeLists.txt before any target when building for Windows; corvalen_windows_resources is called for each
# program after it is defined.

# Every Windows program stands alone: the C and C++ runtimes linked in, so that it imports only DLLs that ship
# with Windows. A release build's programs carry no symbols.
add_link_options(-static $<$<CONFIG:Release,MinSizeRel>:-s>)

# A cross build runs its test programs under wine: CMake puts the emulator in front of every target that
# add_test and gtest_discover_tests run, and the tests are listed when ctest runs them, not at build time,
# so that building needs no wine.
if(CMAKE_CROSSCOMPILING)
    set(CORVALEN_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix"
        CACHE PATH "The wine prefix in which the Windows tests run (made on first use by scripts/wine-run)")
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/wine-run;--prefix;${CORVALEN_WINE_PREFIX}")
    endif()
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# The version of the programs' version information and of the installer.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/corvalen_version.h.in
               ${CMAKE_BINARY_DIR}/generated/corvalen_version.h @ONLY)

# Every resource script names its files relative to the source tree, and finds the version there too.
string(APPEND CMAKE_RC_FLAGS " -I${PROJECT_SOURCE_DIR} -I${CMAKE_BINARY_DIR}/generated")

# Compiles a program's resource script (icon, version information, manifest, pictures) into it. The script
# names its files relative to the source tree; the build is told where the script's inputs are, so that
# changing a picture rebuilds the program.
function(corvalen_windows_resources target script)
    cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    target_sources(${target} PRIVATE ${script})
    # The files that the script's lines name at their end ("resources/corvalen.ico"), and what it includes.
    file(STRINGS ${script} lines REGEX "^[^#/].*\"[^\"]+\"[ \t]*$")
    set(inputs ${CMAKE_BINARY_DIR}/generated/corvalen_version.h ${PROJECT_SOURCE_DIR}/packaging/windows/version_info.rc)
    foreach(line IN LISTS lines)
        if(line MATCHES "\"([^\"]+)\"[ \t]*$")
            list(APPEND inputs ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1})
        endif()
    endforeach()
    set_source_files_properties(${script} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()
