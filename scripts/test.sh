#!/usr/bin/env bash
# Builds everything and runs every test. Then the same suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the sound tests (the only code
# with threads of its own) under ThreadSanitizer, each in a build folder of its own.
# CM_SANITIZERS=0 skips the sanitizer runs. CTest's summary of the main run is printed last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
jobs=$(nproc)
status=0

if [ "${CM_SANITIZERS:-1}" != 0 ]; then
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCM_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS="-O1 -fno-sanitize-recover=undefined" > /dev/null
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan -j "$jobs" --timeout 1500 --output-on-failure \
          -E 'package_installs_and_starts' > build-asan/ctest.log 2>&1 || status=1
  tail -n 4 build-asan/ctest.log

  echo "== ThreadSanitizer (sound) =="
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCM_SANITIZE=thread \
        -DCMAKE_CXX_FLAGS="-O1" > /dev/null
  tsan_targets=$(cd build-tsan && ninja -t targets all | grep -oE '^test_(net|util_sound)[a-z_]*:' \
                 | tr -d ':' | grep -v '_autogen' | sort -u)
  if [ -n "$tsan_targets" ]; then
    # shellcheck disable=SC2086
    cmake --build build-tsan -j "$jobs" --target $tsan_targets
    : > build-tsan/tests.log
    for t in $tsan_targets; do
      TSAN_OPTIONS=halt_on_error=1 "build-tsan/bin/$t" >> build-tsan/tests.log 2>&1 || status=1
    done
    grep -E '^\[  (PASSED|FAILED) ' build-tsan/tests.log || true
  fi
  if [ $status -ne 0 ]; then
    echo "Sanitizer runs failed; logs: build-asan/ctest.log build-tsan/tests.log"
    grep -h -A30 -E 'ERROR: (Address|Thread)Sanitizer|runtime error|WARNING: ThreadSanitizer|\*\*\*Failed|\[  FAILED' \
      build-asan/ctest.log build-tsan/tests.log 2>/dev/null | head -n 200 || true
  fi
fi

echo "== Tests =="
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 1500 || status=1
exit $status
