# Cross build for 32-bit Windows with Debian's mingw-w64 (POSIX thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(FSL_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${FSL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FSL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${FSL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FSL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in statically, so that the programs run on a bare Windows without the
# compiler's run-time DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
