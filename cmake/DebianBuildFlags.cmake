# SPDX-License-Identifier: MIT
# Debian's hardening and reproducibility flags for every target of the build,
# as dpkg-buildflags gives them with hardening=+all: stack protector,
# fortified libc calls, read-only relocations bound at load, the source folder
# written as "." in every file name the compiler records. Added to them:
# control-flow and stack-clash protection where the compiler has them.
# The optimisation and debug levels stay the build type's.
#
# Left out under the sanitizers and the fuzzers, which bring their own
# instrumentation, and for targets other than Linux (the cross builds).
# Installed programs carry no RUNPATH: every library they need is a system one.
include(CheckCXXCompilerFlag)

set(CMAKE_SKIP_INSTALL_RPATH ON)

if(NOT ZOLVEX_HARDENING OR ZOLVEX_SANITIZE OR ZOLVEX_FUZZ OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list. Run in the
# source folder, whose path dpkg-buildflags maps to ".".
function(zolvex_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

zolvex_dpkg_buildflags(CPPFLAGS cpp_flags)
zolvex_dpkg_buildflags(CXXFLAGS cxx_flags)
zolvex_dpkg_buildflags(LDFLAGS link_flags)

# Fortified calls need the optimiser: glibc warns about them at -O0.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
foreach(flag IN LISTS cpp_flags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options("$<${optimised}:${flag}>")
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options(${cxx_flags})
add_link_options(${link_flags})

# A build folder outside the source folder is written as "build".
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE binary_inside_source)
if(NOT binary_inside_source)
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "ZOLVEX_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()
