# What the attacks that are written as playtest scripts share: their options, a scratch folder, and playing many games
# side by side. Each sets its usual `count` and `seeds` before it reads this file.
set -euo pipefail

attacks=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
scenes=(MainScene DressUpScene FlowerScene EggNestScene AdventureScene DiyScene DessertScene)
playtest=$attacks/../../build/playtest seed=1 jobs=1

while (($#)); do
    case $1 in
    --playtest | --count | --seed | --seeds | --jobs) declare "${1#--}=${2:?$1 needs a value}" ;;
    *)
        echo "usage: $0 [--count N] [--seed FIRST] [--seeds N] [--jobs N] [--playtest PROGRAM]" >&2
        exit 2
        ;;
    esac
    shift 2
done
playtest=$(realpath "$playtest")
scratch=$(mktemp -d)

# play FOLDER [OPTION]...: plays standard input on the saves in FOLDER/data. A game that hangs is ended.
play() {
    local folder=$1
    shift
    mkdir -p "$folder"
    tee -a "$folder/script" |
        timeout --kill-after 10 1800 "$playtest" --data "$folder/data" "$@" - >>"$folder/printed" 2>"$folder/log"
}

# start NAME FUNCTION [ARGUMENT]...: calls the function with a folder of its own, as soon as a job is free.
start() {
    local folder=$scratch/$1 function=$2
    shift 2
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    { "$function" "$folder" "$@" || echo "status $?" >"$folder/failed"; } &
}

# Names the games that failed. Their scripts, logs and saves are kept.
verdict() {
    local failed status=0
    for failed in "$scratch"/*/failed; do
        [[ -e $failed ]] || continue
        echo "${failed%/*} ended with $(<"$failed"):"
        tail -n 4 "${failed%/*}/log"
        status=1
    done >&2
    ((status)) || rm -r "$scratch"
    return $status
}

# Adds up what `print tally` has printed in all games.
print_tally() {
    cat "$scratch"/*/printed | awk '
        $1 == "scene" { scene[$2] += $3; total += $3 }
        $1 == "panel" { shown[$2] += $3; touched[$2] += $4 }
        END {
            for (name in scene) printf "scene %-30s %8d events\n", name, scene[name] | "sort -k1,1r -k2,2"
            for (name in shown) printf "panel %-30s %8d events %8d touches\n", name, shown[name], touched[name] | "sort -k1,1r -k2,2"
            close("sort -k1,1r -k2,2")
            print total + 0, "events"
        }'
}
