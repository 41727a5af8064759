# shellcheck shell=bash
# The set-up that the scripts share: packages, the build, a display and a Wine prefix of the project's own.
# It reports on standard error, so that a script's output is its own.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
programs=$build/programs

packages=(cmake ninja-build clang-format clang-tidy g++-mingw-w64-x86-64-posix mingw-w64-tools libboost-dev googletest
    wine wine64 wine64-tools libwine-dev xvfb xauth fonts-wine fonts-liberation)

export WINEPREFIX=$build/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# Wine's debugger would wait for ever after a crash, and its menu builder writes into the user's home.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
# Wine takes the encoding of file names and its ANSI code page from the locale.
export LC_ALL=C.UTF-8

display_server=

# take_checkout ARGUMENT...: the scripts of one checkout share its build, its prefix and their servers, so they run one
# at a time. The script starts again under a lock that only flock holds, lest a server that outlives it keep the lock.
# It runs there in a process group of its own, which TERM, HUP and INT to the script that was started are passed on
# to, so that they end what it started too. It is called with the script's own arguments.
take_checkout() {
    local lock=$build/checkout.lock status=0
    if [[ ${VX_CHECKOUT_TAKEN-} == "$build" ]]; then
        echo "${0#"$root/"} (process $$, since $(date +%T))" >"$lock.holder"
        end_on_signals
        return
    fi
    mkdir -p "$build"
    export VX_CHECKOUT_TAKEN=$build
    ask_for_sudo
    run_locked -n -E 75 "$lock" "$0" "$@" || status=$?
    ((status == 75)) || exit "$status"
    echo "Waiting for $(cat "$lock.holder" 2>/dev/null || echo 'another script') to end in this checkout" >&2
    status=0
    run_locked "$lock" "$0" "$@" || status=$?
    exit "$status"
}

# The script under the lock ends by a signal through its exit handlers, which end the servers that it started.
end_on_signals() {
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

locked=

# run_locked FLOCK-ARGUMENT...: flock, in a process group of its own whose leader it is.
run_locked() {
    set -m
    flock -o "$@" &
    locked=$!
    set +m
    trap 'pass_on 129' HUP
    trap 'pass_on 130' INT
    trap 'pass_on 143' TERM
    wait "$locked"
}

# pass_on STATUS: ends the script under the lock, and this one with the status. The script is sent TERM, which neither
# its build nor its background jobs ignore, as they do INT. flock is spared, so that the lock is held until the script
# has ended; one that has no script yet is only waiting for the lock. What is still there after a while is killed.
pass_on() {
    local others tenth
    trap '' HUP INT TERM
    others=$(pgrep -g "$locked" | grep -vx "$locked" || true)
    # shellcheck disable=SC2086 # one pid a word
    kill -TERM ${others:-$locked} 2>/dev/null || true
    for ((tenth = 0; tenth < 300; ++tenth)); do
        [[ $(ps -o stat= -p "$locked") == @(|Z*) ]] && break
        sleep 0.1
    done
    kill -KILL -- "-$locked" 2>/dev/null || true
    wait "$locked" 2>/dev/null || true
    exit "$1"
}

# Asks for the password of sudo before the script starts again, when packages are missing: under the lock it runs in
# a process group of its own, which would be stopped as it read from the terminal.
ask_for_sudo() {
    ((EUID != 0)) && [[ -t 0 ]] && [[ -n $(missing_packages) ]] || return 0
    sudo -v
}

# missing_packages [PACKAGE...]: those of the project's packages and of those given that are not installed.
missing_packages() {
    local package
    for package in "${packages[@]}" "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

# install_packages [PACKAGE...]: installs what is missing of the project's packages and of those given.
install_packages() {
    local missing sudo=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build_targets TARGET...
build_targets() {
    [[ -f $build/build.ninja ]] ||
        cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" --log-level=WARNING >&2
    cmake --build "$build" --target "$@" >&2
}

stop_servers() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    if [[ -n $display_server ]]; then
        kill "$display_server" 2>/dev/null || true
        wait "$display_server" || true
    fi
}

# Starts a display that nobody sees, on the first free number.
start_display() {
    local announcement=$build/display number
    rm -f "$announcement"
    mkfifo "$announcement"
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$announcement" >/dev/null 2>&1 &
    display_server=$!
    trap stop_servers EXIT
    read -r number <"$announcement" || { echo "Xvfb did not start." >&2; exit 1; }
    export DISPLAY=:$number
}

# Starts Wine in the project's prefix, made when missing, and installs the programs and the add-in in it.
start_wine() {
    trap stop_servers EXIT
    # Debian's Wine does not find its own fonts, among them that of dialogs and that of the title bar's buttons.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    # A server left by an interrupted script would still be bound to that script's display.
    wineserver -k 2>/dev/null && wineserver -w
    wineserver -p
    # Wine's own services inherit these streams; a pipe that they held open would keep its reader waiting.
    wine wineboot </dev/null >"$build/wine.log" 2>&1
    # The project's own display has no window manager, which Wine would wait two seconds for as each window closes.
    local managed=Y
    [[ -z $display_server ]] || managed=N
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f </dev/null >>"$build/wine.log" 2>&1
    wine "$programs/setup/SetUp.exe" </dev/null >&2
    wine "$programs/cad/VEXDESK.EXE" /RegServer </dev/null >&2
    wine regsvr32 /s "Z:$build/dist/VXTaskAddIn.dll" </dev/null >&2
}
