#!/usr/bin/env bash
# Runs clang-tidy with the root's .clang-tidy over our sources in a finished build, and fails on any finding.
#   tools/tidy.sh BUILD              every source
#   tools/tidy.sh BUILD --changed    the sources changed against the merge base with main (on main itself, those of
#                                    its last commit), and for each changed header its own source, or else one that
#                                    includes it
#   tools/tidy.sh BUILD FILE...      the given sources
set -euo pipefail
build=$(realpath "$1")
shift
root=$(pwd)

# clang-tidy reads the build's own commands, less the generated sources and with each precompiled header read as
# the header itself: the binary form is tied to the compiler's exact invocation.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
python3 - "$build" "$root" "$database" <<'EOF'
import json, re, sys
build, root, out = sys.argv[1:]
commands = []
for entry in json.load(open(f"{build}/compile_commands.json")):
    path = entry["file"]
    if not path.startswith(root + "/") or path.startswith(build + "/"):
        continue
    command = re.sub(r"-include-pch (\S+)\.pch", r"-include \1", entry["command"])
    commands.append({**entry, "command": command})
json.dump(commands, open(f"{out}/compile_commands.json", "w"))
EOF

if [[ ${1-} == --changed ]]; then
    base=$(git merge-base HEAD main 2>/dev/null) || { echo "No branch main to compare with: clang-tidy skipped"; exit 0; }
    if [[ $base == "$(git rev-parse HEAD)" ]] && git rev-parse -q --verify HEAD~1 >/dev/null; then base=HEAD~1; fi
    mapfile -t changed < <({ git diff --name-only "$base" -- src server tests samples; git ls-files --others \
        --exclude-standard -- src server tests samples; } | grep -E '\.(h|cpp)$' | sort -u)
    files=()
    for file in "${changed[@]}"; do
        [[ -f $file ]] || continue
        if [[ $file == *.h && -f ${file%.h}.cpp ]]; then
            files+=("${file%.h}.cpp")
        elif [[ $file == *.h ]]; then
            # A header without a source of its own is read through the first source that includes it directly; one
            # that only other headers include waits for the whole run.
            files+=($(grep -rlF --include='*.cpp' "\"${file#*/}\"" src server tests samples | sed -n 1p || true))
        else
            files+=("$file")
        fi
    done
    ((${#files[@]})) || { echo "No changed sources for clang-tidy"; exit 0; }
    mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
    set -- "${files[@]}"
fi

# run-clang-tidy takes the files as patterns: anchor each one.
patterns=()
for file in "$@"; do patterns+=("$(realpath "$file" | sed 's/[.+]/\\&/g')\$"); done
((${#patterns[@]})) || patterns=("$root/(src|server|tests|samples)/")

status=0
run-clang-tidy-19 -quiet -p "$database" -j "$(nproc)" -clang-tidy-binary clang-tidy-19 \
    -header-filter "^$root/(src|server|tests|samples)/" "${patterns[@]}" >"$database/log" 2>&1 || status=$?
grep -v -E '^$|^(\[ *[0-9]+/[0-9]+\]\[[0-9.]+s\] )?clang-tidy-19 |^([0-9]+ warnings?( and [0-9]+ errors?)? generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Running clang-tidy)' \
    "$database/log" || true
exit "$status"
