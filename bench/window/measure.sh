#!/usr/bin/env bash
# Measures the game's real window under Xvfb and Mesa's software renderer beside a bare SDL2 +
# OpenGL ES 3 window of our own (numchain_bare_window, built with the game), its floor: start-up
# to the first drawn frame, memory, and CPU and wake-ups on a settled board, on the tutorial's
# first screen, on its first level (the hand shows a chain), while a chain is dragged and while
# one is held still; the bare window still and redrawn at 60 Hz. Each run measures every figure
# once, in turn, so that the machine's load falls on all alike; each figure is the median of RUNS
# runs (default 5) of SECONDS_PER_FIGURE seconds (default 10), given beside the median of its
# ratios to the bare window redrawn at 60 Hz in the same run (start-up: the median of its
# differences from the bare window's). The game asks Mesa's software rasteriser for fewer
# threads than the driver's default (engine/platform/sdl/SdlPlatform.cpp); the bare window is
# measured at the driver's default and again at the game's count, and each figure is given
# against both. Before the memory, idle, drag and tutorial figures the
# game is left SETTLE_SECONDS seconds (default 4) to come to rest.
#
#   bench/window/measure.sh [BUILD_DIR]        # default: build
#   RUNS=3 SECONDS_PER_FIGURE=5 SETTLE_SECONDS=2 bench/window/measure.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
game="$build/app/numchain"
bare="$build/bench/window/numchain_bare_window"
runs="${RUNS:-5}"
window_seconds="${SECONDS_PER_FIGURE:-10}"
settle_seconds="${SETTLE_SECONDS:-4}"
first_frame_timeout=30
"$root/scripts/install-missing.sh" measure xdotool:xdotool import:imagemagick
for tool in Xvfb xdotool import python3; do
    command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 1; }
done
for program in "$game" "$bare"; do
    [[ -x "$program" ]] || { echo "measure.sh: no $program (build first)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, numbered by Xvfb itself so parallel runs do not collide.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
display="$(head -1 "$work/display")"
[[ "$display" =~ ^[0-9]+$ ]] || { echo "measure.sh: Xvfb gave no display number within 5 s" >&2; exit 1; }
export DISPLAY=":$display"
export LIBGL_ALWAYS_SOFTWARE=1

ticks_per_second="$(getconf CLK_TCK)"
game_threads="$(sed -n 's/.*kSoftwareRasteriserThreads = "\([0-9]*\)".*/\1/p' "$root/engine/platform/sdl/SdlPlatform.cpp")"
[[ "$game_threads" =~ ^[0-9]+$ ]] || { echo "measure.sh: the game's rasteriser threads are not in SdlPlatform.cpp" >&2; exit 1; }

# CPU ticks (user + system) of every thread of the process.
cpu_ticks() { awk '{ s = $0; sub(/.*\) /, "", s); split(s, f, " "); print f[12] + f[13] }' "/proc/$1/stat"; }
# Context switches of the threads whose status files are given: each one is a thread waking up.
switches() { cat "$@" 2>/dev/null | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# Prints "cpu_percent wakeups_per_second main_thread_wakeups_per_second" over the given seconds
# while "$2..." runs (or sleeps). The wake-ups count every thread (the rasteriser's workers too),
# then the main thread alone.
sample() {
    local pid=$1 seconds=$2
    shift 2
    local c0 w0 m0 t0 c1 w1 m1 t1
    c0=$(cpu_ticks "$pid"); w0=$(switches /proc/"$pid"/task/*/status); m0=$(switches "/proc/$pid/task/$pid/status")
    t0=$(date +%s.%N)
    if (($#)); then "$@"; else sleep "$seconds"; fi
    c1=$(cpu_ticks "$pid"); w1=$(switches /proc/"$pid"/task/*/status); m1=$(switches "/proc/$pid/task/$pid/status")
    t1=$(date +%s.%N)
    awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v m="$((m1 - m0))" -v t0="$t0" -v t1="$t1" \
        -v hz="$ticks_per_second" 'BEGIN { d = t1 - t0; printf "%.2f %.1f %.1f\n", 100 * c / hz / d, w / d, m / d }'
}

# The colour of one pixel of the window as numbers, "red green blue" (ImageMagick's depth: 255
# or 65535 for white); empty when the window could not be read this time (import fails now and
# then on a window that is still being mapped).
pixel() {
    import -silent -window "$1" -crop "1x1+$2+$3" txt:- 2>/dev/null |
        awk -F'[(),]' '/^[0-9]+,[0-9]+:/ { print $2 + 0, $3 + 0, $4 + 0 }' || true
}

# Starts "$@" and waits for its window; sets game_pid and window. False when no window came.
launch() {
    "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 400); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
        [[ -n "$window" ]] && return 0
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.01
    done
    stop_game
    return 1
}

# Starts "$@" (the game or the bare window), waits for its window and its first drawn frame.
# Sets game_pid, window and startup_ms. A start that the X server turns away is tried again.
start_window() {
    local t0 tries=0
    t0=$(date +%s%N)
    until launch "$@"; do
        tries=$((tries + 1))
        if ((tries == 3)); then
            echo "measure.sh: no window" >&2
            cat "$work/game.log" >&2
            exit 1
        fi
        t0=$(date +%s%N)
    done
    # The first frame paints the backdrop over the black that a new window shows.
    local r g b deadline=$((t0 + first_frame_timeout * 1000000000))
    for (( ; ; )); do
        read -r r g b < <(pixel "$window" 270 20) || true
        [[ -n "$b" ]] && ((r + g + b > 0)) && break
        if (($(date +%s%N) > deadline)); then
            echo "measure.sh: no frame drawn in the window within $first_frame_timeout s of the start" >&2
            exit 1
        fi
    done
    startup_ms=$((($(date +%s%N) - t0) / 1000000))
}
start_game() { start_window "$game" --seed 1 --data-dir "$1"; }

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

memory() { awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { printf "%.1f %.1f\n", r / 1024, p / 1024 }' "/proc/$1/smaps_rollup"; }

# Window pixels "x y" of a driver point (screen pixels from the bottom left of the 540 x 960
# screen that the driver lays out as this window is).
window_point() { python3 -c 'import json, sys; x, y = json.load(sys.stdin)["point"]; print(round(x), round(960 - y))'; }

# Two equal tiles side by side on the board that --seed 1 deals, as window pixels "x0 y0 x1 y1":
# found through the driver, so the figures follow the board and the layout of the build measured.
pair_points() {
    local data="$work/pair"
    rm -rf "$data" && settled_folder "$data"
    printf '%s\n' '{"cmd":"settle"}' '{"cmd":"state"}' '{"cmd":"cell_point","cell":[0,0]}' \
        '{"cmd":"cell_point","cell":[1,1]}' |
        "$game" --driver --seed 1 --data-dir "$data" 2>/dev/null |
        python3 -c '
import json, sys
state, origin, diagonal = [json.loads(line) for line in sys.stdin][1:]
if state["tutorial"]:
    sys.exit("measure.sh: the save file written for the measures leaves the game in its tutorial")
board, (ox, oy), (dx, dy) = state["board"], origin["point"], diagonal["point"]
dx, dy = dx - ox, dy - oy
pairs = [(x, y) for y in range(len(board[0])) for x in range(len(board) - 1)
         if board[x][y] == board[x + 1][y]]
if not pairs:
    sys.exit("measure.sh: the board of --seed 1 holds no two equal tiles side by side")
x, y = pairs[0]
print(round(ox + x * dx), round(960 - (oy + y * dy)), round(ox + (x + 1) * dx), round(960 - (oy + y * dy)))
'
}

# The button of the tutorial's first screen, which starts its first level.
tutorial_button() {
    local data="$work/button"
    rm -rf "$data" && mkdir -p "$data"
    printf '%s\n' '{"cmd":"advance","seconds":1}' '{"cmd":"button_point","screen":"Tutorial"}' |
        "$game" --driver --seed 1 --data-dir "$data" 2>/dev/null | tail -1 | window_point
}

# The drag runs from the first tile of the pair to the second and back, so the chain grows and
# shrinks while the line follows the pointer.
drag_for() {
    local seconds=$1 end step
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    end=$(($(date +%s%N) + seconds * 1000000000))
    while (($(date +%s%N) < end)); do
        for step in $(seq 0 18) $(seq 18 -1 0); do
            xdotool mousemove --window "$window" "$((x0 + (x1 - x0) * step / 18))" "$((y0 + (step % 6) * 3))"
            sleep 0.016
        done
    done
    xdotool mouseup 1
}

hold_for() {
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    sleep "$1"
    xdotool mouseup 1
}
hold_sample() { sample "$game_pid" "$window_seconds" hold_for "$window_seconds"; }
drag_sample() { sample "$game_pid" "$window_seconds" drag_for "$window_seconds"; }

# A save file whose player has passed every tutorial level there could be, so the game starts
# in normal play.
settled_folder() {
    mkdir -p "$1"
    printf '%s' '{"Winned":false,"Points":0,"BestPoints":0,"Level":0,"tutorialLevel":1000,"SaveExists":false,"Grid":[],"appQuitTime":0.0}' |
        base64 -w0 >"$1/krelpp"
}

read -r x0 y0 x1 y1 < <(pair_points)
[[ -n "$y1" ]] || exit 1
read -r button_x button_y < <(tutorial_button)
[[ -n "$button_y" ]] || { echo "measure.sh: the driver found no button on the tutorial's first screen" >&2; exit 1; }

declare -A figures
add() { figures[$1]+="$2 "; }
# Records a sample "cpu wake-ups main-thread-wake-ups" under the figure's name.
add_sample() {
    local name=$1 cpu wake main
    read -r cpu wake main <<<"$2"
    add "${name}_cpu" "$cpu"; add "${name}_wake" "$wake"; add "${name}_main" "$main"
}

for run in $(seq "$runs"); do
    # The floor: the bare window, still and then redrawn at 60 Hz.
    start_window "$bare" --still
    add bare_startup "$startup_ms"
    add_sample bare_still "$(sample "$game_pid" "$window_seconds")"
    stop_game
    start_window "$bare" --fps 60
    add_sample bare_redraw "$(sample "$game_pid" "$window_seconds")"
    stop_game
    start_window env LP_NUM_THREADS="$game_threads" "$bare" --fps 60
    add_sample bare_threads "$(sample "$game_pid" "$window_seconds")"
    stop_game

    # A settled board: start-up, memory, idle, then a held chain and a dragged one.
    rm -rf "$work/board" && settled_folder "$work/board"
    start_game "$work/board"
    add startup "$startup_ms"
    sleep "$settle_seconds"
    read -r rss pss < <(memory "$game_pid")
    add rss "$rss"; add pss "$pss"
    add_sample idle "$(sample "$game_pid" "$window_seconds")"
    add_sample hold "$(hold_sample)"
    sleep "$settle_seconds"
    add_sample drag "$(drag_sample)"
    stop_game

    # A new player: the tutorial's first screen with the waving figure, then its first level,
    # where the hand shows the chain to drag.
    rm -rf "$work/new" && mkdir -p "$work/new"
    start_game "$work/new"
    add tutorial_startup "$startup_ms"
    sleep "$settle_seconds"
    add_sample tutorial "$(sample "$game_pid" "$window_seconds")"
    xdotool mousemove --window "$window" "$button_x" "$button_y" click 1
    sleep "$settle_seconds"
    add_sample hand "$(sample "$game_pid" "$window_seconds")"
    stop_game
    echo "run $run of $runs done" >&2
done

median() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The values of the first list each taken with the same run's value of the second by "$3" (an
# awk expression of a and b), as a list.
pairwise() { paste -d' ' <(tr ' ' '\n' <<<"$1" | grep -v '^$') <(tr ' ' '\n' <<<"$2" | grep -v '^$') | awk "{ a = \$1; b = \$2; printf \"%.3f \", ($3) }"; }

floor="${figures[bare_redraw_cpu]}"
ratio_to() { median "$(pairwise "${figures[${1}_cpu]}" "$2" 'b > 0 ? a / b : 0')"; }
cpu_line() {
    local label=$1 name=$2
    printf '%-44s %6s %% CPU (%.2fx the bare 60 Hz window, %.2fx at %s threads), %s wake-ups/s, %s of the main thread\n' \
        "$label" "$(median "${figures[${name}_cpu]}")" "$(ratio_to "$name" "$floor")" \
        "$(ratio_to "$name" "${figures[bare_threads_cpu]}")" "$game_threads" \
        "$(median "${figures[${name}_wake]}")" "$(median "${figures[${name}_main]}")"
}
startup_line() {
    local label=$1 name=$2
    printf '%-44s %6s ms (%+.0f ms from the bare window)\n' "$label" "$(median "${figures[$name]}")" \
        "$(median "$(pairwise "${figures[$name]}" "${figures[bare_startup]}" 'a - b')")"
}

echo "medians of $runs runs, ${window_seconds} s each, 540 x 960 under Xvfb with Mesa's software renderer"
printf '%-44s %6s ms\n' "bare window: start to first drawn frame" "$(median "${figures[bare_startup]}")"
cpu_line "bare window, still" bare_still
cpu_line "bare window, redrawn at 60 Hz" bare_redraw
cpu_line "bare window, 60 Hz, $game_threads rasteriser threads" bare_threads
startup_line "start to first drawn frame (settled board)" startup
startup_line "start to first drawn frame (tutorial)" tutorial_startup
printf '%-44s %s / %s\n' "RSS / PSS on a settled board (MiB)" "$(median "${figures[rss]}")" "$(median "${figures[pss]}")"
cpu_line "settled board, idle" idle
cpu_line "tutorial's first screen (the waving figure)" tutorial
cpu_line "tutorial's first level (the hand)" hand
cpu_line "dragging a chain" drag
cpu_line "holding a chain still" hold
