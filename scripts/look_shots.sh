#!/bin/sh
# Screenshots of every mode in both looks, portrait and landscape, at 360 x 800 and 390 x 844,
# into docs/look/ (the desktop build under Xvfb; run scripts/setup.sh first):
#   scripts/look_shots.sh [build/app/numchain]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/app/numchain}
out=$root/docs/look
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# A player past the tutorial with a best score, so the free height shows its goal line.
save=$(printf '%s' '{"Winned":false,"Points":0,"BestPoints":1234,"Level":0,"tutorialLevel":99,"SaveExists":false,"Grid":[],"appQuitTime":0.0}' | base64 -w0)
for mode in Relaxed Classic Expert; do
    for look in light dark; do
        dark=0
        [ "$look" = dark ] && dark=1
        for size in 360x800 800x360 390x844 844x390; do
            data=$work/$mode-$look-$size
            mkdir -p "$data"
            printf '%s' "$save" > "$data/krelpp"
            printf '{"settings.mode": "%s", "settings.dark": %s}\n' "$mode" "$dark" \
                > "$data/preferences.json"
            shot=$out/$(echo "$mode" | tr 'A-Z' 'a-z')-$look-$size.png
            xvfb-run -a -s "-screen 0 1280x1024x24" \
                "$game" --screenshot "$work/shot.png" --size "$size" --data-dir "$data" \
                --after 3 --seed 7 > /dev/null
            convert "$work/shot.png" -strip +dither -colors 192 -define png:compression-level=9 "$shot"
            echo "$shot"
        done
    done
done
