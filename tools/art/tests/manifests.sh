#!/bin/sh
# usage: manifests.sh VELMO-ART SOURCE-FOLDER ICON-FOLDER
set -eu
art=$1 source=$2 icons=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {
    echo "{\"$2\": {$3}}" >manifest.json
    "$art" "$1" --source "$source" --icons "$icons" --output out --stamp stamp manifest.json 2>errors
}
fail() { echo "FAILED: $1"; cat errors; exit 1; }
refused() {
    rm -f stamp
    if run "$1" "$2" "$3"; then fail "accepted $3"; fi
    grep -qF "$4" errors && [ ! -e stamp ] || fail "expected: $4"
}

mkdir out
echo real >real.png
ln -s "$work/real.png" out/kept.png
run pictures images '"kept": {"glyph": "bank"}, "deep/made": {"style": "tile", "glyph": "paw"}' || fail "a sound manifest"
[ "$(cat real.png)" = real ] && [ -L out/kept.png ] || fail "a real file was overwritten"
[ -s out/deep/made.png ] || fail "no picture"
grep -q glyphs/paw.svg stamp.d || fail "a glyph is missing from the dependencies"

run pictures images '"{species}": {"upTo": 1}, "ball": {"item": "poke ball"}' || fail "pictures of things"
[ -s "out/shiny bulbasaur.png" ] && [ ! -e out/ivysaur.png ] || fail "upTo"

refused things items '"a": {"id": 7, "glyph": "bank"}, "b": {"id": 7, "glyph": "bank"}' '"b": the id 7 already belongs to "a"'
refused things items '"a": {"id": 70000, "glyph": "bank"}' '"id" is a number from 1 to 65535'
refused things creatures '"a": {"id": 7, "body": "orb wheels"}' 'unknown feature "wheels"'
refused pictures images '"a": {"glyph": "no-such"}' 'manifest.json: "a": unknown glyph "no-such"'
refused pictures images '"a": {"glyph": "bank", "colour": "red"}' 'unknown key "colour"'
refused pictures images '"a": {"glyph": "bank", "color": "#12"}' '"#12" is not a colour'
refused pictures images '"a": {"glyph": "bank", "size": 0}' 'size'
refused pictures images '"a": {"glyph": "bank",}' 'manifest.json:1:'
