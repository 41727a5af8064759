#!/usr/bin/env bash
# Drives scripts/run in a checkout of its own, with fakes of the build, the display and Wine.
set -euo pipefail
source "$(dirname "$0")/Fakes.sh"
export FAKE_HOST_ARGUMENTS=$top/host-arguments
mkdir -p "$top/A" "$top/B"
cp "$top/standin/sample-vault/"* "$top/A"
cp "$top/standin/sample-vault/"* "$top/B"

# run_in NAME ARGUMENT...: a run whose output, errors and status go to $top/NAME.*
run_in() {
    local name=$1 status=0
    shift
    "$top/scripts/run" "$@" >"$top/$name.out" 2>"$top/$name.err" || status=$?
    echo "$status" >"$top/$name.status"
}

# Two runs at once in one checkout: one waits for the other, and both end with their status.
run_in first --vault "$top/A" &
sleep 0.3
run_in second --vault "$top/B" &
wait
for name in first second; do
    expect_equal "$name exits" "$(cat "$top/$name.status")" 0
    expect_equal "$name ends" "$(tail -n1 "$top/$name.out")" "status 7"
done
# Which of them comes first is the machine's choice.
expect_match "one waits" "$(cat "$top/first.err" "$top/second.err")" \
    "Waiting for scripts/run \(process [0-9]+, since [0-9:]+\) to end in this checkout"

# A host that ends without its status fails the run.
status=0
FAKE_HOST_END=quiet "$top/scripts/run" --vault "$top/A" >"$top/quiet.out" 2>"$top/quiet.err" || status=$?
expect_equal "quiet host exits" "$status" 1
expect_match "quiet host" "$(cat "$top/quiet.err")" "The host ended without telling how the task ended"

# A host that dies while its CAD application holds its output open: the run ends the application, and says that the
# host told no status.
status=0
FAKE_HOST_END=dies timeout 10 "$top/scripts/run" --vault "$top/A" >"$top/dies.out" 2>"$top/dies.err" || status=$?
expect_equal "dying host exits" "$status" 1
expect_match "dying host" "$(cat "$top/dies.err")" "The host ended without telling how the task ended"

# Names: a kind in another case, a kind misspelt, a file whose local copy is gone.
rm -f "$FAKE_HOST_ARGUMENTS"
run_in kind Print --vault "$top/A" Bracket.vxtprt
expect_match "Print is print" "$(cat "$FAKE_HOST_ARGUMENTS")" "Host.exe print Z:$top/A --select Bracket.vxtprt$"
run_in misspelt convertt --vault "$top/A"
expect_equal "misspelt kind exits" "$(cat "$top/misspelt.status")" 2
expect_match "misspelt kind" "$(cat "$top/misspelt.err")" \
    "^convertt is neither a kind of task \(convert print script\) nor a file or folder of the vault"
echo 'file 4 1 "Gone.vxtprt" 1' >"$top/A/.vault-state"
run_in gone --vault "$top/A" Gone.vxtprt Other.vxtprt
expect_match "missing local copy" "$(cat "$top/gone.err")" "^The local copy of Gone.vxtprt is missing"
run_in other --vault "$top/A" Other.vxtprt
expect_match "not in the vault" "$(cat "$top/other.err")" "^The vault does not hold Other.vxtprt"
# Only a path that the state holds is missing: not the same name in another folder, nor a name that it would match as a
# pattern.
printf '%s\n' 'folder 1 "" "write"' 'folder 5 "Sub" "write"' 'file 6 5 "D%c3%a9ep.vxtprt" "write" 1' \
    'file 4 1 "Gone.vxtprt" "write" 1' >"$top/A/.vault-state"
run_in deep --vault "$top/A" sub/déep.vxtprt
expect_match "missing below the root" "$(cat "$top/deep.err")" "^The local copy of sub/déep.vxtprt is missing"
# A folder that the state holds is missing too, in any case.
for path in Sub sub/; do
    run_in folder --vault "$top/A" "$path"
    expect_match "missing folder $path" "$(cat "$top/folder.err")" "^The local copy of $path is missing"
done
for path in Sub/Gone.vxtprt G..e.vxtprt Dép.vxtprt; do
    run_in elsewhere --vault "$top/A" "$path"
    expect_match "$path not in the vault" "$(cat "$top/elsewhere.err")" "^The vault does not hold $path"
done
finish_checks
