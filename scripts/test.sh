#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build with warnings as errors,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The Debian package: built, installed on this machine (again at every run, so the package just
# built is the one tried), then the installed program played from another folder under Xvfb.
rm -f build/valpernoise_*.deb
(cd build && cpack >/dev/null)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall ./build/valpernoise_*.deb </dev/null
tests/e2e/installed_package.sh build/valpernoise_*.deb build/e2e-screens/installed

scripts/build.sh build-asan -DVP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# Fuzzing: the libFuzzer targets, built with clang and the sanitizers in a tree of their own, run
# for a minute each from their seed corpora; a crash, a hang or a leak fails. Each test prints
# the executions it ran.
cmake -S . -B build-fuzz -DVP_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DVP_FUZZ_SECONDS=60 >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
ctest --test-dir build-fuzz -L fuzz -V
