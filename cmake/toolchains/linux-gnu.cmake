# SPDX-License-Identifier: MIT
# Shared part of the Linux cross toolchains: Debian's g++-TRIPLET, programs
# run under qemu-user with the machine's libraries from /usr/TRIPLET (linked
# dynamically: a static glibc reads no locale). Set ZOLVEX_TRIPLET and
# ZOLVEX_QEMU before including this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ZOLVEX_TRIPLET}-gcc)  # GoogleTest enables C too
set(CMAKE_CXX_COMPILER ${ZOLVEX_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZOLVEX_QEMU} -L /usr/${ZOLVEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${ZOLVEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
