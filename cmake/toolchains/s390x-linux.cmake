# SPDX-License-Identifier: MIT
# s390x (big-endian): Debian's g++-s390x-linux-gnu, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ZOLVEX_TRIPLET s390x-linux-gnu)
set(ZOLVEX_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
