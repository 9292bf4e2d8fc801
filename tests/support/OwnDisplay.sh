#!/bin/sh
# Runs a test that clicks and types through the X server on a display of its own (1280 x 1024, or
# the size OWN_DISPLAY_SCREEN names, such as 1024x768x24), so that no other test's window takes its
# clicks or its keyboard focus. The server picks a free display
# number itself (tests run in parallel). Without Xvfb, or only listing the tests, the program runs
# as it is.
case "$*" in *--gtest_list_tests*) exec "$@" ;; esac
command -v Xvfb >/dev/null 2>&1 || exec "$@"
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${OWN_DISPLAY_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
tries=0
while [ ! -s "$number" ] && [ $tries -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
DISPLAY=":$(head -n 1 "$number")" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -f "$number"
exit $status
