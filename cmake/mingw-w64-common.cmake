# Shared by the mingw-w64 toolchain files: they set CMAKE_SYSTEM_PROCESSOR and FSL_MINGW_PREFIX
# first (Debian's mingw-w64, POSIX thread model).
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
