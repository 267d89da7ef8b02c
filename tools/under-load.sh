#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command beside a CPU-bound load on every core, as a busy machine runs
# the tests, and stops the load afterwards: the way to find a test that fails
# by chance before CI does.
#   [LOAD_PROCESSES=N] tools/under-load.sh COMMAND [ARGS...]
# e.g. the desktop tests twenty times in a row, stopping at the first failure:
#   tools/under-load.sh ctest --test-dir build -L long -R desktop_ \
#       --repeat until-fail:20 --output-on-failure
# LOAD_PROCESSES busy loops run (one per core by default). Exit status: the
# command's.
set -u
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

loops=''
stop() {
    for loop in $loops; do
        kill "$loop" 2>/dev/null
    done
}
trap stop EXIT
trap 'exit 130' INT TERM
count=${LOAD_PROCESSES:-$(nproc)}
while [ "$count" -gt 0 ]; do
    sh -c 'while :; do :; done' &
    loops="$loops $!"
    count=$((count - 1))
done

"$@"
status=$?
exit $status
