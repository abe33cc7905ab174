#!/usr/bin/env bash
# The game in a real window, under a real X server (Xvfb with the openbox window manager), driven as a player's
# desktop drives it: focus moved to another window, the window minimised and restored, hidden and shown, a tap
# on the play button, and the window closed. What is checked, from outside the game:
#   - focus moving away alone neither saves nor silences the game;
#   - minimising saves the player's data (a record file deleted beforehand is written again), silences the sound
#     and stops the frames (the game's processor time almost stops); on return the timers catch up (the login
#     screen's 12 s time-out, due while the window was minimised, has opened the main screen within a second and
#     a half of the return, after some 3.5 s of frames in all) and the sound goes on;
#   - hiding saves as minimising does;
#   - closing the window ends the game with exit status 0, saving as it quits.
# The sound goes to SDL's disk audio driver, so that silence can be read off what the game played.
# Screenshots of the window (the login, the main screen after the return, a level) go to OUT-DIR.
#
# usage: tests/window/check-window.sh GAME CONTENT-DIR OUT-DIR
set -uo pipefail

game=$1 content=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
data="$out/data"
audio="$out/audio.raw"
records="$data/UserData"
probe="$records/SettingData.json"  # a record that only a full save writes

passed=0 failed=0
check() {  # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "window: ok: $what"
    else
        failed=$((failed + 1))
        echo "window: FAILED: $what"
    fi
}

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

# A display number no other X server here uses.
display=77
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done  # the server is up
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Sizes of the sound played so far, and whether the stretch between two sizes holds only silence.
played() { stat -c %s "$audio" 2>/dev/null || echo 0; }
zeros() { tail -c +"$(($1 + 1))" "$audio" | head -c "$(($2 - $1))" | cmp -s - <(head -c "$(($2 - $1))" /dev/zero); }
silent() { [ "$2" -gt "$1" ] && zeros "$1" "$2"; }
sounding() { [ "$2" -gt "$1" ] && ! zeros "$1" "$2"; }
shoot() { import -window "$window" "$out/$1.png"; }
# Whether the pixel (X, Y) of a screenshot is green, as the main screen's play button is.
green_at() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '{ exit !($2 > $1 + 50 && $2 > $3 + 50) }'
}
not_green_at() { ! green_at "$@"; }
# The processor time the game has used, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
# Whether the rate of the first span (ticks, seconds) is below a quarter of the second's.
slower() { awk -v a="$1" -v s="$2" -v b="$3" -v t="$4" 'BEGIN { exit !(a / s < b / t / 4) }'; }
saved_again() { rm -f "$probe"; "$@"; sleep 1; [ -s "$probe" ]; }

env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$game" --data-dir "$data" --content "$content" >"$out/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(xdotool search --sync --onlyvisible --name '^Seekpix$' | head -1)
check "the game opens its window" test -n "$window"
[ -n "$window" ] || exit 1
sleep 2
shoot window-1-login

# Focus to another window: the game plays on, unsaved, with its sound.
xeyes -geometry 200x200+0+0 >/dev/null 2>&1 &
pids+=($!)
eyes=$(xdotool search --sync --class xeyes | head -1)
rm -f "$probe"
before=$(played)
xdotool windowfocus --sync "$eyes"
cpu_before=$(cpu)
sleep 2
running=$(($(cpu) - cpu_before))
check "focus is elsewhere" test "$(xdotool getwindowfocus)" != "$window"
check "losing focus does not save" test ! -e "$probe"
check "losing focus keeps the sound" sounding "$before" "$(played)"

# Minimised across the login screen's time-out.
check "minimising saves" saved_again xdotool windowminimize --sync "$window"
start=$(played)
cpu_before=$(cpu)
sleep 12
minimised=$(($(cpu) - cpu_before))
stop=$(played)
check "minimised, the game is silent" silent "$start" "$stop"
check "minimised, the game runs no frames ($minimised ticks in 12 s, against $running in 2 s of play)" \
    slower "$minimised" 12 "$running" 2
xdotool windowactivate --sync "$window"
sleep 1.5
check "back, the sound goes on" sounding "$stop" "$(played)"
shoot window-2-main-after-return
eval "$(xdotool getwindowgeometry --shell "$window")"
check "back, the timers catch up: the login's time-out has opened the main screen" \
    green_at "$out/window-2-main-after-return.png" $((WIDTH * 35 / 100)) $((HEIGHT * 776 / 1000))
check "before, the login screen showed there" not_green_at "$out/window-1-login.png" $((WIDTH * 35 / 100)) \
    $((HEIGHT * 776 / 1000))

# A tap on the play button (the middle of the window, 0.776 of its height down) opens the first level.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 776 / 1000)) click 1
sleep 5
shoot window-3-level
check "the level differs from the main screen" bash -c "! cmp -s '$out/window-2-main-after-return.png' '$out/window-3-level.png'"

check "hiding saves" saved_again xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
sleep 1

# Closing: the window manager asks the window to close, as its close button does.
rm -f "$probe"
wmctrl -ic "$window"
status=timeout
for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        status=$?
        break
    fi
    sleep 0.1
done
check "closing ends the game with status 0 (status: $status)" test "$status" = 0
check "closing saves" test -s "$probe"

rm -f "$audio"
echo "window check: screenshots in $out"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
