#!/usr/bin/env bash
# Checks the Debian package as a user gets it: built from build/ by CPack, checked by lintian
# (any error or warning fails), installed on this machine by apt (into /usr, in place of any
# valpernoise installed before, again at every run so that the package just built is the one
# tried), then checked by tests/e2e/installed_package.sh, which plays the installed program from
# another folder on a virtual display.
# scripts/test.sh runs it in CI only; run it by hand to try the package here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build

rm -f build/valpernoise_*.deb
(cd build && cpack >/dev/null)
# Debian's own checks of a package, its informational notes shown too. The package tells lintian
# of the one tag that does not apply to it, and why (packaging/lintian-overrides).
lintian --fail-on error,warning --display-info build/valpernoise_*.deb
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall ./build/valpernoise_*.deb </dev/null
tests/e2e/installed_package.sh build/valpernoise_*.deb build/e2e-screens/installed
