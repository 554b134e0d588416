# A virtual X server of the caller's own, for the scripts that need a screen.
# The server chooses a free display number itself (-displayfd) and writes it only once it
# accepts connections, so checks started side by side never share a screen, and nothing
# talks to a server that is not ready or to someone else's that held the number.
#   . tools/xvfb.bash; startXvfb 720x1280x24   # exports DISPLAY, sets XVFB_PID
# The caller kills XVFB_PID when it is done (a trap on EXIT).
# -noreset: by default an X server resets itself whenever its last client leaves (a game
# closed before the next starts, a short-lived xdotool), and a client that connects while
# it is resetting is turned away; SDL then quietly takes a driver without a screen.
startXvfb() {
  local screen=$1 out log number=
  out=$(mktemp)
  log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$out" >"$log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 300); do
    # The number counts only once its line is whole.
    if [ "$(wc -l <"$out")" -ge 1 ]; then
      number=$(head -1 "$out")
      break
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if ! [[ $number =~ ^[0-9]+$ ]]; then
    echo "Xvfb did not start or gave no display number within 30 s:" >&2
    cat "$log" >&2
    kill "$XVFB_PID" 2>/dev/null || true
    rm -f "$out" "$log"
    return 1
  fi
  rm -f "$out" "$log"
  export DISPLAY=:$number
}
