#!/usr/bin/env bash
# Runs a fuzz target from its seed inputs, with a fresh folder for the
# inputs it finds (placed first, where libFuzzer writes them) so that the
# seeds stay as they are, and the input of a crash or a wrong result kept in
# the run's folder.
#
# Usage: run_fuzz_target.sh PROGRAM SEEDS RUN_FOLDER [libFuzzer options...]
set -euo pipefail
program=$1
seeds=$2
run=$3
shift 3
rm -rf "$run"
mkdir -p "$run/found"
status=0
"$program" -artifact_prefix="$run/" -print_final_stats=1 "$@" "$run/found" "$seeds" || status=$?
if ((status != 0)); then
    echo "FAIL: $(basename "$program") found a fault; its input is in $run/:" >&2
    ls "$run" | grep -v '^found$' >&2 || true
    echo "Once it is mended, keep the input in $seeds/ under a name that says what it found." >&2
fi
exit "$status"
