# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it archives them: strips every ELF
# file as dh_strip does, the symbols and also the compiler's .comment and
# .note sections, which only name the toolchain.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_ZOLVEX_STRIP} --remove-section=.comment --remove-section=.note ${file}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
