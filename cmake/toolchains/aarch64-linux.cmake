# SPDX-License-Identifier: MIT
# aarch64: Debian's g++-aarch64-linux-gnu, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZOLVEX_TRIPLET aarch64-linux-gnu)
# Pointer authentication (Debian's -mbranch-protection) by qemu's own cheap
# algorithm: emulating the architected one makes every call slow.
set(ZOLVEX_QEMU qemu-aarch64 -cpu max,pauth-impdef=on)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
