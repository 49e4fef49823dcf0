# Cross-builds dtuconf for 64-bit Windows against what scripts/windows-toolchain.sh built (Qt, Qt SerialPort,
# libxlsxwriter, minizip):
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw64.cmake
# That folder comes from DTUCONF_WINDOWS_PREFIX (a CMake or an environment variable), else from the script.
# ctest runs the test programs under wine64, in a Wine folder inside the build folder.
include(${CMAKE_CURRENT_LIST_DIR}/windows-mingw64-compilers.cmake)

if(NOT DTUCONF_WINDOWS_PREFIX AND DEFINED ENV{DTUCONF_WINDOWS_PREFIX})
    set(DTUCONF_WINDOWS_PREFIX "$ENV{DTUCONF_WINDOWS_PREFIX}")
endif()
if(NOT DTUCONF_WINDOWS_PREFIX)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-toolchain.sh --print-prefix
        OUTPUT_VARIABLE DTUCONF_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE found)
    if(NOT found EQUAL 0)
        message(FATAL_ERROR "No Windows toolchain: run scripts/windows-toolchain.sh, or set DTUCONF_WINDOWS_PREFIX")
    endif()
endif()
set(DTUCONF_WINDOWS_PREFIX "${DTUCONF_WINDOWS_PREFIX}" CACHE PATH "The Windows toolchain's folder")
# The checks CMake compiles in projects of their own read this file again; they find the folder without asking
# the script each time.
set(ENV{DTUCONF_WINDOWS_PREFIX} "${DTUCONF_WINDOWS_PREFIX}")

list(APPEND CMAKE_FIND_ROOT_PATH "${DTUCONF_WINDOWS_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${DTUCONF_WINDOWS_PREFIX}")
# Qt's code generators (moc, rcc, uic, lupdate, lrelease) are the host's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config reads only the Windows libraries' files: the toolchain's, and the MinGW zlib's that minizip names.
set(ENV{PKG_CONFIG_LIBDIR} "${DTUCONF_WINDOWS_PREFIX}/lib/pkgconfig:/usr/${MINGW64_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh
    --wine-dir ${CMAKE_BINARY_DIR}/wine --dlls ${DTUCONF_WINDOWS_PREFIX}/bin --)
