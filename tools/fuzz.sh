#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target under libFuzzer, a few at a time. Fails if any finds a crash, a
# hang, a leak, an allocation too large or a sanitizer report; the input is left in build-fuzz/fuzzing/<target>/.
#   tools/fuzz.sh [target...]     (all of them by default)
# LUMORA_FUZZ_SECONDS (300) is the time for each, LUMORA_FUZZ_JOBS (3) how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

build fuzz fuzzers
targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(ls tests/fuzz/corpus)

# An input is a hang when it takes over 25 s: a busy machine has held a whole process back for over eight.
fuzz_one() {
    local name=$1 work=build-fuzz/fuzzing/$1 inputs=(tests/fuzz/corpus/"$1")
    [[ -d tests/fuzz/found/$name ]] && inputs+=(tests/fuzz/found/"$name")
    rm -rf "$work/crashes" && mkdir -p "$work/corpus" "$work/crashes"
    if build-fuzz/bin/fuzz_"$name" -max_total_time="${LUMORA_FUZZ_SECONDS:-300}" -timeout=25 -rss_limit_mb=2048 \
        -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$work/crashes/" \
        "$work/corpus" "${inputs[@]}" >"$work/log" 2>&1; then
        echo "$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") inputs, nothing found"
    else
        echo "$name: FOUND $(ls "$work/crashes"), see $work/log"
        return 1
    fi
}
export -f fuzz_one

echo "Fuzzing ${targets[*]} for ${LUMORA_FUZZ_SECONDS:-300} s each"
printf '%s\n' "${targets[@]}" | xargs -P "${LUMORA_FUZZ_JOBS:-3}" -I{} bash -c 'fuzz_one {}'
