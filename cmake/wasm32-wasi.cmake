# Cross-builds the program as a WebAssembly module, river_crossing.wasm, for
# WASI with Debian's clang 14, lld-14, llvm-14, wasi-libc, the C++ headers of
# libc++-14-dev-wasm32 and the builtins of libclang-rt-14-dev-wasm32:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake \
#     -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
# Its tests run from a native build given -DRIVER_CROSSING_WASI_PROGRAM.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Platform/WASI.cmake beside this file, for a CMake that has none.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

# The tools are looked for first, so that a machine without them stops
# here with words that say what to install: a configure that failed later,
# at the compiler, would have cached that compiler's flags empty, and a
# second one, after the install, would keep them and build the module
# without optimisation.
find_program(RIVER_CROSSING_WASI_CXX clang++-14)
find_program(RIVER_CROSSING_WASI_AR llvm-ar-14)
if(NOT RIVER_CROSSING_WASI_CXX OR NOT RIVER_CROSSING_WASI_AR)
  message(FATAL_ERROR "The WebAssembly build needs clang-14 and clang++-14 "
    "(Debian's clang), llvm-ar-14 (llvm-14), lld-14, wasi-libc, "
    "libc++-14-dev-wasm32 and libclang-rt-14-dev-wasm32; install them and "
    "run the same command again.")
endif()

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# LLVM's own archiver (llvm-14), since the linker wants an index of the
# archive that binutils' ar cannot make for WebAssembly objects.
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_STRIP llvm-strip-14)

# wasi-libc's folders, which Debian's clang searches by itself; CMake looks
# for libraries and packages of the target there alone.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program needs no C++ runtime, and links none, so that a use of one
# fails here rather than growing the module.  Its tables for the largest
# group, with names and reasons, need about 2 MiB of stack, far more than
# the linker's 64 KiB, so it gets twice that; the stack stands first,
# below the data, so that one that overflowed would trap instead of writing
# over the data.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-nostdlib++ -Wl,-z,stack-size=4194304 -Wl,--stack-first")
# A release's module carries no names, which only a debugger needs.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-Wl,--strip-all")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Wl,--strip-all")

# Runs a module under Node's WASI wherever CMake runs a cross-built program.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wasi_run.mjs)
