# SPDX-License-Identifier: MIT
# armhf: Debian's g++-arm-linux-gnueabihf, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armhf)
set(ZOLVEX_TRIPLET arm-linux-gnueabihf)
set(ZOLVEX_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
