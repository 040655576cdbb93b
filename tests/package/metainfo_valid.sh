#!/usr/bin/env bash
# usage: metainfo_valid.sh PACKAGE_DIR
# The software-centre data the package installs: valid for appstreamcli (no error, no
# warning), naming the launcher the package installs, with every screenshot it names
# in the package, shot at the game's size.
set -euo pipefail
deb=$(ls "$1"/cindermoor_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
metainfo=$(ls "$work"/root/usr/share/metainfo/*.metainfo.xml)
echo "metainfo: ${metainfo#"$work/root"}"

report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) && status=0 || status=$?
echo "$report"
[ $status -eq 0 ] || exit 1
if grep -qE '^[EW]: ' <<< "$report"; then
  exit 1
fi

desktop=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$work/root/usr/share/applications/$desktop" ] || { echo "no launcher $desktop in the package"; exit 1; }
for lang in fr nl; do
  for tag in summary caption p; do
    grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || { echo "no $tag in $lang"; exit 1; }
  done
done
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" \
  || { echo "no release $version with its date"; exit 1; }

shots=$(sed -n 's:.*<image[^>]*>\(.*\)</image>.*:\1:p' "$metainfo")
[ -n "$shots" ] || { echo "no screenshots"; exit 1; }
for url in $shots; do
  file="$work/root/usr/share/cindermoor/screenshots/$(basename "$url")"
  [ -f "$file" ] || { echo "not in the package: $(basename "$url")"; exit 1; }
  size=$(identify -format '%wx%h' "$file")
  [ "$size" = 1024x768 ] || { echo "$(basename "$url") is $size"; exit 1; }
  colours=$(convert "$file" -format %k info:)
  [ "$colours" -gt 1000 ] || { echo "$(basename "$url") shows next to nothing ($colours colours)"; exit 1; }
  echo "screenshot $(basename "$url"): $size, $colours colours"
done
