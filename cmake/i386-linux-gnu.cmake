# Builds for i386 (32-bit x86) on an amd64 Debian system: the system's GCC with -m32 and the
# i386 C and C++ libraries of gcc-multilib and g++-multilib. The window tool needs Qt for
# i386, which does not install beside Qt for amd64, so configure with -DVIBROCONV_GUI=OFF
# and -DVIBROCONV_BENCH=OFF; GoogleTest is built from its sources (package googletest).
#
#   cmake -S . -B build-i386 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/i386-linux-gnu.cmake \
#         -DVIBROCONV_GUI=OFF -DVIBROCONV_BENCH=OFF
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(VIBROCONV_GTEST_FROM_SOURCE ON CACHE BOOL "")
# The tests are listed when CTest runs them, not when they are built: a machine whose kernel
# runs no i386 programs can still build everything.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
