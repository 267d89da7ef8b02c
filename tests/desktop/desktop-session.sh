# SPDX-License-Identifier: MIT
# What the desktop test runners share, sourced by them (POSIX sh).

# require_tools TOOL...: ends the script with 77 (skipped) when a tool is not
# on PATH, unless CI is set: a CI run must not skip these tests.
require_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed"
            [ -n "${CI:-}" ] && exit 1
            exit 77
        fi
    done
}

# wait_for <test> <pid> <what> <log> [seconds]: waits up to the given seconds
# (10 by default) for the test to hold while the process runs; otherwise
# says what did not start, shows its log and ends the script with 1.
wait_for() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        if [ $tries -gt $((${5:-10} * 10)) ] || ! kill -0 "$2" 2>/dev/null; then
            echo "$3 did not start"; cat "$4"; exit 1
        fi
        sleep 0.1
    done
}
