# Shared by check-fresh.sh and check-package.sh (sourced, POSIX sh): the Debian
# mirror this machine's apt uses, and the mounts of a chroot.

# The URI that this machine's apt takes SUITE from (one-line and deb822 sources).
mirror_for() {
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v suite="$1" '$1 == "deb" {
        i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$1" '
      function flush() { if (isdeb && hit && uri != "") { print uri; found = 1 } isdeb = hit = 0; uri = "" }
      /^[ \t]*$/ { flush(); if (found) exit; next }
      /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") isdeb = 1 }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) hit = 1 }
      /^Enabled:[ \t]*no/ { isdeb = 0 }
      END { if (!found) flush() }' "$f"
  done
}

# MESTUL_MIRROR, else the host's bookworm mirror, else deb.debian.org.
debian_mirror() {
  m=${MESTUL_MIRROR:-$(mirror_for bookworm | head -n 1)}
  echo "${m:-http://deb.debian.org/debian}"
}

# The sources.list of a bookworm root: main, updates and (when the host has one) security.
write_sources() {  # ROOT MIRROR
  security=$(mirror_for bookworm-security | head -n 1)
  {
    echo "deb $2 bookworm main"
    echo "deb $2 bookworm-updates main"
    if [ -n "$security" ]; then echo "deb $security bookworm-security main"; fi
  } >"$1/etc/apt/sources.list"
}

# The /etc/hosts of an installed system (Debian's installer writes it, and
# debootstrap does not): without it "localhost" names nothing in the root,
# and a program that talks to a helper on localhost (chromedriver) cannot.
write_hosts() {  # ROOT
  printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$1/etc/hosts"
}

# Unmounts everything mounted at or below ROOT, deepest first.
unmount_below() {  # ROOT
  awk -v r="$1" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r m; do umount "$m" 2>/dev/null || umount -l "$m"; done
}

# Removes ROOT once nothing is mounted below it (never crossing into another file system).
remove_root() {  # ROOT
  unmount_below "$1"
  if awk -v r="$1" '$2 == r || index($2, r "/") == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "still mounted below $1; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

# Installs debootstrap on the host when it is missing.
need_debootstrap() {
  command -v debootstrap >/dev/null 2>&1 && return 0
  echo "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap ||
    { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap; }
}
