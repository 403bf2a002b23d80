# The Debian changelog made from CHANGELOG.md (packaging/debian/debian_changelog.cmake): its dates against
# GNU date, a changelog of two releases as Debian writes one, and the CHANGELOG.md texts it refuses.
#   cmake -DGENERATOR=<debian_changelog.cmake> -DWORK_DIR=<dir> -P debian_changelog_test.cmake
include(${GENERATOR})
set(failures 0)
macro(fail message)
    message("FAIL: ${message}")
    math(EXPR failures "${failures} + 1")
endmacro()

# Leap days, centuries, the turn of a year, and dates either side of the months that Sakamoto's method
# treats as the previous year's.
foreach(date IN ITEMS 2026-12-13 2000-02-29 1900-03-01 2100-02-28 2024-01-01 2025-12-31 1970-01-01 2026-03-01)
    execute_process(COMMAND date -u -R -d "${date} 00:00:00" OUTPUT_VARIABLE expected
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    _corvalen_changelog_date(written ${date})
    if(NOT written STREQUAL expected)
        fail("${date} is written \"${written}\", date says \"${expected}\"")
    endif()
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/two-releases.md [=[
# Changes

Some words on the file itself.

## 1.1.0 (2027-03-01)

- One item.
- Another item, which goes on
  on a second line.

## 1.0.0 (2026-12-13)

- The first release.
]=])
corvalen_debian_changelog(text ${WORK_DIR}/two-releases.md 2 "A Maintainer <a@example.org>")
set(expected [=[
corvalen (1.1.0-2) unstable; urgency=medium

  * One item.
  * Another item, which goes on
    on a second line.

 -- A Maintainer <a@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

corvalen (1.0.0-2) unstable; urgency=medium

  * The first release.

 -- A Maintainer <a@example.org>  Sun, 13 Dec 2026 00:00:00 +0000
]=])
if(NOT text STREQUAL expected)
    fail("two releases give\n${text}\ninstead of\n${expected}")
endif()

# Each refused text stops CMake with a message that names what is wrong.
string(REPEAT "x" 77 long_word)
set(refused_names paragraph long-line no-release)
set(refused_paragraph "## 1.0.0 (2026-12-13)\n\nA paragraph instead of an item.\n")
set(refused_long-line "## 1.0.0 (2026-12-13)\n\n- ${long_word}\n")
set(refused_no-release "# Changes\n\nNothing released yet.\n")
set(message_paragraph "is neither an item")
set(message_long-line "longer than the 80 columns")
set(message_no-release "has no release")
foreach(name IN LISTS refused_names)
    file(WRITE ${WORK_DIR}/${name}.md "${refused_${name}}")
    file(WRITE ${WORK_DIR}/${name}.cmake "include(${GENERATOR})\n"
               "corvalen_debian_changelog(text ${WORK_DIR}/${name}.md 1 \"M <m@example.org>\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/${name}.cmake RESULT_VARIABLE status
                    ERROR_VARIABLE error)
    # CMake breaks its messages' lines wherever they grow long.
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    if(status EQUAL 0 OR NOT error MATCHES "${message_${name}}")
        fail("CHANGELOG.md with ${name}: status ${status}, message: ${error}")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} failures")
endif()
message("all cases passed")
