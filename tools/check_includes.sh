#!/usr/bin/env bash
# Includes run one way: down the engine's folders, and from a module only to the public headers of the modules that its
# descriptor needs.
cd "$(dirname "$0")/.." || exit
status=0

# only FOLDER PATTERN: every quoted include outside its tests that has a folder names a header that the pattern matches.
only() {
    if grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=tests '^#include "[^"]*/' "$1" |
        grep -vE "#include \"($2)\""; then
        status=1
    fi
}

# listed KEY DESCRIPTOR: the names in the descriptor's list KEY, one a line.
listed() {
    tr -d ' \n"' <"$2" | grep -oE "$1:\[[^]]*\]" | sed -E "s/$1:\[(.*)\]/\1/" | tr , '\n' | grep .
}

# public MODULE: the headers that other modules may include: the one of its main class, the class that VELMO_MODULE
# names, beside the file that names it, and those that its descriptor lists as public.
public() {
    local main
    main=$(grep -rlE --include='*.cpp' --exclude-dir=tests '^VELMO_MODULE\(' "modules/$1" | head -1)
    [[ $main ]] && echo "$1/$(basename "${main%.cpp}").h"
    listed public "modules/$1/module.json" | sed "s|^|$1/|"
}

below=
for layer in core net world audio render ui client; do
    below+="${below:+|}engine/$layer"
    only "engine/$layer" "($below)/[^\"]*"
done

for descriptor in modules/*/module.json; do
    folder=${descriptor%/*}
    allowed="(engine|gamelib|${folder##*/})/[^\"]*"
    for needed in $(listed needs "$descriptor"); do
        for header in $(public "$needed"); do
            allowed+="|${header//./\\.}"
        done
    done
    only "$folder" "$allowed"
done

((status == 0)) ||
    echo "The includes above run against the layers, or to a header that is not public in a module that module.json needs." >&2
exit $status
