#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in a build directory of their own and runs them.
#
#   tools/fuzz.sh TARGET SECONDS   run one target for that long
#   tools/fuzz.sh --smoke          every target for FUZZ_SMOKE_SECONDS (15) each
#   tools/fuzz.sh --list           the targets
#   tools/fuzz.sh --seeds          write the seeds of the link and bootloader targets anew
#
# Targets: fuzz_link_bytes, fuzz_link_frames, fuzz_firmware_package,
# fuzz_bootloader. Each starts from its seeds in fuzz/corpus/<name without
# fuzz_>; what it finds new goes to the build directory, never into the
# committed seeds. A crash, a hang (10 s per input), a leak or a sanitizer
# report ends it with a failure and leaves the input under
# $FUZZ_BUILD_DIR/artifacts. A run as a whole is bounded too: one that has
# not ended SECONDS + FUZZ_MARGIN_SECONDS (default 120) + SECONDS/10 after
# its start (a hang at start-up, at exit or anywhere else) is stopped with
# SIGTERM, and with SIGKILL 10 s later, and fails naming the target ("TARGET:
# did not end within N s"); --smoke then stops at it. The seeds of the link
# and bootloader targets are written by fuzz/make_seeds.cpp (--seeds);
# commit them with it. FUZZ_JOBS sets the build's parallel jobs (default:
# all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=(fuzz_link_bytes fuzz_link_frames fuzz_firmware_package fuzz_bootloader)

usage() { sed -n '5,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2; }
[ $# -ge 1 ] || usage
if [ "$1" = "--list" ]; then printf '%s\n' "${targets[@]}"; exit 0; fi

for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "ERROR: $tool not found; the fuzz targets need it (tools/setup-deps.sh installs it)." >&2
    exit 1
  fi
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null

if [ "$1" = "--seeds" ]; then
  cmake --build "$build" -j"${FUZZ_JOBS:-$(nproc)}" --target make_seeds
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=0" QT_LOGGING_RULES="*.debug=false" \
    "$build/fuzz/make_seeds" "$root/fuzz/corpus"
  exit 0
fi

cmake --build "$build" -j"${FUZZ_JOBS:-$(nproc)}" --target fuzzers

run() {
  local target="$1" seconds="$2"
  local seeds="$root/fuzz/corpus/${target#fuzz_}"
  local work="$build/corpus/${target#fuzz_}"
  mkdir -p "$work" "$build/artifacts"
  # The whole run: start-up, the first pass over the seeds and the work
  # corpus, the fuzzing itself, and the exit with its teardown and leak check.
  # In the foreground, so that Ctrl-C still reaches the target; a program the
  # target started (the symbolizer) ends with it, at the end of its pipe.
  local bound=$((seconds + ${FUZZ_MARGIN_SECONDS:-120} + seconds / 10))
  echo "== $target for ${seconds}s (ends within ${bound}s)"
  local rc=0 started=$SECONDS
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
    timeout --foreground --kill-after=10 "$bound" \
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$work" "$seeds" || rc=$?
  # timeout gives 124 when the run ended on its SIGTERM, 137 when it had to be
  # killed (or when something else killed it, before the bound).
  if [ $rc -eq 124 ] || { [ $rc -eq 137 ] && [ $((SECONDS - started)) -ge "$bound" ]; }; then
    echo "FAILED: $target: did not end within ${bound} s (stopped)" >&2
    return 1
  fi
  if [ $rc -ne 0 ]; then
    echo "FAILED: $target: exit status $rc" >&2
    return 1
  fi
}

if [ "$1" = "--smoke" ]; then
  for t in "${targets[@]}"; do
    run "$t" "${FUZZ_SMOKE_SECONDS:-15}" || { echo "fuzz smoke: FAILED at $t" >&2; exit 1; }
  done
  echo "fuzz smoke: all targets ran clean"
  exit 0
fi

[ $# -eq 2 ] || usage
found=0
for t in "${targets[@]}"; do [ "$t" = "$1" ] && found=1; done
[ $found -eq 1 ] || { echo "unknown target $1 (tools/fuzz.sh --list)" >&2; exit 2; }
run "$1" "$2" || exit 1
