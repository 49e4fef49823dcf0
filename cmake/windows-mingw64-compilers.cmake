# Debian's MinGW-w64 compilers for 64-bit Windows, with POSIX threads (std::thread and std::mutex need them).
# Qt and the C libraries of the Windows toolchain are built with this file alone; windows-mingw64.cmake adds
# what building the project needs. A change here rebuilds the toolchain, so it holds only what the compiled
# code depends on.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW64_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW64_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW64_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW64_TRIPLET}-windres)

# Libraries and headers for Windows come from the MinGW tree (and from the prefixes the caller adds);
# programs that run during the build come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW64_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
