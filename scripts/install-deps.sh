#!/bin/sh
# Installs the Debian packages MESTUL needs to build, test and run, when any is
# missing.  As root it installs them; otherwise it prints the one command to run.
set -e
PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-multimedia-dev libgl-dev \
qt6-charts-dev libqt6opengl6-dev \
libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev fonts-noto-cjk xvfb xauth \
gstreamer1.0-plugins-base"
# "fuzz" adds what the fuzz targets need.
[ "${1:-}" = fuzz ] && PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
# "bench" adds what the start-up measurement drives the windows with.
[ "${1:-}" = bench ] && PACKAGES="$PACKAGES xdotool"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  log="${TMPDIR:-/tmp}/mestul-apt.log"
  { apt-get update && apt-get install -y --no-install-recommends $missing; } >"$log" 2>&1 || { cat "$log"; exit 1; }
else
  echo "MESTUL needs these Debian packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y$missing" >&2
  exit 1
fi
