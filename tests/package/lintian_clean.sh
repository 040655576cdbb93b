#!/usr/bin/env bash
# usage: lintian_clean.sh PACKAGE_DIR
# What Debian's package checker says of the game's package and of its debug-symbol
# package: no error and no warning.
set -euo pipefail
status=0
for package in "$1"/cindermoor_*.deb "$1"/cindermoor-dbgsym_*.ddeb; do
  report=$(lintian --fail-on error,warning --display-info "$package" 2>&1) && found=0 || found=$?
  echo "lintian $(lintian --version | awk '{print $2}') on $(basename "$package"):"
  echo "${report:-(nothing to report)}"
  if [ "$found" -ne 0 ] || grep -qE '^[EW]: ' <<< "$report"; then
    status=1
  fi
done
exit $status
