#!/usr/bin/env bash
# Includes run one way: down the engine's folders, and from a module only to what its descriptor needs.
cd "$(dirname "$0")/.." || exit
status=0

# only FOLDER PATTERN: every quoted include outside its tests that has a folder begins with the pattern.
only() {
    if grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=tests '^#include "[^"]*/' "$1" |
        grep -vE "#include \"($2)/"; then
        status=1
    fi
}

below=
for layer in core net world audio render ui client; do
    below+="${below:+|}engine/$layer"
    only "engine/$layer" "$below"
done

for descriptor in modules/*/module.json; do
    folder=${descriptor%/*}
    needs=$(tr -d ' \n"' <"$descriptor" | sed -E 's/.*needs:\[([^]]*)\].*/\1/' | tr , '|')
    only "$folder" "engine|gamelib|${folder##*/}${needs:+|$needs}"
done

((status == 0)) || echo "The includes above run against the layers, or to a module that module.json does not name." >&2
exit $status
