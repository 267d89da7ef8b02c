#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs both word list fuzzers side by side for a bounded time, starting from
# the seed corpus (copied, so the committed seeds stay as they are).
#   store/fuzz/run.sh <fuzz build folder> <seconds> [extra libFuzzer flags...]
# Exits non-zero when either fuzzer finds an input that breaks a check; the
# input is left in the build folder as crash-*.
set -euo pipefail
build=$(realpath "$1")
seconds=$2
shift 2
seeds=$(dirname "$(realpath "$0")")/corpus

pids=()
for fuzzer in load_word_list_fuzzer load_word_list_fuzzer_small_buffer; do
    work="$build/run-$fuzzer"
    rm -rf "$work" && mkdir -p "$work/corpus"
    cp "$seeds"/* "$work/corpus/"
    (cd "$work" && "$build/$fuzzer" -max_total_time="$seconds" -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$build/crash-$fuzzer-" "$@" corpus \
        >"$work/log" 2>&1) &
    pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
done
for fuzzer in load_word_list_fuzzer load_word_list_fuzzer_small_buffer; do
    echo "== $fuzzer"
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb|ERROR|word list fuzzer|SUMMARY" \
        "$build/run-$fuzzer/log" || tail -20 "$build/run-$fuzzer/log"
done
exit $status
