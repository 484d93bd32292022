#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer, UndefinedBehaviorSanitizer and
# libstdc++'s index checks (PENDIX_ASSERTIONS) and runs each for a minute from the hand-written
# project files. A crash, a hang or a sanitizer report fails the script. Called by ./test.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizadores="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitizadores" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPENDIX_FUZZ=ON -DPENDIX_APP=OFF -DPENDIX_TESTS=OFF -DPENDIX_BENCH=OFF -DPENDIX_ASSERTIONS=ON \
  -DPENDIX_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_lector_proyecto

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
mkdir "$trabajo/corpus"
echo "Fuzzing del lector de proyectos (60 s)..."
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/tests/fuzz/fuzz_lector_proyecto "$trabajo/corpus" tests/data examples \
  -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -artifact_prefix="$trabajo/" -print_final_stats=1 2>"$trabajo/registro" || {
    tail -n 60 "$trabajo/registro"
    echo "El fuzzer encontró un fallo." >&2
    exit 1
  }
tail -n 12 "$trabajo/registro"
