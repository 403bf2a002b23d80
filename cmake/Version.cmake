# What every release states about itself, written once: the version (project() in CMakeLists.txt), the
# release's date, and the copyright line with the licence. The Debian package, its changelog and manual
# pages, the AppStream metadata, `corvalen-calc --version` and the Windows programs' version information
# and installer take them from here. Checked at configure time against the files that state them as well:
#
#   CHANGELOG.md   its newest section must be "## <version> (<date>)" for the project's version
#   LICENSE        must hold the copyright line
#
# Sets CORVALEN_RELEASE_DATE (YYYY-MM-DD), CORVALEN_COPYRIGHT and CORVALEN_LICENSE (the SPDX identifier).

set(CORVALEN_COPYRIGHT "Copyright (c) 2026 The Corvalen developers")
set(CORVALEN_LICENSE MIT)

set(corvalen_changelog "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
set(corvalen_license_file "${PROJECT_SOURCE_DIR}/LICENSE")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${corvalen_changelog}" "${corvalen_license_file}")

file(STRINGS "${corvalen_changelog}" corvalen_newest_release REGEX "^## " LIMIT_COUNT 1)
if(NOT corvalen_newest_release MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    message(FATAL_ERROR "The first section of ${corvalen_changelog} is \"${corvalen_newest_release}\", not "
                        "\"## <version> (<YYYY-MM-DD>)\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest release in ${corvalen_changelog} is ${CMAKE_MATCH_1}, the project is "
                        "${PROJECT_VERSION}: add a section for ${PROJECT_VERSION} at the top.")
endif()
set(CORVALEN_RELEASE_DATE "${CMAKE_MATCH_2}")

file(STRINGS "${corvalen_license_file}" corvalen_license_lines)
if(NOT CORVALEN_COPYRIGHT IN_LIST corvalen_license_lines)
    message(FATAL_ERROR "${corvalen_license_file} does not hold the line \"${CORVALEN_COPYRIGHT}\"")
endif()
