#!/usr/bin/env bash
# Fuzzes the readers of files that come from outside with libFuzzer (clang, ASan, UBSan).
#   scripts/fuzz.sh [seconds per reader, default 600] [reader ...]
# Readers: LocationFile OutdoorFile WeatherPage ComponentFile ProjectFile ProjectCalc SettingsFile
# UserImages PageView (all by default), run side by side on the cores the script may use (`nproc`:
# its own CPU affinity, e.g. under `taskset -c 2,3`), one reader per core at a time; ProjectCalc
# opens a project and calculates its rooms; PageView writes pages as the downloader's view is given
# them and measures them as the view reads them. Each starts from its kept corpus in tests/fuzz/corpus/<reader>; what it finds is left in
# build-fuzz/found/<reader>. An input that breaks a reader belongs in the kept corpus once the
# reader is mended, so the replay tests keep it mended.
# clang keeps narrow literals in UTF-8 (it has no CP932 execution charset): the fuzzers exercise the
# readers' handling of bytes, not their Japanese texts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(LocationFile OutdoorFile WeatherPage ComponentFile ProjectFile ProjectCalc
  SettingsFile UserImages PageView)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_FUZZERS=ON -DBUILD_GUI=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cores=$(nproc)
cmake --build build-fuzz -j "$cores" --target "${readers[@]/%/_fuzzer}"

fuzz_one() {
  local r=$1
  # Absolute: a harness may change the current folder, as the programs' readers expect.
  local work=$PWD/build-fuzz/found/$r
  mkdir -p "$work/corpus" "$work/crashes"
  cp -n tests/fuzz/corpus/"$r"/* "$work/corpus/" 2>/dev/null || true
  rm -rf "$work/crashes"/*
  local extra=()
  [ -f "tests/fuzz/$r.dict" ] && extra=(-dict="$PWD/tests/fuzz/$r.dict")
  ASAN_OPTIONS=detect_leaks=0 "$PWD/build-fuzz/bin/${r}_fuzzer" "$work/corpus" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$work/crashes/" \
    -print_final_stats=1 "${extra[@]}" >"$work/log.txt" 2>&1
}

report() {
  local r=$1 result=$2
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/found/$r/log.txt" | grep -o '[0-9]*$' || echo "?")
  echo "$r: $runs executions, $result"
}

status=0
declare -A reader_of=()
finish_one() {
  local pid=""
  if wait -n -p pid; then report "${reader_of[$pid]}" "no fault"
  else report "${reader_of[$pid]}" "FAULT (see build-fuzz/found/${reader_of[$pid]})"; status=1; fi
  unset "reader_of[$pid]"
}
for r in "${readers[@]}"; do
  while [ ${#reader_of[@]} -ge "$cores" ]; do finish_one; done
  fuzz_one "$r" &
  reader_of[$!]=$r
done
while [ ${#reader_of[@]} -gt 0 ]; do finish_one; done
exit $status
