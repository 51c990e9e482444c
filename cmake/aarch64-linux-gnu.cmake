# Cross-builds for arm64 (aarch64) Linux on an amd64 Debian system: clang 14 targeting
# aarch64-linux-gnu with Debian's cross libraries (libc6-dev-arm64-cross,
# libstdc++-12-dev-arm64-cross, libgcc-12-dev-arm64-cross) and linker
# (binutils-aarch64-linux-gnu). Not the cross g++, whose package removes g++-multilib,
# which the i386 build needs. Everything is linked statically, so that qemu-aarch64 runs
# the programs and the tests without an arm64 system's libraries. There is no x87 there:
# the software extended arithmetic is the only one. Without the window tool (no Qt for
# arm64 here) and the benchmarks; GoogleTest is built from its sources (googletest).
#
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DVIBROCONV_GUI=OFF -DVIBROCONV_BENCH=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(VIBROCONV_GTEST_FROM_SOURCE ON CACHE BOOL "")
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
