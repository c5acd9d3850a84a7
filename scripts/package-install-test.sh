#!/usr/bin/env bash
# Installs the package on a fresh Debian 12 system, as a lab machine would:
# a minimal bookworm chroot made with debootstrap (Debian's archive is the
# only network it needs), `apt-get install ./orbisk_*.deb` inside it, then the
# installed orbisk-render draws the feature collection and `man` shows the
# page. Slow (a few minutes, a few hundred MB), so the test command does not
# run it; run it by hand after scripts/package.sh.
#   ./scripts/package-install-test.sh orbisk_VERSION_amd64.deb [CHROOT_DIR]
set -euo pipefail
deb=$(readlink -f "$1")
root=${2:-/var/tmp/orbisk-chroot}

./scripts/setup.sh
if [ ! -x "$root/usr/bin/apt-get" ]; then
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root"
fi
cp "$deb" "$root/tmp/"
name=$(basename "$deb")
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
run() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
run apt-get update -qq
run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$name" man-db
run orbisk-render --demo features -o /tmp/x.png
run test -s /tmp/x.png
run sh -c 'MANPAGER=cat MANWIDTH=80 man orbisk-render | head -n 12'
run test -x /usr/bin/orbisk
echo "package-install-test: $name installs and draws on a fresh Debian 12"
