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

# answers_within <test> <pid> <seconds>: waits up to the given seconds for
# the test, which asks a server for its answer, to hold while the process
# runs; returns 0 when it held, 1 when the process ended, 2 when the time ran
# out.
answers_within() {
    tries=0
    until eval "$1"; do
        kill -0 "$2" 2>/dev/null || return 1
        tries=$((tries + 1))
        [ $tries -gt $(($3 * 10)) ] && return 2
        sleep 0.1
    done
    return 0
}

# wait_for <test> <pid> <what> <log> [seconds]: waits as answers_within does,
# for 30 s by default (a loaded machine is slow to start a server); when the
# server does not answer, says so, shows its log's last lines and ends the
# script with 1.
wait_for() {
    answers_within "$1" "$2" "${5:-30}" && return 0
    if [ $? -eq 1 ]; then
        echo "$3 ended before it answered; its log's last lines:"
    else
        echo "$3 did not answer within ${5:-30} s; its log's last lines:"
    fi
    tail -n 20 "$4"
    exit 1
}
