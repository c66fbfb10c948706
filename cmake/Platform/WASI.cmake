# The WebAssembly System Interface, for CMake releases that do not know it
# yet: static programs only, each a .wasm module.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
