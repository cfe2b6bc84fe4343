#!/usr/bin/env bash
# Checks a built quorvel .deb: its files, dependencies, lintian, manual pages, desktop entry and
# metainfo, and that the extracted (and, as root, installed) programs run from their layout.
set -euo pipefail

deb=$(readlink -f "${1:?usage: tools/check_package.sh quorvel_VERSION_ARCH.deb}")
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
step() { echo "== $*"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

step "contents"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/quorvel /usr/bin/quorvel-cli /usr/lib/quorvel/quorvel \
  /usr/lib/quorvel/quorvel-cli /usr/lib/quorvel/libconverter.so \
  /usr/lib/quorvel/translations/quorvel_de.qm \
  /usr/share/applications/io.github.quorvel.Quorvel.desktop \
  /usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/quorvel.svg \
  /usr/share/man/man1/quorvel.1.gz /usr/share/man/man1/quorvel-cli.1.gz \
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
  as_user "$1" quorvel-cli settings >/dev/null || fail "quorvel-cli settings"
  [ -f "$work/home/.local/share/Quorvel/bases/main.db" ] || fail "no data folder under XDG_DATA_HOME"
  rm -rf "$work/home"
}

step "extracted programs"
check_programs "$root/usr/bin"

if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q 'ok installed'; then
  step "installed programs"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install" 2>&1 ||
    { cat "$work/install"; fail "apt-get install"; }
  check_programs /usr/bin
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -q quorvel >/dev/null || fail "apt-get remove"
fi

[ $failed -eq 0 ] && echo "Package checks passed: $deb ($(du -h "$deb" | cut -f1))"
exit $failed
