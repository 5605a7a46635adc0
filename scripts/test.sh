#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build with warnings as errors (and in
# CI, when CI is set, the Debian package's check), then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The Debian package, installed into /usr and played: in CI only, on a machine there for it.
case ${CI:-} in
"" | false | 0)
  echo "Package check skipped outside CI: it installs into /usr; run bash scripts/package_check.sh" ;;
*) scripts/package_check.sh ;;
esac

scripts/build.sh build-asan -DBUILD_TESTING=ON -DVP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes a thread-local block that happens to
# start at a certain offset in its page for one laid out by glibc before 2.25 and reads the words
# before it as its bounds; the leak check's tracer then dies at exit ("Tracer caught signal 11"),
# at random, with no leak found (fixed upstream in later runtimes). print_suppressions=0: the
# tests that read a program's standard error whole see only what the program wrote.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# Fuzzing: the libFuzzer targets, built with clang and the sanitizers in a tree of their own, run
# for a minute each from their seed corpora; a crash, a hang or a leak fails. Each test prints
# the executions it ran.
cmake -S . -B build-fuzz -DVP_WERROR=ON -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=clang++ -DVP_FUZZ_SECONDS=60 >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
ctest --test-dir build-fuzz -L fuzz -V
