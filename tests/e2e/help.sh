#!/bin/bash
# The help windows in the real game on a virtual 1920x1080 screen: "Klappix - Web" in the start
# frame, the button help (H1), the web links (Home) with two of their rows and the about window
# behind Info. Every page must be a file of the site that ships in the data tree; a stand-in for
# the desktop's opener (xdg-open) notes what the game hands it. Screenshots go to the artifacts.
# Usage: help.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_setup "$@"

# The desktop's opener, replaced: it only writes down the address.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s/opened.txt"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# opened <n> <page>: the n-th address handed to the desktop is that page of the shipped site.
opened() {
    for _ in $(seq 50); do
        [ "$(wc -l < "$work/opened.txt" 2>/dev/null || echo 0)" -ge "$1" ] && break
        sleep 0.1
    done
    local url
    url=$(sed -n "$1p" "$work/opened.txt" 2>/dev/null)
    [ "$url" = "file://$work/tree/Web/$2" ] || fail "address $1 is '$url', not the site's $2"
    [ -f "$work/tree/Web/$2" ] || fail "$2 is not in the data tree"
}

# dialog <width> <height>: waits for the game's window of that size; its place in DX, DY.
dialog() {
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --class superklappix 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$w")"
            if [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]; then
                DX=$X DY=$Y DW=$w
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window of $1 x $2"
}

# gone <width> <height>: that window has closed.
gone() {
    for _ in $(seq 50); do
        xdotool getwindowgeometry "$DW" > /dev/null 2>&1 || return 0
        xdotool search --onlyvisible --class superklappix 2>/dev/null | grep -qx "$DW" || return 0
        sleep 0.1
    done
    fail "the window of $1 x $2 is still open"
}

# dclick <x> <y> in pixels relative to the dialog found last
dclick() {
    xdotool mousemove $((DX + $1)) $((DY + $2)) click 1
    sleep 0.4
}

dshot() {
    import -window root "$work/screen.png" || fail "screenshot"
    convert "$work/screen.png" -crop "${2}x${3}+${DX}+${DY}" +repage "$artifacts/$1.png" || fail "crop"
}

fresh_tree
start_game
locate
# "Klappix - Web": WebTaste at 240, 6600 (2415 x 495) in the start frame (-20, 0).
click $(lu $((-20 + 240 + 1207))) $(lu $((6600 + 247)))
opened 1 index.html

# START, then the bar back (Umschalter) over the running game.
click_start
sleep 0.5
locate
click_bar 7920

# H1: the button help, 13695 x 9375; left by its exit picture at 12840, 120.
click_bar 5040
dialog "$(lu 13695)" "$(lu 9375)"
dshot button_help "$(lu 13695)" "$(lu 9375)"
# A button picture does nothing: the window stays.
dclick $(( $(lu 120) + 25 )) $(( $(lu 2160) + 25 ))
dialog "$(lu 13695)" "$(lu 9375)"
dclick $(( $(lu 12840) + 25 )) $(( $(lu 120) + 25 ))
gone "$(lu 13695)" "$(lu 9375)"

# Home: the web links, 10290 x 8295. The red row (index 2 at y 2160), then the help row (index 3
# at y 2640): each opens its page and the window stays.
click_bar 5760
dialog "$(lu 10290)" "$(lu 8295)"
dclick "$(lu $((960 + 4207)))" "$(lu $((2160 + 187)))"
opened 2 index.html
dclick "$(lu $((960 + 4207)))" "$(lu $((2640 + 187)))"
opened 3 help-de.html
dialog "$(lu 10290)" "$(lu 8295)"
links_x=$DX links_y=$DY links_w=$DW
dshot web_links "$(lu 10290)" "$(lu 8295)"

# Info at 7800, 120: the about window Info03, 10290 x 7170, left by its exit picture at 9480.
dclick $(( $(lu 7800) + 25 )) $(( $(lu 120) + 25 ))
dialog "$(lu 10290)" "$(lu 7170)"
dshot about "$(lu 10290)" "$(lu 7170)"
dclick $(( $(lu 9480) + 25 )) $(( $(lu 120) + 25 ))
gone "$(lu 10290)" "$(lu 7170)"
DX=$links_x DY=$links_y DW=$links_w
dclick $(( $(lu 9360) + 25 )) $(( $(lu 120) + 25 ))
gone "$(lu 10290)" "$(lu 8295)"

[ "$(wc -l < "$work/opened.txt")" -eq 3 ] || fail "more pages opened than clicked"
# The game goes on: a logout's SIGTERM ends it normally.
kill -TERM "$pid"
wait_end
echo "PASS: web button, button help, web links and about window; screenshots in $artifacts"
