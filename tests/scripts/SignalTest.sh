#!/usr/bin/env bash
# Sends TERM, HUP and INT to scripts/run, scripts/test and scripts/soak while they work, in a checkout of their own with
# fakes: each ends with the signal's status, and nothing that it started runs on.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"
export FAKE_HOST_ARGUMENTS=$top/host-arguments FAKE_LONG=1
prefix=$top/build/prefix

# is_working SCRIPT: whether the script has come as far as the program that does its work.
is_working() {
    case $1 in
    run) compgen -G "$prefix/process.*" >/dev/null ;;
    *) pgrep -f "$top/fakes/ctest" >/dev/null ;;
    esac
}

for script in run test soak; do
    for signal in TERM HUP INT; do
        # A job of its own, which takes INT as a command started from a terminal does.
        set -m
        "$top/scripts/$script" >"$top/out" 2>"$top/err" </dev/null &
        started=$!
        set +m
        for _ in $(seq 100); do
            ! is_working "$script" || break
            sleep 0.1
        done
        kill -s "$signal" "$started"
        status=0
        wait "$started" || status=$?
        expect_equal "$script ends by $signal" "$status" $((128 + $(kill -l "$signal")))
        expect_equal "$script leaves nothing running after $signal" "$(left_behind)" 0
    done
done
# The host would have ended within a second had it gone on.
sleep 1
expect_equal "no run that was ended goes on to its end" "$(ls "$prefix"/host.ended 2>/dev/null)" ""

# A script that waits for the lock ends at once, and the one that holds it goes on.
"$top/scripts/run" >"$top/holder.out" 2>&1 </dev/null &
holder=$!
for _ in $(seq 100); do
    ! is_working run || break
    sleep 0.1
done
set -m
"$top/scripts/test" >"$top/out" 2>"$top/err" </dev/null &
waiting=$!
set +m
for _ in $(seq 100); do
    ! grep -q '^Waiting for' "$top/err" || break
    sleep 0.1
done
kill -s TERM "$waiting"
status=0
wait "$waiting" || status=$?
expect_equal "a waiting script ends by TERM" "$status" 143
wait "$holder"
expect_equal "the script that holds the lock goes on" "$(tail -n1 "$top/holder.out")" "status 7"
finish_checks
