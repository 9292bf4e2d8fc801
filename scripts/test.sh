#!/usr/bin/env bash
# Builds everything and runs every test twice: the normal build, then the same programs, windows
# included, under AddressSanitizer and UndefinedBehaviorSanitizer. Between them the build without
# windows is made and tested. Windows run under Xvfb when
# there is no display. The slowest start-to-finish runs of whole programs, the tests that time
# the page view on hostile pages (the sanitizers slow parsing and layout several times) and the
# batch of thousands of rooms painted while it runs, run only in the
# normal build (SLOW_UNDER_SANITIZERS); every other test runs in both. The page view's crafted pages
# still meet the sanitizers through its fuzz corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Leaks are not checked: the toolkit (GTK, fontconfig) keeps its caches until the process ends.
# Faults of memory use and undefined behaviour end the test that meets them.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every run below has a display (Xvfb when there is none): a window test that cannot open it fails
# rather than skipping itself.
export WINDOW_TESTS_NEED_DISPLAY=1
SLOW_UNDER_SANITIZERS='^(ProgramEndToEnd\.|MainProgram\.|MainWindow\.(APageBeyondTheViewsBounds|HostilePagesComeAtOnce)|BatchReport\.ABatchRunningPaintsOnlyPublishedFigures)'

# A test that hangs fails after ten minutes instead of holding the whole run. Each run has a home
# folder of its own: the programs the tests start neither read nor change the user's settings, data
# folder, documents or desktop entries, and the second run does not see what the first left.
homes=()
trap 'rm -rf "${homes[@]}"' EXIT
run_tests() {
  local home
  home=$(mktemp -d)
  homes+=("$home")
  # A test that fails is run once more before it counts as failed: a fault fails both runs, while
  # a window test that met a moment of the window system's timing under a full machine passes the
  # second; both show in the log, so a test that needed the second run is seen and looked into.
  set -- env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" ctest --timeout 600 --repeat until-pass:2 "$@"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
run_tests --test-dir build --output-on-failure -j "$jobs"

# The engine and the libraries without windows (as the fuzzers take them): a source among them
# that starts to need the toolkit fails to build here, and their tests run without a display.
cmake -S . -B build-nogui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-nogui -j "$jobs"
run_tests --test-dir build-nogui --output-on-failure -j "$jobs"

# Line tables (-g1) are all a sanitizer report needs, and they take a third less compile time.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
  -DENABLE_SANITIZERS=ON -DBUILD_GUI=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
run_tests --test-dir build-asan --output-on-failure -j "$jobs" -E "$SLOW_UNDER_SANITIZERS"
