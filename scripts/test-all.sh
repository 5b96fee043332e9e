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

echo "== Debian package"
(cd build-test-plain && cpack >/dev/null)
dpkg-deb --contents build-test-plain/roadtester_*_amd64.deb | grep -q ' ./usr/bin/roadtester -> ../lib/roadtester/roadtester$'
dpkg-deb --contents build-test-plain/roadtester_*_amd64.deb | grep -q ' ./usr/lib/roadtester/resources/empty.jpg$'
echo "Debian package built and holds the program, its link and its bank"
