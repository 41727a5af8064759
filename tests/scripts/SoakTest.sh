#!/usr/bin/env bash
# Drives scripts/soak in a checkout of its own, with fakes of the build, the display, Wine and ctest.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"
# soak ARGUMENT...: its status, and how many of the processes that it started still run.
soak() {
    echo "$(status_of soak "$@") $(left_behind)"
}

expect_equal "a passing soak ends, and all that it started" "$(soak --rounds 1 -R MacroBuilder)" "0 0"
expect_match "its summary" "$(cat "$top/out")" "MacroBuilder.Works +1 runs +0 failed"
expect_equal "a failing soak ends with the tests' status" "$(FAKE_RESULT=Failed soak --rounds 1)" "1 0"
for option in --rounds --minutes --stall; do
    expect_equal "$option without its value" "$(soak "$option" | cut -d' ' -f1)" 2
    expect_match "$option without its value" "$(cat "$top/err")" "^$option needs a whole number.
usage: scripts/soak"
done

expect_equal "-R without its value" "$(soak --rounds 1 -R | cut -d' ' -f1)" 2
expect_match "-R without its value" "$(cat "$top/err")" "^-R needs a pattern of test names.
usage: scripts/soak"
finish_checks
