#!/usr/bin/env bash
# Build, test and run Quorvel on a Debian machine; installs what is missing first.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
ROOT=$PWD

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
  libqcustomplot-dev qt6-webengine-dev qt6-translations-l10n
  libsqlitecpp-dev libsqlite3-dev libpcre2-dev libcurl4-openssl-dev libcpp-httplib-dev libsystemd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick poppler-utils sqlite3 curl clang-format ccache python3
)
# Only `package` needs these: manual pages, dpkg-shlibdeps and the package's checks.
PACKAGE_TOOLS=(help2man dpkg-dev file lintian man-db desktop-file-utils appstream debootstrap)

usage() {
  cat <<USAGE
usage: ./quorvel.sh COMMAND [ARGS...]
  build     install missing packages, build the optimised program into build/release
  test      install missing packages, check the layers and the format, build with sanitizers
            into build/test, run every test
  run       install missing packages, build, start the stand-in controller with a demo device
            and the program on it (--no-demo: the program alone; ARGS go to the program);
            without a display it shows the main job headless and pictures the window
  screenshot [--page NAME] [--log SERIAL/LOGNAME] [--generate] [--tab table|graph]
             [--lang CODE] [OPTION...] [FILE]
            build, then picture the main window on the demo device under Xvfb, on the page
            asked for (a page button's name such as btnConf_Devices, or Devices, RepGraph, ...);
            every option of build/release/bin/quorvel-screenshot --help is passed on;
            default FILE build/demo/main_window.png
  bench     build the benchmarks (optimised) and run them all
  format    apply .clang-format to every source file
  package   install missing packages, build the optimised program with its manual pages,
            make build/package/quorvel_VERSION_ARCH.deb and check it (tools/check_package.sh)
  damage [N [SEED [MS]]]
            build with sanitizers into build/test and run N cases (200) of the damage campaign
            from SEED (1), each allowed MS milliseconds (60000): copies of a data folder with one
            database damaged, read by quorvel-cli and the window, must neither crash nor hang
            and must name a file when they refuse
  fuzz [S] [TARGET...]
            build the libFuzzer targets with clang into build/fuzz and run each (or the ones
            named: converter device_answers plans applet_address folder_names settings) for
            S seconds (60), one after the other; new inputs gather in build/fuzz/corpus/TARGET,
            failing ones in build/fuzz/crashes/TARGET (keep them in tests/fuzz/seeds/TARGET)
USAGE
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() { # extra packages...
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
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
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$ROOT/$dir" --parallel "$(jobs_count)"
}

build_release() { # cmake options...
  configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON -DQUORVEL_TESTS=OFF \
    -DQUORVEL_PACKAGE=OFF "$@"
}

build_test() {
  configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON
}

BIN=$ROOT/build/release/bin
DEMO=$ROOT/build/demo
DEMO_NAME="Demo boiler room"

# The stand-in controller on a free loopback port, stopped when this script ends.
start_demo_controller() {
  rm -rf "$DEMO"
  mkdir -p "$DEMO"
  "$BIN/quorvel-devsim" --port 0 --port-file "$DEMO/port" --speed 10 --name "$DEMO_NAME" \
    >"$DEMO/devsim.log" 2>&1 &
  DEVSIM_PID=$!
  trap 'kill "$DEVSIM_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$DEMO/port" ] && break; sleep 0.1; done
  if [ ! -s "$DEMO/port" ]; then
    echo "The stand-in controller did not start; see $DEMO/devsim.log" >&2
    exit 1
  fi
  PORT=$(cat "$DEMO/port")
}

demo_cli() { "$BIN/quorvel-cli" --data "$DEMO/data" "$@"; }

# A fresh demo data folder with the stand-in registered and downloaded once.
prepare_demo() {
  start_demo_controller
  local placeholder
  placeholder=$(demo_cli add-device 127.0.0.1 "$PORT" --name "$DEMO_NAME" | cut -f1)
  demo_cli download "$placeholder" >"$DEMO/download.txt"
  SERIAL=$(demo_cli tree | head -1 | cut -d' ' -f1)
  echo "Stand-in controller $SERIAL on 127.0.0.1:$PORT, demo data folder $DEMO/data"
}

screenshot() { # file, options of quorvel-screenshot...
  local out=$1; shift
  xvfb-run -a -s "-screen 0 1280x800x24" "$BIN/quorvel-screenshot" --data "$DEMO/data" --download \
    --out "$out" "$@"
}

# Without a display: the main job through quorvel-cli, and a picture of the window under Xvfb.
run_headless() {
  echo "No display found: the main job headless."
  echo "== tree"
  demo_cli tree
  local log
  log=$(demo_cli tree | awk '$1 == "Log" { print $3; exit }')
  echo "== reduced selection of $log (averages of 20 rows)"
  demo_cli select "$SERIAL" "$log" --omit 0 --max 20
  demo_cli select "$SERIAL" "$log" --omit 0 --max 20 --csv "$DEMO/demo.csv"
  demo_cli report "$SERIAL" "$log" --omit 0 --max 200 --pdf "$DEMO/demo_report.pdf"
  demo_cli graph "$SERIAL" "$log" --omit 0 --max 2000 \
    --image "$DEMO/demo_graph.png"
  screenshot "$DEMO/main_window.png" >/dev/null
  echo "== files"
  echo "CSV file:   $DEMO/demo.csv"
  echo "Report:     $DEMO/demo_report.pdf"
  echo "Graph:      $DEMO/demo_graph.png"
  echo "Screenshot: $DEMO/main_window.png"
}

run_program() {
  local demo=1 args=()
  for a in "$@"; do
    if [ "$a" = "--no-demo" ]; then demo=0; else args+=("$a"); fi
  done
  if [ $demo -eq 0 ]; then
    exec "$BIN/quorvel" "${args[@]}"
  fi
  prepare_demo
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$BIN/quorvel" --data "$DEMO/data" "${args[@]}"
  else
    run_headless
  fi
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
    tools/check_layers.sh
    tools/check_format.sh
    tools/check_catalogues.sh
    build_test
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build/test --output-on-failure --parallel "$(jobs_count)" "$@"
    ;;
  run)
    install_missing
    build_release
    run_program "$@"
    ;;
  screenshot)
    install_missing
    build_release
    prepare_demo
    out=$DEMO/main_window.png
    options=()
    while [ $# -gt 0 ]; do
      case "$1" in
        --generate|--download|--show-download) options+=("$1"); shift ;;
        --*) options+=("$1" "$2"); shift 2 ;;
        *) out=$1; shift ;;
      esac
    done
    screenshot "$out" "${options[@]}"
    ;;
  bench)
    install_missing
    build_release
    for b in build/release/bin/bench_*; do
      [ -x "$b" ] && { echo "== $(basename "$b")"; "$b" "$@"; }
    done
    ;;
  package)
    install_missing "${PACKAGE_TOOLS[@]}"
    build_release -DQUORVEL_PACKAGE=ON
    rm -f build/package/quorvel_*.deb
    cpack --config build/release/CPackConfig.cmake -B build/package
    tools/check_package.sh build/package/quorvel_*.deb
    ;;
  fuzz)
    install_missing clang
    seconds=${1:-60}
    [ $# -gt 0 ] && shift
    targets=("$@")
    [ ${#targets[@]} -eq 0 ] && targets=(converter device_answers plans applet_address folder_names settings)
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja "${launcher[@]}" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON -DQUORVEL_TESTS=OFF \
      -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
    cmake --build build/fuzz --target "${targets[@]/#/fuzz_}" --parallel "$(jobs_count)"
    for t in "${targets[@]}"; do
      echo "== fuzz_$t for $seconds s"
      mkdir -p "build/fuzz/corpus/$t" "build/fuzz/crashes/$t"
      # Answers and exports are long; names, plans and settings are short texts.
      case $t in
        converter) max_len=4096 ;;
        device_answers) max_len=65536 ;;
        *) max_len=1024 ;;
      esac
      build/fuzz/bin/"fuzz_$t" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -artifact_prefix="build/fuzz/crashes/$t/" "build/fuzz/corpus/$t" "tests/fuzz/seeds/$t"
    done
    ;;
  damage)
    install_missing
    build_test
    QT_QPA_PLATFORM=offscreen build/test/bin/quorvel-damage "$@"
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
