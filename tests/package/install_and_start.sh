#!/usr/bin/env bash
# usage: install_and_start.sh PACKAGE_DIR
# Unpacks the game's package into a scratch root, asks the installed program the
# questions it answers without a display, and starts it on a virtual screen from a
# folder that is not its own.
set -euo pipefail
deb=$(ls "$1"/cindermoor_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libsqlite3 libsndfile1 libsdl2 libpugixml qt6-image-formats-plugins; do
  grep -q "$lib" <<< "$depends" || { echo "missing dependency on $lib"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/games/cindermoor"
for f in usr/games/cindermoor usr/share/applications/cindermoor.desktop \
         usr/share/cindermoor/res/xml/dictionary.xml usr/share/cindermoor/res/xml/props.xml \
         usr/share/cindermoor/images.rcc usr/share/cindermoor/images@2x.rcc \
         usr/share/cindermoor/res/img/splash.jpg usr/share/cindermoor/res/img/title@2x.png \
         usr/share/cindermoor/sounds/boss.mp3 usr/share/icons/hicolor/256x256/apps/cindermoor.png \
         usr/share/man/man6/cindermoor.6.gz usr/share/doc/cindermoor/copyright \
         usr/share/doc/cindermoor/changelog.gz; do
  [ -e "$work/root/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$work/root/usr/bin" ] || { echo "a game installs nothing in /usr/bin"; exit 1; }
if file "$game" | grep -q "not stripped"; then
  echo "the installed program is not stripped"; exit 1
fi
echo "program: $(du -k "$game" | cut -f1) KiB"

# The debug information lies in the debug package, found by the program's build id.
ddeb=$(ls "$1"/cindermoor-dbgsym_*.ddeb)
build_id=$(readelf -n "$game" | awk '/Build ID/ {print $3}')
dpkg-deb -x "$ddeb" "$work/dbg"
debug_file="$work/dbg/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
[ -f "$debug_file" ] || { echo "no debug file for build id $build_id"; ls -R "$work/dbg"; exit 1; }
readelf -S "$debug_file" | grep -q '\.debug_info' || { echo "the debug file has no debug info"; exit 1; }

# Answered on the terminal, with no display to open a window on.
version=$(dpkg-deb -f "$deb" Version)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --version)
[ "$answer" = "cindermoor $version" ] || { echo "--version said: $answer"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --help > "$work/help" 2>&1 \
  || { echo "--help failed"; cat "$work/help"; exit 1; }
head -n1 "$work/help" | grep -q '^Usage: cindermoor ' || { echo "--help said:"; cat "$work/help"; exit 1; }
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --fullscreen \
  > "$work/refused.out" 2> "$work/refused.err" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown argument ended with $status"; cat "$work/refused.err"; exit 1; }
[ ! -s "$work/refused.out" ] || { echo "a refusal printed on standard output"; exit 1; }
[ "$(head -n1 "$work/refused.err")" = "cindermoor: unknown argument: --fullscreen" ] \
  || { echo "refused with:"; cat "$work/refused.err"; exit 1; }
cmp <(tail -n +2 "$work/refused.err") "$work/help" || { echo "the refusal does not show the usage"; exit 1; }
echo "--version, --help and a refused argument answered without a display"

mkdir -p "$work/data" "$work/elsewhere"
cd "$work/elsewhere"
export XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM
# a display number range of its own: other tests start virtual screens at the same time
xvfb-run -a -n 200 -s "-screen 0 1024x768x24 -noreset" bash -c '
  "$1" > "$2" 2>&1 &
  game=$!
  sleep 7
  import -window root "$3"
  kill -0 $game || { echo "the game is not running"; exit 1; }
  kill $game
  for _ in $(seq 20); do kill -0 $game 2>/dev/null || break; sleep 0.25; done
  kill -9 $game 2>/dev/null || true
  wait $game || true
' _ "$game" "$work/game.log" "$work/shot.png"

colours=$(convert "$work/shot.png" -format %k info:)
echo "colours on screen: $colours"
[ "$colours" -gt 200 ] || { echo "the first screen did not paint"; cat "$work/game.log"; exit 1; }
if grep -E "Couldn't find file|node not found|Screen not available" "$work/game.log"; then
  echo "the installed game misses files"; exit 1
fi
[ -f "$work/data/Cindermoor/cindermoor.db" ] || { echo "no database was created"; ls -R "$work/data"; exit 1; }
echo "installed game started and painted its first screen"
