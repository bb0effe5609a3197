#!/bin/bash
# panelwise-batch layout on the sample job: exit codes, files written, and
# identical placements from two single-trial runs.
set -u
batch="$1"
sample="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$batch" layout --help | grep -q "JOB.usr" || fail "help text"
"$batch" layout missing.usr 2>err.txt; [ $? -eq 2 ] || fail "missing job should exit 2"
grep -q "missing.usr" err.txt || fail "reason names the file"
"$batch" layout "$sample" --seed x 2>/dev/null; [ $? -eq 2 ] || fail "bad seed should exit 2"
"$batch" layout "$sample" --op nothere.set 2>/dev/null; [ $? -eq 2 ] || fail "missing --op file should exit 2"

"$batch" layout "$sample" --seed 3 --report report.txt --job-out after.usr --placements first.lbl \
  || fail "run should exit 0"
size=$(stat -c %s first.lbl)
[ "$size" -gt 0 ] && [ $((size % 5200)) -eq 0 ] || fail "placement file holds whole records ($size)"
[ "$(stat -c %s after.usr)" -eq 2603 ] || fail "job written after the run"
grep -q "This is the piece layout for sheet number" report.txt || fail "report holds the sheet pages"
cmp -s "$sample" after.usr && fail "the run should have taken stock off the job"

# Operation parameters: one tolerance level, one trial, target 80 %.
printf '\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\1\0\x87\0\0\0\0\x20' > Op.set
"$batch" layout "$sample" --seed 1 --placements a.lbl 2>/dev/null || fail "single-trial run a"
"$batch" layout "$sample" --seed 2 --placements b.lbl 2>/dev/null || fail "single-trial run b"
cmp -s a.lbl b.lbl || fail "single-trial runs differ"
"$batch" layout "$sample" --report - 2>/dev/null | grep -q "Summary Page" || fail "report to standard output"

# A sheet size with a height but no length is refused by the checks.
cp "$sample" bad.usr
printf '\0\0\0\0\0\0' | dd of=bad.usr bs=1 seek=180 conv=notrunc status=none
"$batch" layout bad.usr 2>err.txt; [ $? -eq 1 ] || fail "checks should refuse the job (exit 1)"
[ -s err.txt ] || fail "the checks say why"
echo "PASS"
