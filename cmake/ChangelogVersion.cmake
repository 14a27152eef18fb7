# SPDX-License-Identifier: MIT
# The version, release and date of the newest entry of the Debian changelog,
# the one place they are written:
#   ZOLVEX_PACKAGE_VERSION  the upstream version in Debian's spelling, "1.0~a"
#                           (the tilde sorts it before the final 1.0)
#   ZOLVEX_PACKAGE_RELEASE  the Debian release, "1"
#   ZOLVEX_PROGRAM_VERSION  the version as the program writes it, "1.0a"
#   ZOLVEX_RELEASE_DATE     the entry's date, YYYY-MM-DD in UTC
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
foreach(field Version Timestamp)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${changelog} -S ${field}
    OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT changelog_Version MATCHES "^(.+)-([^-]+)$")
  message(FATAL_ERROR "The changelog's version ${changelog_Version} has no Debian release")
endif()
set(ZOLVEX_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(ZOLVEX_PACKAGE_RELEASE ${CMAKE_MATCH_2})
string(REPLACE "~" "" ZOLVEX_PROGRAM_VERSION ${ZOLVEX_PACKAGE_VERSION})
execute_process(COMMAND date -u -d @${changelog_Timestamp} +%Y-%m-%d
  OUTPUT_VARIABLE ZOLVEX_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
