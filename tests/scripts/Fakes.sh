# shellcheck shell=bash
# A checkout of the scripts alone, in a folder of its own, with fakes of the programs that they start: a build that
# has nothing to do, a display, a Wine whose server ends every process of its prefix, as Wine's does, and a ctest. The
# host program prints a run in steps and notes its end in $WINEPREFIX/host.ended; FAKE_HOST_END says how it ends: "done"
# (the default), "quiet", which ends it with 0 and without a status, as a host that Wine ended can, or "dies", which
# ends it with 3 and without a status while the CAD application that it started holds its output open. The ctest
# prints one test's result, FAKE_RESULT (Passed); with FAKE_LONG it runs until it is ended.

# make_checkout FOLDER: the checkout, and $FOLDER/fakes for the path.
make_checkout() {
    local folder=$1 fakes=$1/fakes
    mkdir -p "$folder/scripts" "$fakes" "$folder/build"
    cp "$here/../../scripts/"* "$folder/scripts/"
    touch "$folder/build/build.ninja"
    mkdir -p "$folder/standin/sample-vault"
    echo part >"$folder/standin/sample-vault/Bracket.vxtprt"

    printf '#!/bin/sh\nexit 0\n' >"$fakes/cmake"
    printf '#!/bin/sh\necho 2\n' >"$fakes/nproc"
    # Says that every package is there.
    printf '#!/bin/sh\necho "install ok installed"\n' >"$fakes/dpkg-query"
    cat >"$fakes/Xvfb" <<'FAKE'
#!/usr/bin/env bash
echo 99 >&3
exec 3>&-
exec sleep 300
FAKE
    cat >"$fakes/wineserver" <<'FAKE'
#!/usr/bin/env bash
# -p starts the server, -k ends it and every process of the prefix, -w waits for it to end.
mkdir -p "$WINEPREFIX"
server=$WINEPREFIX/server.pid
case $1 in
-p) sleep 300 </dev/null >/dev/null 2>&1 & echo $! >"$server" ;;
-k)
    [[ -f $server ]] || exit 1
    kill $(cat "$server" "$WINEPREFIX"/process.* 2>/dev/null) 2>/dev/null
    rm -f "$server" "$WINEPREFIX"/process.*
    ;;
-w) while [[ -f $server ]] && kill -0 "$(cat "$server")" 2>/dev/null; do sleep 0.1; done ;;
esac
exit 0
FAKE
    cat >"$fakes/wine" <<'FAKE'
#!/usr/bin/env bash
[[ $1 == */Host.exe ]] || exit 0
echo $$ >"$WINEPREFIX/process.$$"
echo "$*" >>"$FAKE_HOST_ARGUMENTS"
# Wine's own processes end quietly when the server goes.
trap 'exit 0' TERM
for step in 1 2 3; do
    echo "[$step/4] Step"
    sleep 0.3 & wait $!
done
case ${FAKE_HOST_END-done} in
quiet) exit 0 ;;
dies)
    # Started by Wine, the application is neither in the host's process group nor among its descendants.
    setsid sleep 30 &
    echo $! >"$WINEPREFIX/process.$!"
    exit 3
    ;;
esac
printf '\nstatus 7\n'
touch "$WINEPREFIX/host.ended"
FAKE
    cat >"$fakes/ctest" <<'FAKE'
#!/bin/sh
if [ -n "${FAKE_LONG-}" ]; then
    sleep 300 &
    trap 'kill $!; exit 143' TERM
    wait
fi
echo "1/1 Test #1: MacroBuilder.Works ....   ${FAKE_RESULT:-Passed}    0.10 sec"
[ "${FAKE_RESULT:-Passed}" = Passed ]
FAKE
    chmod +x "$fakes"/*
}

# status_of SCRIPT ARGUMENT...: the status of scripts/SCRIPT, whose output and errors go to $top/out and $top/err.
status_of() {
    local script=$1 status=0
    shift
    "$top/scripts/$script" "$@" >"$top/out" 2>"$top/err" </dev/null || status=$?
    echo "$status"
}

# left_behind: how many processes that a script of the checkout started still run; they all carry its build folder in
# their environment. Ended ones whose parent has gone may wait a moment to be reaped.
left_behind() {
    sleep 0.5
    grep -lsxz "VX_CHECKOUT_TAKEN=$top/build" /proc/[0-9]*/environ | wc -l
}

# Sourced by a test, it makes the checkout in $top, removed at the end, and puts the fakes first on the path.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/Checks.sh"
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
make_checkout "$top"
export PATH=$top/fakes:$PATH
