# Cross build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686-posix).
# The posix threads variant: the library's lock (std::recursive_mutex) and its per-thread
# state need the C++ thread support that the win32 variant of this compiler lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(TN_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TN_MINGW_PREFIX}-windres)
set(CMAKE_AR ${TN_MINGW_PREFIX}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TN_MINGW_PREFIX}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${TN_MINGW_PREFIX}-dlltool)
set(TN_MINGW_OBJDUMP ${TN_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${TN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

