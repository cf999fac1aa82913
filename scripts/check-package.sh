#!/bin/sh
# Proves a Debian package of MESTUL on a clean Debian 12 (bookworm):
#
#   sh scripts/check-package.sh build-pkg/mestul_0.1.0-1_amd64.deb    (as root)
#
# Builds (once) a minimal bookworm root with debootstrap from the Debian mirror
# this machine's apt uses, copies it to a fresh root, installs the package
# there with apt (its dependencies from the mirror), runs mestul-cli, reads
# both manual pages, starts mestul on Qt's offscreen platform and checks it
# stays up, opens every work window from Home under Xvfb, then purges the
# package and checks nothing of it remains.
#
# Needs root and the network to the mirror; installs debootstrap when missing.
# The roots live in build-pkg/ of the source tree, or in $MESTUL_CHECK_DIR
# (debian12-base/, debian12-root/, debian12-apt-cache/); the base and the
# downloaded packages are reused by later runs; apt's output goes to
# check-package.log there.  MESTUL_MIRROR overrides the mirror.
# Exit status 0 when every check passed; on a failure the fresh root is kept
# for inspection.
set -eu

deb=${1:-}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "usage: sh $0 PACKAGE.deb" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: needs root (debootstrap, chroot, mount)" >&2
  exit 2
fi
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
work=${MESTUL_CHECK_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-pkg}
mkdir -p "$work"
base=$work/debian12-base
root=$work/debian12-root
cache=$work/debian12-apt-cache

say() { printf '\n== %s\n' "$*"; }
fail() { printf 'check-package: FAILED: %s\n' "$*" >&2; exit 1; }

. "$(cd "$(dirname "$0")" && pwd)/debian-root.sh"
mirror=$(debian_mirror)

cleanup() { unmount_below "$root"; }
trap cleanup EXIT INT TERM

need_debootstrap

if [ ! -f "$base/.complete" ]; then
  say "debootstrap bookworm (minbase) from $mirror into $base"
  rm -rf --one-file-system "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror"
  write_sources "$base" "$mirror"
  write_hosts "$base"
  touch "$base/.complete"
fi

say "fresh root $root"
remove_root "$root"
cp -a "$base" "$root"
rm -f "$root/.complete"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$cache/partial" "$root/tmp/package"
cp "$deb" "$root/tmp/package/"
mount -t proc proc "$root/proc"
mount --bind /dev/pts "$root/dev/pts"
mount --bind "$cache" "$root/var/cache/apt/archives"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive /bin/sh -c "$1"
}

# apt's long output goes to a log beside the package, shown in part on a failure.
log=$work/check-package.log
: >"$log"
quiet() {
  if ! in_root "$1" >>"$log" 2>&1; then tail -n 30 "$log" >&2; fail "$2 (whole output in $log)"; fi
}

say "apt-get install ./$(basename "$deb")"
quiet 'apt-get update -q && apt-get install -y -q man-db' "apt-get update / installing man-db"
quiet "cd /tmp/package && apt-get install -y -q ./$(basename "$deb")" "installing the package"
in_root 'apt-cache policy mestul | sed -n 2p; echo "packages now in the root: $(dpkg -l | grep -c ^ii)"'
in_root 'dpkg -s mestul | grep -q "^Status: install ok installed"' || fail "dpkg does not list mestul as installed"

say "every library of the programs (and their modules) resolved"
in_root 'for f in /usr/bin/mestul /usr/bin/mestul-cli /usr/lib/mestul/*.so; do
    [ -e "$f" ] || continue; echo "$f"
    if ldd "$f" | grep "not found"; then exit 1; fi
  done' || fail "a library the package needs is not installed (Depends incomplete)"

say "mestul-cli --help"
in_root 'mestul-cli --help' | head -n 3
in_root 'mestul-cli --help >/dev/null' || fail "mestul-cli --help"

say "mestul-cli conjugate --pos 1 살다"
out=$(in_root 'mestul-cli conjugate --pos 1 살다') || fail "mestul-cli conjugate"
printf '%s\n' "$out"
printf '%s\n' "$out" | grep -q '삽니다' || fail "conjugate: no 삽니다 in the table of 살다"

say "mestul-cli exercises /usr/share/mestul/exam2.stm"
in_root 'mestul-cli exercises /usr/share/mestul/exam2.stm >/dev/null' || fail "the installed exam2.stm does not load cleanly"
in_root 'for f in exam.stm sounds/chimes.wav sounds/chord.wav sounds/tada.wav; do test -s /usr/share/mestul/$f || exit 1; done' \
  || fail "a data file is missing under /usr/share/mestul"

say "man mestul-cli, man mestul"
for page in mestul-cli mestul; do
  text=$(in_root "MANPAGER=cat MANWIDTH=80 man $page 2>&1") || fail "man $page"
  printf '%s\n' "$text" | head -n 4
  printf '%s\n' "$text" | grep -q "^NAME" || fail "man $page shows no NAME section"
done

say "mestul on the offscreen platform"
in_root 'mkdir -p -m 0700 /tmp/runtime && cd / &&
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime mestul >/tmp/mestul.log 2>&1 &
  pid=$!; sleep 5
  if kill -0 $pid 2>/dev/null; then kill $pid; wait $pid 2>/dev/null; echo "up after 5 s"; exit 0; fi
  wait $pid; echo "mestul ended early with status $?"; cat /tmp/mestul.log; exit 1' || fail "mestul did not stay up"
if [ -s "$root/tmp/mestul.log" ]; then echo "its messages:"; sed 's/^/  /' "$root/tmp/mestul.log"; fi

say "mestul under Xvfb: every work window opened from Home"
quiet 'apt-get install -y -q xvfb xauth xdotool' "apt-get install xvfb xdotool"
in_root 'mkdir -p -m 0700 /tmp/runtime && cd / && export DISPLAY=:91 XDG_RUNTIME_DIR=/tmp/runtime
  Xvfb :91 -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!; sleep 1
  mestul >/tmp/mestul-x.log 2>&1 & pid=$!; sleep 2
  shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
  keys() { w=$(xdotool search --onlyvisible --name "$1" | head -1); [ -n "$w" ] && xdotool windowfocus --sync "$w"
           shift; for k in "$@"; do xdotool key "$k"; sleep 0.8; done; }
  status=0
  shown "MESTUL" || { echo "Home not shown"; status=1; }
  keys "MESTUL" ctrl+a; shown "活用形の分析" || { echo "AnalConj not shown"; status=1; }
  keys "活用形の分析" ctrl+q; keys "MESTUL" ctrl+c; shown "用言活用表" || { echo "the table window not shown"; status=1; }
  keys "MESTUL" ctrl+e Return; shown "用言活用形練習問題" || { echo "Exam not shown"; status=1; }
  kill -0 $pid 2>/dev/null || { echo "mestul ended"; status=1; }
  [ $status = 0 ] && echo "Home, AnalConj, the table window and Exam all shown"
  kill $pid $xvfb 2>/dev/null; wait 2>/dev/null; exit $status' || fail "a window did not open under Xvfb"

say "apt-get purge -y mestul"
quiet 'apt-get purge -y -q mestul' "apt-get purge"
left=$(in_root 'dpkg -s mestul >/dev/null 2>&1 && echo "dpkg still lists mestul"
  for p in /usr/bin/mestul /usr/bin/mestul-cli /usr/lib/mestul /usr/share/mestul /usr/share/doc/mestul \
           /usr/share/applications/mestul.desktop /usr/share/icons/hicolor/scalable/apps/mestul.svg \
           /usr/share/man/man1/mestul.1.gz /usr/share/man/man1/mestul-cli.1.gz; do
    if [ -e "$p" ]; then echo "left behind: $p"; fi
  done')
[ -z "$left" ] || fail "$left"

remove_root "$root"
say "PASSED: $(basename "$deb") installs, runs and uninstalls cleanly on Debian 12"
