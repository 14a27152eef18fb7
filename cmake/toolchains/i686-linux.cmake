# SPDX-License-Identifier: MIT
# i686: Debian's g++-i686-linux-gnu, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZOLVEX_TRIPLET i686-linux-gnu)
set(ZOLVEX_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
