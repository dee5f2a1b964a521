#!/usr/bin/env bash
# Proves the README's two commands on a clean Debian 12: makes a minimal bookworm root
# with debootstrap, copies the project's sources into it and runs ./scripts/test.sh there,
# then ./scripts/play.sh headless (a screenshot under a virtual display). Slow (a package
# install and two full builds), so it is not part of CI. Needs root and debootstrap.
#   FRESH_ROOT     where the root is made (default /var/tmp/quelmgate2-fresh); wiped first
#   FRESH_MIRROR   the Debian mirror (default http://deb.debian.org/debian)
#   FRESH_CPUS     CPUs the commands in the root may use (default: all); nproc follows it
#   FUZZ_SECONDS   passed on to the fuzz run of test.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${FRESH_ROOT:-/var/tmp/quelmgate2-fresh}"
mirror="${FRESH_MIRROR:-http://deb.debian.org/debian}"
cpus="${FRESH_CPUS:-0-$(($(nproc --all) - 1))}"

say() { echo "fresh-debian-check: $*"; }

[ "$(id -u)" -eq 0 ] || { say "needs root"; exit 1; }
command -v debootstrap >/dev/null || { say "needs debootstrap (apt-get install debootstrap)"; exit 1; }

mounts=(proc sys dev dev/pts)
unmount_all() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    mountpoint -q "$root/${mounts[$i]}" && umount -l "$root/${mounts[$i]}"
  done
  return 0
}
trap unmount_all EXIT
trap 'exit 130' INT TERM

# A root left by an earlier run is removed only once nothing of the host is mounted in it.
if [ -e "$root" ]; then
  unmount_all
  if grep -q " $root/" /proc/mounts; then
    say "something is still mounted under $root; not removing it"
    exit 1
  fi
  rm -rf --one-file-system "$root"
fi

say "debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log"; say "debootstrap failed"; exit 1; }

# As a clone would have them: the tracked and new files (no build folders) in a fresh
# repository of their own, which the format check lists its files from.
say "copying the sources"
src="$root/src/quelmgate2"
mkdir -p "$src"
(cd "$here" && git ls-files -co --exclude-standard -z | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -xf - -C "$src"
git -C "$src" init -q
git -C "$src" add -A
git -C "$src" -c user.name=check -c user.email=check@localhost commit -qm "fresh Debian check"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() {
  taskset -c "$cpus" chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb ${FUZZ_SECONDS:+FUZZ_SECONDS=$FUZZ_SECONDS} "$@"
}

status=0
say "./scripts/test.sh"
if in_root bash -c 'cd /src/quelmgate2 && ./scripts/test.sh'; then
  say "test.sh passed"
else
  say "test.sh FAILED"
  status=1
fi

# play.sh starts the game: headless, it writes one screenshot and quits. xvfb-run comes
# with the packages the set-up installs, so a first play.sh call installs them alone.
say "./scripts/play.sh (headless)"
if in_root bash -c 'cd /src/quelmgate2 && ./scripts/setup-debian.sh >/dev/null &&
    xvfb-run -a ./scripts/play.sh --screenshot /tmp/fresh-shot.png --frames 30' &&
  [ -s "$root/tmp/fresh-shot.png" ]; then
  say "play.sh passed (screenshot $root/tmp/fresh-shot.png)"
else
  say "play.sh FAILED"
  status=1
fi

if [ "$status" -eq 0 ]; then say "both README commands pass"; fi
exit "$status"
