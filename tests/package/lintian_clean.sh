#!/usr/bin/env bash
# usage: lintian_clean.sh PACKAGE_DIR
# What Debian's package checker says of the game's package: no error and no warning.
set -euo pipefail
deb=$(ls "$1"/cindermoor_*.deb)
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) && status=0 || status=$?
echo "lintian $(lintian --version | awk '{print $2}') on $(basename "$deb"):"
echo "${report:-(nothing to report)}"
if grep -qE '^[EW]: ' <<< "$report"; then
  exit 1
fi
exit $status
