#!/usr/bin/env bash
# usage: install_and_start.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/pkg" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/cindermoor_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libsqlite3 libsndfile1 libsdl2 libpugixml; do
  grep -q "$lib" <<< "$depends" || { echo "missing dependency on $lib"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/cindermoor usr/share/applications/cindermoor.desktop \
         usr/share/cindermoor/res/xml/dictionary.xml usr/share/cindermoor/res/xml/props.xml \
         usr/share/cindermoor/images.rcc usr/share/cindermoor/images@2x.rcc \
         usr/share/cindermoor/res/img/splash.jpg usr/share/cindermoor/res/img/title@2x.png \
         usr/share/cindermoor/sounds/boss.mp3 usr/share/icons/hicolor/256x256/apps/cindermoor.png; do
  [ -e "$work/root/$f" ] || { echo "not installed: $f"; exit 1; }
done

mkdir -p "$work/data" "$work/elsewhere"
cd "$work/elsewhere"
export XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" > "$2" 2>&1 &
  game=$!
  sleep 7
  import -window root "$3"
  kill -0 $game || { echo "the game is not running"; exit 1; }
  kill $game
  for _ in $(seq 20); do kill -0 $game 2>/dev/null || break; sleep 0.25; done
  kill -9 $game 2>/dev/null || true
  wait $game || true
' _ "$work/root/usr/bin/cindermoor" "$work/game.log" "$work/shot.png"

colours=$(convert "$work/shot.png" -format %k info:)
echo "colours on screen: $colours"
[ "$colours" -gt 200 ] || { echo "the first screen did not paint"; cat "$work/game.log"; exit 1; }
if grep -E "Couldn't find file|node not found|Screen not available" "$work/game.log"; then
  echo "the installed game misses files"; exit 1
fi
[ -f "$work/data/Cindermoor/cindermoor.db" ] || { echo "no database was created"; ls -R "$work/data"; exit 1; }
echo "installed game started and painted its first screen"
