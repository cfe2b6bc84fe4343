#!/usr/bin/env bash
# Build, test and run Quorvel on a Debian machine; installs what is missing first.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
ROOT=$PWD

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
  libqcustomplot-dev qt6-webengine-dev
  libsqlitecpp-dev libsqlite3-dev libpcre2-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick sqlite3 curl
)

usage() {
  cat <<USAGE
usage: ./quorvel.sh COMMAND [ARGS...]
  build     install missing packages, build the optimised program into build/release
  test      install missing packages, build with sanitizers into build/test, run every test
  run       install missing packages, build, start the program (ARGS go to the program)
  bench     build the benchmarks (optimised) and run them all
  format    apply .clang-format to every source file
  fuzz [S]  build the libFuzzer targets with clang into build/fuzz and run each for S seconds (60)
USAGE
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs_count() { nproc 2>/dev/null || echo 2; }

configure_and_build() { # folder, cmake options...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$ROOT/$dir" --parallel "$(jobs_count)"
}

build_release() {
  configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON -DQUORVEL_TESTS=OFF
}

build_test() {
  configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
  build)
    install_missing
    build_release
    ;;
  test)
    install_missing
    build_test
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build/test --output-on-failure --parallel "$(jobs_count)" "$@"
    ;;
  run)
    install_missing
    build_release
    exec build/release/bin/quorvel-cli --help
    ;;
  bench)
    install_missing
    build_release
    for b in build/release/bin/bench_*; do
      [ -x "$b" ] && { echo "== $(basename "$b")"; "$b" "$@"; }
    done
    ;;
  fuzz)
    install_missing
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON -DQUORVEL_TESTS=OFF \
      -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
    cmake --build build/fuzz --target fuzz_converter fuzz_device_answers --parallel "$(jobs_count)"
    mkdir -p build/fuzz/corpus/converter build/fuzz/corpus/answers
    build/fuzz/bin/fuzz_converter -max_total_time="${1:-60}" -max_len=4096 \
      build/fuzz/corpus/converter tests/fuzz/seeds
    build/fuzz/bin/fuzz_device_answers -max_total_time="${1:-60}" -max_len=65536 \
      build/fuzz/corpus/answers tests/fuzz/seeds_answers
    ;;
  format)
    find src tests tools bench -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs -r clang-format -i
    ;;
  ""|-h|--help|help)
    usage
    ;;
  *)
    usage >&2
    exit 2
    ;;
esac
