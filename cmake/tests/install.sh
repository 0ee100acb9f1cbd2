#!/bin/sh
# Installs the build into an empty folder and starts the installed sandbox and client from elsewhere: each must find
# what it reads beside itself, with no link back into the checkout.
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
sandbox=
client=
trap 'kill $sandbox $client 2>/dev/null || true; rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
if [ -n "$(find "$prefix" -type l)" ]; then
    echo "The installation holds links:" && find "$prefix" -type l && exit 1
fi

cd /
export HOME="$prefix/home" XDG_DATA_HOME="$prefix/home/data" XDG_CACHE_HOME="$prefix/home/cache"
export XDG_RUNTIME_DIR="$prefix/home/run" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$prefix/home" && mkdir -m 700 "$XDG_RUNTIME_DIR"
"$prefix/bin/velmo" --version | grep -q "^velmo [0-9]"

"$prefix/bin/velmo-sandbox" --config "$prefix/config.json" &
sandbox=$!
tries=0
until [ -e "$prefix/config.json" ]; do
    kill -0 $sandbox 2>/dev/null && [ $((tries += 1)) -lt 300 ] || { echo "The sandbox did not start" && exit 1; }
    sleep 0.1
done

# Started, it waits for the user and spends no time. Its log must be LOG, whole and, unless told otherwise, free of
# complaints.
run_client() {
    log=$1
    complaints=${2:-}
    "$prefix/bin/velmo" --config "$prefix/config.json" 2>"$prefix/stderr" &
    client=$!
    before=-1
    rests=0
    tries=0
    while [ $rests -lt 5 ]; do
        kill -0 $client 2>/dev/null && [ $((tries += 1)) -lt 300 ] ||
            { echo "The client did not come to rest" && cat "$prefix/stderr" && exit 1; }
        sleep 0.2
        ticks=$(awk '{ print $14 + $15 }' /proc/$client/stat)
        [ "$ticks" = "$before" ] && rests=$((rests + 1)) || rests=0
        before=$ticks
    done
    kill $client && wait $client || true
    grep -q "passo: modules" "$log" || { echo "No log in $log" && cat "$prefix/stderr" && exit 1; }
    if [ -z "$complaints" ] && grep -E "^(WARNING|ERROR|FATAL ERROR): " "$log"; then
        exit 1
    fi
}
run_client "$prefix/share/velmo/velmo.log"

# Where the package cannot be written, the log goes to the user's folder, and the client says so.
rm "$prefix/share/velmo/velmo.log"
mkdir "$prefix/share/velmo/velmo.log"
run_client "$XDG_DATA_HOME/velmo/velmo.log"
grep -q "the log is $XDG_DATA_HOME/velmo/velmo.log" "$prefix/stderr"

# A package that lost a layout says so and goes on without what needs it.
rm -r "$prefix/share/velmo/velmo.log" "$prefix/share/velmo/modules/game_interface/gameinterface.qml"
run_client "$prefix/share/velmo/velmo.log" complaints
grep -q "Unable to find gameinterface.qml" "$log"
grep -q "Unable to load module 'game_interface'" "$log"
