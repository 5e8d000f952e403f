# Cross-builds the Qt-free core for 64-bit Windows with Debian's MinGW-w64 (posix threads, for
# std::thread and friends) and runs what it builds under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#       -DQUORVEL_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quorvel_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quorvel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quorvel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quorvel_mingw}-windres)

# Libraries and headers come from the MinGW tree only, never from the Linux system; programs
# (the build's own tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${quorvel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Executables carry the compiler's run-time libraries inside them, so Wine needs no DLL from
# the MinGW tree on its path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest and test discovery start each Windows executable through Wine, in the build's own
# prefix (tools/wine-run.sh).
get_filename_component(quorvel_source_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${quorvel_source_root}/tools/wine-run.sh
    ${CMAKE_BINARY_DIR}/wine-prefix)
