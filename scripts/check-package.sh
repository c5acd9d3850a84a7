#!/usr/bin/env bash
# Checks a built package: the files a user needs are in it, and its
# dependencies name the Qt libraries and the fonts the programs load.
#   ./scripts/check-package.sh orbisk_VERSION_amd64.deb
set -euo pipefail
deb=$1
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/orbisk
  ./usr/bin/orbisk-render
  ./usr/share/applications/orbisk.desktop
  ./usr/share/icons/hicolor/scalable/apps/orbisk.svg
  ./usr/share/doc/orbisk/orbisk-help.html
  ./usr/share/man/man1/orbisk.1.gz
  ./usr/share/man/man1/orbisk-render.1.gz
)
status=0
for f in "${expected[@]}"; do
  if ! grep -qxF "$f" <<< "$files"; then
    echo "check-package: $deb lacks $f" >&2
    status=1
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation2; do
  if ! grep -qE "(^|, )$p( |,|$)" <<< "$depends"; then
    echo "check-package: $deb does not depend on $p (Depends: $depends)" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-package: $(basename "$deb") holds every file; Depends: $depends"
exit "$status"
