# SPDX-License-Identifier: MIT
# wasm32: Debian's emscripten (em++), run under nodejs. em++ needs
# NODE_PATH=/usr/share/nodejs to find its acorn module; node needs
# --no-experimental-fetch, or the loader fetches the .wasm file as a URL.
# Exceptions are WebAssembly's own (emscripten turns them off by default).
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
