#!/bin/sh
# Runs every libFuzzer target of a build made with
#   CC=clang CXX=clang++ cmake -S . -B BUILD -DPANELWISE_FUZZ=ON && cmake --build BUILD
# for SECONDS each, side by side. The growing corpora and anything found are
# kept under WORK (default: fuzz-work beside BUILD): WORK/<target>/corpus,
# WORK/<target>/crash-*, timeout-*, leak-*, and the log WORK/<target>/log.
# The seeds in tests/fuzz/corpus/<target> are read, never written.
# Exit status 1 when any target found something.
#
# usage: tests/fuzz/run_fuzzers.sh BUILD [SECONDS] [WORK] [TARGET...]
set -u
build=$(cd "${1:?usage: run_fuzzers.sh BUILD [SECONDS] [WORK] [TARGET...]}" && pwd)
seconds=${2:-10}
work=${3:-$build/../fuzz-work}
shift $(( $# < 3 ? $# : 3 ))
seeds=$(cd "$(dirname "$0")/corpus" && pwd)
targets=${*:-"job_file_fuzz settings_fuzz placement_file_fuzz screen_image_fuzz keys_fuzz key_decoder_fuzz cut_list_fuzz"}
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The longest a single input may take, in seconds. A job file's run is bounded
# by the engine's visit budget; see the README's safety section.
time_bound() {
  case $1 in
    job_file_fuzz) echo 60 ;;
    settings_fuzz) echo 20 ;;
    *) echo 5 ;;
  esac
}

pids=""
for target in $targets; do
  exe="$build/tests/fuzz/$target"
  [ -x "$exe" ] || { echo "no $exe" >&2; exit 2; }
  mkdir -p "$work/$target/corpus"
  seed_dir="$seeds/$target"
  [ -d "$seed_dir" ] || seed_dir=""
  # The targets change folder; every path given to libFuzzer is absolute.
  "$exe" -max_total_time="$seconds" -timeout="$(time_bound "$target")" -rss_limit_mb=4096 \
    -artifact_prefix="$work/$target/" -print_final_stats=1 \
    "$work/$target/corpus" $seed_dir >"$work/$target/log" 2>&1 &
  pids="$pids $!:$target"
done

status=0
for entry in $pids; do
  pid=${entry%%:*}
  target=${entry#*:}
  if wait "$pid"; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target/log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "$target: FOUND SOMETHING, see $work/$target/log" >&2
    status=1
  fi
done
exit $status
