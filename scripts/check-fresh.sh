#!/bin/sh
# Proves the README's Quick start on a newcomer's machine: a minimal Debian 12
# (bookworm) root with only git and make added, as root:
#
#   sh scripts/check-fresh.sh
#
# Steps, each timed:
#   1. debootstrap --variant=minbase bookworm from the mirror this machine's apt uses
#   2. apt-get install git make
#   3. git clone of this checkout's last commit (HEAD, not the uncommitted changes)
#   4. make test   (installs the build packages, the layout check, the three
#                   builds and their test passes: strict warnings, ASan+UBSan, TSan)
#   5. make run    under an Xvfb inside the root, until the window Home is shown
#   6. make package (installs the packaging tools, builds the .deb)
#   7. make test-web (installs emscripten and Chromium, builds the page, its
#                     tests in headless Chromium)
# and prints the table of the times at the end.
#
# Needs root and the network to the mirror; installs debootstrap and xdotool
# on this machine when missing (xdotool looks for Home from outside the root,
# so the root holds only what the README's commands install).  Works in
# out/fresh/ of the source tree or in $MESTUL_FRESH_DIR: root/ (removed after a
# pass, kept after a failure), logs/ (each step's whole output), and the
# downloaded packages (debootstrap-cache/, apt-cache/), reused by later runs.
# MESTUL_MIRROR overrides the mirror; JOBS (default 8) is passed to make;
# MESTUL_FRESH_KEEP_GOING=1 runs `make -k test`, so every test pass runs even
# when an earlier one has a failure, and goes on to the later steps.
set -eu

src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/scripts/debian-root.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "check-fresh: needs root (debootstrap, chroot, mount); run it as root" >&2
  exit 2
fi
work=${MESTUL_FRESH_DIR:-$src/out/fresh}
root=$work/root
logs=$work/logs
jobs=${JOBS:-8}
keep_going=${MESTUL_FRESH_KEEP_GOING:-0}
mkdir -p "$work" "$logs" "$work/debootstrap-cache" "$work/apt-cache/partial"
work=$(cd "$work" && pwd)
root=$work/root
logs=$work/logs
times=$logs/times
: >"$times"
failed=""

xvfb_pid=$work/xvfb.pid
rm -f "$xvfb_pid"
cleanup() {
  # Only the processes this script started in the root: make run's session and Xvfb.
  if [ -s "$root/tmp/run.pid" ]; then kill -TERM "-$(cat "$root/tmp/run.pid")" 2>/dev/null || true; fi
  if [ -s "$xvfb_pid" ]; then kill "$(cat "$xvfb_pid")" 2>/dev/null || true; fi
  rm -f "$xvfb_pid" "$root/tmp/run.pid"
  sleep 1
  unmount_below "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now() { date +%s; }
ms() { echo $(( $(date +%s%N) / 1000000 )); }
say() { printf '\n== %s\n' "$*"; }

# Runs STEP: its title, its command (a shell function), its time; the output
# goes to the terminal and to logs/N.log.
step() {  # N TITLE FUNCTION
  say "$1. $2"
  start=$(now)
  status=0
  { "$3" 2>&1 && echo 0 >"$logs/$1.rc" || echo $? >"$logs/$1.rc"; } | tee "$logs/$1.log"
  status=$(cat "$logs/$1.rc")
  secs=$(( $(now) - start ))
  if [ "$status" = 0 ]; then result=ok; else result="FAILED (status $status)"; failed="$failed $1"; fi
  printf '%s. %-40s %5d s  %s\n' "$1" "$2" "$secs" "$result" >>"$times"
  printf -- '-- %s: %d s, %s\n' "$2" "$secs" "$result"
  return "$status"
}

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb /bin/sh -c "$1"
}

finish() {
  say "times ($cached packages of make's steps and $cached_base of debootstrap's were already downloaded)"
  cat "$times"
  if [ -s "$logs/4.timed" ]; then echo "   make test:"; phases "$logs/4.timed"; fi
  printf 'total %d s\n' $(( $(now) - t0 ))
  if [ -n "$failed" ]; then
    echo "check-fresh: FAILED in step(s)$failed; the root is kept in $root, the logs in $logs" >&2
    exit 1
  fi
  cleanup
  remove_root "$root"
  echo "check-fresh: PASSED (logs in $logs)"
}

mirror=$(debian_mirror)
cached=$(find "$work/apt-cache" -maxdepth 1 -name '*.deb' | wc -l)
cached_base=$(find "$work/debootstrap-cache" -maxdepth 1 -name '*.deb' | wc -l)
t0=$(now)
need_debootstrap
command -v xdotool >/dev/null 2>&1 || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xdotool
if [ -e "$root" ]; then
  echo "removing the root of an earlier run"
  remove_root "$root"
fi

s_debootstrap() {
  echo "mirror $mirror"
  debootstrap --variant=minbase --cache-dir="$work/debootstrap-cache" bookworm "$root" "$mirror" &&
    write_sources "$root" "$mirror" &&
    write_hosts "$root" &&
    cp /etc/resolv.conf "$root/etc/resolv.conf" &&
    echo "packages in the root: $(chroot "$root" dpkg-query -W | wc -l)"
}
step 1 "debootstrap --variant=minbase bookworm" s_debootstrap || finish

# The mounts a program expects (/dev with its pts and shm, as a slave, so that
# unmounting them in the root leaves this machine's alone); the downloaded
# packages are kept outside the root.
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --bind "$work/apt-cache" "$root/var/cache/apt/archives"

s_git_make() {
  in_root 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends git make'
}
step 2 "apt-get install git make" s_git_make || finish

s_clone() {
  # A bundle of HEAD (and its branch) carries the commits into the root, where its own git clones it.
  branch=$(git -C "$src" symbolic-ref -q --short HEAD || true)
  git -C "$src" bundle create "$root/tmp/mestul.bundle" HEAD ${branch:+"refs/heads/$branch"} &&
    in_root "git -c advice.detachedHead=false clone ${branch:+-b $branch} /tmp/mestul.bundle /root/mestul &&
             git -C /root/mestul log -1 --format='%h %s'"
}
step 3 "git clone" s_clone || finish

s_make_test() {
  if [ "$keep_going" = 1 ]; then k=-k; else k=; fi
  # Each line also goes, with its second since the start, to 4.timed, where
  # the phases of make test are read from.
  { in_root "cd /root/mestul && make $k test JOBS=$jobs" 2>&1 && echo 0 >"$logs/4.status" ||
      echo $? >"$logs/4.status"; } |
    perl -ne 'BEGIN { $| = 1; $t0 = time; open(T, ">", $ARGV[0]) or die; shift; select((select(T), $| = 1)[0]) }
              print; print T time - $t0, " ", $_' "$logs/4.timed"
  status=$(cat "$logs/4.status")
  echo "phases of make test:"
  phases "$logs/4.timed"
  echo "test passes:"
  grep -E 'tests passed|tests failed|The following tests FAILED|\(Failed\)|\(Subprocess|\(Timeout' "$logs/4.timed" |
    sed 's/^[0-9]* /  /' || true
  return "$status"
}

# The phases of make test from its timed log: the packages, each build, each test pass.
phases() {  # TIMED-LOG
  awk '
    function phase(name, t) { printf "  %-28s %5d s\n", name, t - last; last = t }
    { t = $1; sub(/^[0-9]+ /, "") }
    !conf && /^cmake -S \. -B / { phase("installing packages", t); conf = 1 }
    /^Test project .*\/build-test$/ { phase("strict build (-Werror)", t) }
    /^Test project .*\/build-asan$/ { phase("ASan+UBSan build", t) }
    /^Test project .*\/build-tsan$/ { phase("TSan build", t) }
    /^Total Test time/ { ++tests; phase(tests == 1 ? "strict tests" : tests == 2 ? "ASan+UBSan tests" : "TSan tests", t) }
    END { if (t > last) phase("the rest", t) }' "$1"
}
step 4 "make test" s_make_test || [ "$keep_going" = 1 ] || finish

# A display number neither this machine nor the root uses (Xvfb also listens
# on an abstract socket, which the root shares with the machine).
display=140
while [ -e "/tmp/.X$display-lock" ] || [ -e "$root/tmp/.X$display-lock" ] ||
  grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix; do
  display=$((display + 1))
done

s_make_run() {
  echo "Xvfb :$display in the root"
  chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp \
    >"$logs/xvfb.log" 2>&1 &
  echo $! >"$xvfb_pid"
  i=0
  until DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 50 ]; then echo "Xvfb did not start:"; cat "$logs/xvfb.log"; return 1; fi
    sleep 0.2
  done
  # make run in its own session (setsid), so that its whole process group can be ended afterwards.
  start=$(now)
  start_ms=$(ms)
  in_root "mkdir -p -m 0700 /tmp/runtime && cd /root/mestul &&
    DISPLAY=:$display XDG_RUNTIME_DIR=/tmp/runtime setsid make run JOBS=$jobs >/tmp/run.log 2>&1 &
    echo \$! >/tmp/run.pid"
  shown=""
  while [ $(( $(now) - start )) -lt 300 ]; do
    shown=$(DISPLAY=":$display" xdotool search --onlyvisible --name '^\*\*\* MESTUL \*\*\*$' 2>/dev/null | head -n 1)
    [ -n "$shown" ] && break
    kill -0 "$(cat "$root/tmp/run.pid")" 2>/dev/null || break
    sleep 0.5
  done
  shown_ms=$(( $(ms) - start_ms ))
  echo "the last lines of make run:"
  tail -n 4 "$root/tmp/run.log" | sed 's/^/  /'
  if [ -z "$shown" ]; then echo "Home was not shown"; return 1; fi
  printf 'Home shown %d.%01d s after make run started: window %s, "%s",\n' $((shown_ms / 1000)) \
    $((shown_ms % 1000 / 100)) "$shown" "$(DISPLAY=":$display" xdotool getwindowname "$shown")"
  DISPLAY=":$display" xdotool getwindowgeometry "$shown" | sed 1d
  sleep 2
  run=$(cat "$root/tmp/run.pid")
  if ! kill -0 "$run" 2>/dev/null; then echo "mestul ended by itself"; return 1; fi
  echo "still running 2 s later; ending it"
  kill -TERM "-$run"
  i=0
  while kill -0 "-$run" 2>/dev/null && [ $i -lt 50 ]; do i=$((i + 1)); sleep 0.1; done
  if kill -0 "-$run" 2>/dev/null; then echo "make run did not end"; return 1; fi
  rm -f "$root/tmp/run.pid"
  kill "$(cat "$xvfb_pid")"
  rm -f "$xvfb_pid"
}
step 5 "make run until Home shows (Xvfb)" s_make_run || [ "$keep_going" = 1 ] || finish

s_make_package() {
  in_root "cd /root/mestul && make package JOBS=$jobs && ls -l build-pkg/*.deb && dpkg-deb -f build-pkg/*.deb Package Version Depends"
}
step 6 "make package" s_make_package || true

s_make_test_web() {
  in_root "cd /root/mestul && make test-web JOBS=$jobs"
}
step 7 "make test-web" s_make_test_web || true
finish
