#!/usr/bin/env bash
# Drives scripts/bench's arguments in a checkout of its own, with fakes of the build, the display and Wine: neither the
# help nor a refusal starts a measurement.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"

expect_equal "--help" "$(status_of bench --help)" 0
expect_match "the help" "$(cat "$top/out")" "^usage: scripts/bench \[--help\]
.*It takes about [0-9]+ minutes.*
  overhead .*
  scaling .*
  memory .*
  handles .*\(at most 1.1\)$"
expect_equal "the help measures nothing" "$(cat "$top/err")" ""
for arguments in "--frobnicate" "overhead" "--help --rounds"; do
    read -ra words <<<"$arguments"
    expect_equal "$arguments" "$(status_of bench "${words[@]}")" 2
    expect_match "$arguments" "$(cat "$top/err")" "^There is no argument -?-?[a-z]+\.
usage: scripts/bench \[--help\]$"
done
expect_equal "nothing was started" "$(ls "$top/build")" "build.ninja"
finish_checks
