#!/usr/bin/env bash
# usage: build_package.sh BUILD_DIR OUT_DIR
# Builds the Debian package (and its debug-symbol package) afresh into OUT_DIR for the
# package tests.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
ls -l "$out"/*.deb "$out"/*.ddeb
