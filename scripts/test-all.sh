#!/usr/bin/env bash
# Builds the project twice, plainly and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export LC_ALL=C.UTF-8
# Sanitizer findings end the run; leaks inside system libraries are not ours.
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== format"
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror

for variant in plain sanitize; do
    dir=build-test-$variant
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    if [[ $variant == sanitize ]]; then
        flags+=(-DROADTESTER_SANITIZE=ON -DROADTESTER_BUILD_BENCH=OFF)
    fi
    echo "== $variant build"
    cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
    cmake --build "$dir" -j "$jobs"
    echo "== $variant tests"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done

echo "== clang-tidy"
git ls-files -z 'src/*.cpp' 'tools/*.cpp' |
    xargs -0 clang-tidy -p build-test-plain --quiet --warnings-as-errors='*' 2>/dev/null

echo "== Debian package"
(cd build-test-plain && cpack >/dev/null)
contents=$(dpkg-deb --contents build-test-plain/roadtester_*_amd64.deb)
grep -q ' ./usr/bin/roadtester -> ../lib/roadtester/roadtester$' <<<"$contents"
grep -q ' ./usr/lib/roadtester/resources/empty.jpg$' <<<"$contents"
echo "Debian package built and holds the program, its link and its bank"

echo "== fuzzing (libFuzzer, clang; about a minute a target)"
cmake -S . -B build-fuzz -G Ninja -DROADTESTER_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs"
for target in text_file picture; do
    corpus=build-fuzz/corpus-$target
    rm -rf "$corpus" && mkdir -p "$corpus"
    cp tests/fuzz/corpus/${target/text_file/text}/* "$corpus"/
    # Leaks count as findings; Qt's process-wide caches are not leaks.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
        LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp \
        "build-fuzz/bin/${target}_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=20 \
        -max_len=65536 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$target-" "$corpus" 2>&1 |
        grep -v -E '^"|# Uses:|recommended dictionary' | tail -n 14
    echo "$target: fuzzing ended without a finding"
done
