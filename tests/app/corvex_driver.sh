# Driving Corvex's main window in a display session (display_session.sh,
# sourced first): places of its controls, dealing by clicks on the card panel,
# and comparing what it shows with the headless render of the same actions,
# drawn beforehand into $expected.

# Places in the main window's outer window: the client area starts 5 pixels in
# from the left and 24 down; caption boxes are 16 x 14, centred on y = 12.
client() { echo "$(($1 + 5)) $(($2 + 24))"; }
click_at() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}
# The card panel of the table layout: suit column 0..3 (s d c h), row 0 (two) .. 12 (ace).
card_place() {
    local rank=${1%?} suit=${1: -1} column row
    column=$(expr index sdch "$suit" - 1)
    case $rank in
        A) row=12 ;; K) row=11 ;; Q) row=10 ;; J) row=9 ;; *) row=$((rank - 2)) ;;
    esac
    client $((488 + 24 * column + 10)) $((109 + 24 * row + 11))
}
# deal_into WINDOW CARD...: clicks the cards on the window's card panel.
deal_into() {
    local window=$1 card
    shift
    for card in "$@"; do
        click_at "$window" "$(card_place "$card")"
    done
}
CALCULATE=$(client 240 212)
NEW=$(client 534 10)
UNDO=$(client 534 27)
HOME_SITE=$(client 534 44)
HELP=$(client 534 61)
minimize_box() { echo "$(($1 - 47)) 12"; }   # by the window's width
maximize_box() { echo "$(($1 - 31)) 12"; }
close_box() { echo "$(($1 - 13)) 12"; }
CAPTION="100 12"

# shows WINDOW FILE: whether the window's pixels are the picture's.
shows() {
    session_screenshot "$1" "$SESSION_DIR/shot.png" && session_same_pixels "$SESSION_DIR/shot.png" "$2"
}
# expect_screen WINDOW NAME: the window comes to show $expected/NAME.png.
expect_screen() {
    eventually shows "$1" "$expected/$2.png" ||
        session_fail "the window does not show $2: $(compare -metric AE "$SESSION_DIR/shot.png" "$expected/$2.png" null: 2>&1)"
}
