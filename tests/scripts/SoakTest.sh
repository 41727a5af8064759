#!/usr/bin/env bash
# Drives scripts/soak in a checkout of its own, with fakes of the build, the display, Wine and ctest.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"
cat >"$top/fakes/ctest" <<'FAKE'
#!/bin/sh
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
finish_checks
