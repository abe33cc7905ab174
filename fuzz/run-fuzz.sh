#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, seeded from the built content, and prints each
# target's executions and findings. A finding is a crash, leak, time-out or memory blow-up that libFuzzer
# wrote as a reproducer under WORK/findings/<target>/; the exit status is 1 when there is any.
#   fuzz/run-fuzz.sh FUZZ-BUILD-DIR STREAMING-ASSETS [SECONDS]
set -uo pipefail
build=$1
content=$2
seconds=${3:-60}
work=$build/fuzz-run
case $seconds in ''|*[!0-9]*) echo "run-fuzz: SECONDS must be a whole number, not \"$seconds\"" >&2; exit 2;; esac

rm -rf "$work/seeds"
"$build/fuzz/fuzz_seeds" "$content" "$work/seeds" || exit 1

total_findings=0
summary=""
for bin in "$build"/fuzz/fuzz_*; do
  name=${bin##*/fuzz_}
  [ "$name" = seeds ] && continue
  corpus=$work/corpus/$name
  findings=$work/findings/$name
  log=$work/$name.log
  mkdir -p "$corpus" "$findings" "$work/seeds/$name"
  echo "run-fuzz: $name for ${seconds} s"
  # The corpus grows across runs; the seeds are read afresh each time.
  "$bin" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
         -artifact_prefix="$findings/" "$corpus" "$work/seeds/$name" > "$log" 2>&1
  status=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi  # it failed without writing a reproducer
  total_findings=$((total_findings + found))
  line=$(printf '%-12s %12s executions  %3d findings  %6d corpus files' "$name" "${execs:-?}" "$found" \
         "$(find "$corpus" -type f | wc -l)")
  summary="$summary$line"$'\n'
  [ "$found" -ne 0 ] && summary="$summary    see $log and $findings"$'\n'
done
echo
echo "run-fuzz: ${seconds} s a target"
printf '%s' "$summary"
[ "$total_findings" -eq 0 ]
