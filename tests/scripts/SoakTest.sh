#!/usr/bin/env bash
# Drives scripts/soak in a checkout of its own, with fakes of the build, the display, Wine and ctest.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"
cat >"$top/fakes/ctest" <<'FAKE'
#!/bin/sh
# FAKE_LONG makes it run until it is ended, and then end its test as ctest does.
if [ -n "${FAKE_LONG-}" ]; then
    sleep 300 &
    trap 'kill $!; exit 143' TERM
    wait
fi
echo "1/1 Test #1: MacroBuilder.Works ....   ${FAKE_RESULT:-Passed}    0.10 sec"
[ "${FAKE_RESULT:-Passed}" = Passed ]
FAKE
chmod +x "$top/fakes/ctest"

# soak ARGUMENT...: runs it in a process group of its own, and gives its status and how many of the group's processes still run.
soak() {
    local status=0
    setsid "$top/scripts/soak" "$@" >"$top/out" 2>"$top/err" </dev/null &
    local group=$!
    wait "$group" || status=$?
    sleep 0.5
    # Ended processes whose parent has gone may wait a moment to be reaped.
    echo "$status $(ps -o stat= -g "$group" | grep -vc '^Z')"
}

expect_equal "a passing soak ends, and all that it started" "$(soak --rounds 1 -R MacroBuilder)" "0 0"
expect_match "its summary" "$(cat "$top/out")" "MacroBuilder.Works +1 runs +0 failed"
expect_equal "a failing soak ends with the tests' status" "$(FAKE_RESULT=Failed soak --rounds 1)" "1 0"
for option in --rounds --minutes --stall; do
    expect_equal "$option without its value" "$(soak "$option" | cut -d' ' -f1)" 2
    expect_match "$option without its value" "$(cat "$top/err")" "^$option needs a whole number.
usage: scripts/soak"
done

# A soak that is told to end while its tests run ends them too, not only the load beside them.
setsid env FAKE_LONG=1 "$top/scripts/soak" --rounds 1 >"$top/out" 2>"$top/err" </dev/null &
group=$!
for _ in $(seq 100); do
    pgrep -g "$group" -f fakes/ctest >/dev/null && [[ -s $top/build/checkout.lock.holder ]] && break
    sleep 0.1
done
soaker=$(sed -n 's/.*(process \([0-9]*\),.*/\1/p' "$top/build/checkout.lock.holder")
kill -TERM "$soaker"
wait "$group" || true
sleep 0.5
expect_equal "a soak that is ended leaves none of its processes" "$(ps -o stat= -g "$group" | grep -vc '^Z')" 0
kill -- -"$group" 2>/dev/null || true
finish_checks
