#!/usr/bin/env bash
# Checks a built quorvel .deb: its files, dependencies, lintian, manual pages, desktop entry and
# metainfo, and that the extracted programs run from their layout. As root it also makes a clean
# Debian of this machine's release with debootstrap and installs the package there with apt, so
# the declared dependencies alone must bring everything the programs need.
set -euo pipefail

deb=$(readlink -f "${1:?usage: tools/check_package.sh quorvel_VERSION_ARCH.deb}")
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
step() { echo "== $*"; }

work=$(mktemp -d)
cleanup() {
  if mountpoint -q "$work/system/proc" 2>/dev/null; then umount "$work/system/proc"; fi
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
chmod 755 "$work"

step "contents"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/quorvel /usr/bin/quorvel-cli /usr/bin/quorvel-devsim /usr/lib/quorvel/quorvel \
  /usr/lib/quorvel/quorvel-cli /usr/lib/quorvel/quorvel-devsim /usr/lib/quorvel/libconverter.so \
  /usr/lib/quorvel/translations/quorvel_de.qm \
  /usr/share/applications/io.github.quorvel.Quorvel.desktop \
  /usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/quorvel.svg \
  /usr/share/man/man1/quorvel.1.gz /usr/share/man/man1/quorvel-cli.1.gz \
  /usr/share/man/man1/quorvel-devsim.1.gz /usr/lib/systemd/user/quorvel-collector.service \
  /usr/share/doc/quorvel/copyright /usr/share/doc/quorvel/changelog.gz; do
  grep -qx "$path" "$work/contents" || fail "missing $path"
done

step "dependencies"
dpkg-deb --field "$deb" Package Version Architecture Depends
apt-get install --simulate "$deb" >"$work/simulate" 2>&1 || { cat "$work/simulate"; fail "dependencies"; }

step "lintian"
lintian --tag-display-limit 0 "$deb" || fail "lintian reports errors"

root=$work/root
dpkg-deb -x "$deb" "$root"

step "manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

step "collector service"
if command -v systemd-analyze >/dev/null; then
  # Verified as shipped, with the program it starts taken from the extracted package.
  sed "s|/usr/bin/quorvel-cli|$root/usr/lib/quorvel/quorvel-cli|" \
    "$root/usr/lib/systemd/user/quorvel-collector.service" >"$work/quorvel-collector.service"
  # It reports a wrong line and goes on: any word from it is a failure.
  said=$(systemd-analyze verify --man=no "$work/quorvel-collector.service" 2>&1) &&
    [ -z "$said" ] || fail "collector service: $said"
else
  echo "systemd-analyze is missing: not verified"
fi

step "desktop entry and metainfo"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo"

# As a user who cannot write the program folder, like any user of the installed package.
as_user() { # bin folder, command...
  local bin=$1; shift
  local home=$work/home
  mkdir -p "$home" && chmod 777 "$home"
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups env -i HOME="$home" PATH="$bin:/usr/bin:/bin" "$@"
  else
    env -i HOME="$home" PATH="$bin:/usr/bin:/bin" "$@"
  fi
}

check_programs() { # bin folder
  local version
  version=$(as_user "$1" quorvel-cli --version) || fail "quorvel-cli --version"
  [ "$version" = "quorvel-cli $(dpkg-deb --field "$deb" Version)" ] || fail "version: $version"
  echo "$version"
  as_user "$1" quorvel-cli --help >/dev/null || fail "quorvel-cli --help"
  as_user "$1" quorvel-devsim --version >/dev/null || fail "quorvel-devsim --version"
  as_user "$1" quorvel-cli settings >/dev/null || fail "quorvel-cli settings"
  [ -f "$work/home/.local/share/Quorvel/bases/main.db" ] || fail "no data folder under XDG_DATA_HOME"
  rm -rf "$work/home"
}

step "extracted programs"
check_programs "$root/usr/bin"

# The first archive this machine's apt reads, for debootstrap to start from.
main_archive() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk -v suite="$1" '$2 == suite { print $1; exit }'
}

# A minimal Debian of this release, with this machine's apt sources, under $work/system.
make_clean_system() {
  local system=$1 suite mirror
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mirror=$(main_archive "$suite")
  [ -n "$mirror" ] || { fail "no archive of $suite in apt's sources"; return 1; }
  debootstrap --variant=minbase "$suite" "$system" "$mirror" >"$work/debootstrap" 2>&1 ||
    { tail -20 "$work/debootstrap"; fail "debootstrap $suite"; return 1; }
  rm -f "$system/etc/apt/sources.list"
  cp -a /etc/apt/sources.list /etc/apt/sources.list.d "$system/etc/apt/" 2>/dev/null || true
  cp -a /etc/apt/apt.conf.d/. "$system/etc/apt/apt.conf.d/"
  cp /etc/resolv.conf "$system/etc/resolv.conf"
  mount -t proc proc "$system/proc"
}

# As an ordinary user of the clean system, whose HOME starts empty.
in_system() { # system, command...
  local system=$1; shift
  chroot --userspec=nobody:nogroup "$system" env -i HOME=/tmp/home PATH=/usr/bin:/bin "$@"
}

install_in_clean_system() {
  local system=$work/system version
  make_clean_system "$system" || return 0
  cp "$deb" "$system/tmp/"
  chroot "$system" sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q /tmp/$(basename "$deb")" >"$work/install" 2>&1 ||
    { tail -30 "$work/install"; fail "apt-get install in a clean system"; return 0; }
  grep -E '^(Need to get|After this operation)' "$work/install" || true
  mkdir -p "$system/tmp/home" && chmod 777 "$system/tmp/home"
  version=$(in_system "$system" quorvel-cli --version) || fail "installed quorvel-cli --version"
  [ "$version" = "quorvel-cli $(dpkg-deb --field "$deb" Version)" ] || fail "installed: $version"
  echo "$version"
  in_system "$system" quorvel-cli settings >/dev/null || fail "installed quorvel-cli settings"
  [ -f "$system/tmp/home/.local/share/Quorvel/bases/main.db" ] ||
    fail "installed: no data folder under XDG_DATA_HOME"
  in_system "$system" sh -c 'QT_QPA_PLATFORM=offscreen quorvel --version' >/dev/null ||
    fail "installed quorvel --version"
  [ -f "$system/usr/lib/quorvel/AppletSites/Embedded/index.html" ] || fail "installed applet page"
}

if [ "$(id -u)" -eq 0 ] && command -v debootstrap >/dev/null; then
  step "installed in a clean $(. /etc/os-release && echo "$PRETTY_NAME")"
  install_in_clean_system
else
  echo "== clean system skipped: it needs root and debootstrap"
fi

[ $failed -eq 0 ] && echo "Package checks passed: $deb ($(du -h "$deb" | cut -f1))"
exit $failed
