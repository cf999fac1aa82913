#!/bin/sh
# Installs the Debian packages MESTUL needs to build, test and run, when any is
# missing.  As root it installs them, showing apt's progress; as another user
# it prints the very command it would run, to be run as root.
#   sh scripts/install-deps.sh [fuzz|bench|package|speech|web]
set -e
PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-multimedia-dev libgl-dev \
qt6-charts-dev libqt6opengl6-dev \
libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev fonts-noto-cjk xvfb xauth \
gstreamer1.0-plugins-base"
# The Korean dictionary (libhunspell and hunspell-ko's ko_KR) behind the dictionary marks.
PACKAGES="$PACKAGES libhunspell-dev hunspell-ko"
# The layout check of the sources (scripts/check-format.sh), run first by make test.
PACKAGES="$PACKAGES clang-format"
# The windows' font cut, made by the build from Noto Sans CJK JP (scripts/make_ui_font.py).
PACKAGES="$PACKAGES python3 python3-fonttools"
case "${1:-}" in
  # What the fuzz targets need.
  fuzz) PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev" ;;
  # What the start-up measurement drives the windows with, and libhangul,
  # which the typing batch is compared with.
  bench) PACKAGES="$PACKAGES xdotool libhangul-dev" ;;
  # What `cpack -G DEB` runs: file (it tells the programs from the data) and
  # dpkg-shlibdeps of dpkg-dev (the package's Depends).
  package) PACKAGES="$PACKAGES file dpkg-dev" ;;
  # Optional: espeak-ng, the Korean voice of 発音を聞く (without it the item is greyed).
  speech) PACKAGES="$PACKAGES espeak-ng" ;;
  # The page (make web): emscripten; its tests (make test-web): Chromium,
  # driven through chromium-driver by python3-selenium.
  web) PACKAGES="$PACKAGES emscripten chromium chromium-driver python3-selenium" ;;
  "") ;;
  *) echo "usage: sh $0 [fuzz|bench|package|speech|web]" >&2; exit 2 ;;
esac
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends$missing"
if [ "$(id -u)" = 0 ]; then
  echo "MESTUL needs these Debian packages; installing them:$missing"
  echo "  $command"
  sh -c "$command"
else
  echo "MESTUL needs these Debian packages; run as root:" >&2
  echo "  $command" >&2
  exit 1
fi
