# Wine, its prefixes and private desktops. To be sourced after common.sh.
#
# A desktop is a folder with a prefix, and the X server, window manager and Wine server that belong to it.
# Sourcing the file `env` in that folder directs $WINE32 and $WINE64 to it.

lib=$root/scripts/lib
SCREEN=1024x768

# What is slow to make is shared by all checkouts, under a name that changes with whatever it is made from.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zrvui/wine-$(
    { dpkg-query -W wine64 || true; cat "$lib"/{wine.sh,prefix.reg,wine32/*}; } 2>/dev/null | md5sum | cut -c1-12)

export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# Sets WINE32, WINE64 and WINESERVER. Where the kernel refuses 32-bit programs, they run under QEMU.
choose_runtime() {
    local bin=/usr/lib/wine
    if ! "$bin/wine" --version &>/dev/null; then
        bin=$cache/runtime/lib/wine
        [[ -x $bin/wine ]] || "$lib/wine32/make-runtime" "$cache/runtime"
    fi
    export WINE32=$bin/wine WINE64=$bin/wine64 WINESERVER=$bin/wineserver
}

make_template() (
    echo "Making a Wine prefix in $cache"
    rm -rf "$cache/template"
    export WINEPREFIX=$cache/template TMPDIR=$cache
    unset DISPLAY
    # Tahoma and Marlett above all: a Wine outside its installed place does not find its own fonts.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"
    {
        "$WINE64" wineboot --init
        "$WINE64" regedit /S "$lib/prefix.reg"
        "$WINESERVER" --wait
    } &>"$cache/template.log" || fail "Wine could not make its prefix: see $cache/template.log"
    # Wine links Documents and its kind to the real home folder, where tests have no business.
    find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
    echo disable >"$WINEPREFIX/.update-timestamp"
    touch "$cache/ready"
)

prepare_wine() {
    mkdir -p "$cache"
    {
        flock 9
        choose_runtime
        [[ -f $cache/ready ]] || make_template 9>&-
    } 9>"$cache/lock"
}

# clone_prefix FOLDER: a prefix of its own, but for the bulky system folders, which are linked.
clone_prefix() {
    local template=$cache/template entry
    mkdir -p "$1/drive_c/windows/temp" "$1/dosdevices"
    cp "$template"/{*.reg,.update-timestamp} "$1"
    cp -a "$template/dosdevices"/{c:,z:} "$1/dosdevices"
    cp -a "$template/drive_c"/{users,ProgramData} "$1/drive_c"
    cp "$template/drive_c/windows"/*.ini "$1/drive_c/windows"
    for entry in "$template/drive_c/windows"/*; do
        [[ -e $1/drive_c/windows/${entry##*/} ]] || ln -s "$entry" "$1/drive_c/windows"
    done
}

# wait_until COMMAND...: fails if the command has not succeeded within a minute.
wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Wine then draws, stacks, moves and activates the windows by Windows' rules, and without waiting for X.
use_virtual_desktop() {
    cat >>"$WINEPREFIX/user.reg" <<REG

[Software\\\\Wine\\\\Explorer]
"Desktop"="Default"

[Software\\\\Wine\\\\Explorer\\\\Desktops]
"Default"="$SCREEN"
REG
}

# start_desktop FOLDER
start_desktop() (
    local desktop=$1
    export WINEPREFIX=$desktop/prefix TMPDIR=$desktop
    clone_prefix "$WINEPREFIX"
    use_virtual_desktop
    # The servers outlive this function, and must not hold the caller's pipes open.
    exec 3>&2 </dev/null &>"$desktop/log"
    give_up() { cat "$desktop/log" >&3 && fail "$@" 2>&3; }

    Xvfb -displayfd 4 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 3>&- 4>"$desktop/display" &
    echo $! >>"$desktop/pids"
    wait_until test -s "$desktop/display" || give_up "the X server did not start"
    export DISPLAY=:$(<"$desktop/display")

    openbox --config-file "$lib/openbox.xml" --sm-disable --startup "touch '$desktop/managed'" 3>&- &
    echo $! >>"$desktop/pids"
    wait_until test -f "$desktop/managed" || give_up "the window manager did not start"

    declare -p DISPLAY TMPDIR WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINE32 WINE64 WINESERVER |
        sed 's/^declare -x/export/' >"$desktop/env"

    # Wine opens its desktop for the first window, here that of rundll32, and closes it when the last
    # program ends. A command prompt that waits for input for ever keeps it open.
    mkfifo "$desktop/silence"
    "$WINE64" cmd.exe /k "start /wait rundll32 & echo opened" 3>&- <>"$desktop/silence" &
    wait_until grep -q ^opened "$desktop/log" || give_up "Wine did not start"
)

# stop_desktop FOLDER: ends whatever start_desktop got as far as starting, and removes the folder.
stop_desktop() (
    if [[ -f $1/env ]]; then
        source "$1/env"
        "$WINESERVER" --kill || true
    fi
    [[ ! -f $1/pids ]] || xargs kill <"$1/pids" 2>/dev/null || true
    rm -rf "$1"
)

# Starts COUNT desktops, which end with the script, in the folder $ZRVUI_POOL.
start_desktops() {
    local starting=() number job
    mkdir -p "$root/build"
    ZRVUI_POOL=$(mktemp -d "$root/build/desktops.XXXXXX")
    export ZRVUI_POOL
    trap stop_desktops EXIT
    for number in $(seq "$1"); do
        start_desktop "$ZRVUI_POOL/$number" &
        starting+=($!)
    done
    for job in "${starting[@]}"; do wait "$job"; done
}

stop_desktops() {
    local desktop
    for desktop in "$ZRVUI_POOL"/*/; do stop_desktop "${desktop%/}" & done
    wait
    rm -rf "$ZRVUI_POOL"
}
