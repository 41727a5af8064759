#!/usr/bin/env bash
# Drives cmake/wine-start with a fake wine, whose starts follow a script of outcomes, one a line:
# "ran" prints as a test program does, "failed" fails as Wine's own start does, "ran-failed" prints and then shows
# the message that a program that it started printed, and the "starts-" ones start a program that waits.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/Checks.sh"
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

cat >"$fakes/wine" <<'FAKE'
#!/usr/bin/env bash
echo start >>"$FAKE_STARTS"
outcome=$(sed -n "$(wc -l <"$FAKE_STARTS")p" "$FAKE_OUTCOMES")
case $outcome in
# Starts a program as Wine does, neither in its process group nor among its descendants, and waits for it.
starts-and-waits) (setsid sleep 300 </dev/null >/dev/null 2>&1 & echo "$!" >"$FAKE_STARTED"); exec sleep 300 ;;
starts-and-ends) (setsid sleep 300 </dev/null >/dev/null 2>&1 & echo "$!" >"$FAKE_STARTED"); exit 0 ;;
ran) echo "[ PASSED ] 1 test."; exit 0 ;;
failed) echo "0024:err:virtual:virtual_map_user_shared_data failed to map the shared user data: c0000018" >&2; exit 1 ;;
ran-failed)
    echo "[ RUN ] Test.StartsAProgram"
    echo "0030:err:virtual:virtual_map_user_shared_data failed to map the shared user data: c0000018" >&2
    exit 1
    ;;
esac
FAKE
chmod +x "$fakes/wine"

# case OUTCOMES STATUS STARTS MESSAGES: the outcomes of the starts, the status, how many starts, the messages' counts.
check_case() {
    export FAKE_STARTS=$fakes/starts FAKE_OUTCOMES=$fakes/outcomes
    rm -f "$FAKE_STARTS"
    tr ' ' '\n' <<<"$1" >"$FAKE_OUTCOMES"
    local status=0
    PATH=$fakes:$PATH "$here/../../cmake/wine-start" Test.exe >"$fakes/out" 2>"$fakes/err" || status=$?
    expect_equal "status of $1" "$status" "$2"
    expect_equal "starts of $1" "$(wc -l <"$FAKE_STARTS")" "$3"
    expect_equal "messages of $1" "$(grep '^wine-start:' "$fakes/err" | grep -o 'start [0-9] of 3\|giving up' | tr '\n' ,)" "$4"
}

check_case "ran" 0 1 ""
check_case "ran-failed" 1 1 ""
check_case "failed ran" 0 2 "start 1 of 3,"
check_case "failed failed ran-failed" 1 3 "start 1 of 3,start 2 of 3,"
check_case "failed failed failed" 1 3 "start 1 of 3,start 2 of 3,giving up,"
# is_ended PID: whether the process ends within ten seconds.
is_ended() {
    local tenth
    for tenth in $(seq 100); do
        [[ $(ps -o stat= -p "$1") == Z* || -z $(ps -o pid= -p "$1") ]] && return
        sleep 0.1
    done
    kill "$1"
    return 1
}

# kill_tree PID: kills a process and its descendants, as ctest does at a test's time-out.
kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do kill_tree "$child"; done
    kill -KILL "$1" 2>/dev/null || true
}

# What the program started ends with it, when it ends and when it is killed with its process group and descendants.
export FAKE_STARTED=$fakes/started
for outcome in starts-and-ends starts-and-waits; do
    rm -f "$FAKE_STARTS" "$FAKE_STARTED"
    echo "$outcome" >"$FAKE_OUTCOMES"
    setsid env PATH="$fakes:$PATH" "$here/../../cmake/wine-start" Test.exe >/dev/null 2>&1 &
    group=$!
    while [[ ! -s $FAKE_STARTED ]]; do sleep 0.1; done
    if [[ $outcome == starts-and-waits ]]; then
        kill_tree "$group"
        kill -KILL -- "-$group" 2>/dev/null || true
    fi
    { wait "$group"; } 2>/dev/null || true
    is_ended "$(cat "$FAKE_STARTED")" && ended=yes || ended=no
    expect_equal "what the program started ends, $outcome" "$ended" yes
done
finish_checks
