#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its file list and
# lintian's verdict, installs it with apt-get, runs both programs from their
# installed paths and removes the package again. Installing needs root: the
# test runs on throw-away machines; elsewhere it says so and skips.
# Usage: scripts/package-test.sh [build folder]   (default: build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
if [ "$(id -u)" -ne 0 ]; then
  echo "package test skipped: installing a package needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' fenwold-calculator 2>/dev/null | grep -q "install ok installed"; then
  echo "package test skipped: fenwold-calculator is installed on this machine already"
  exit 0
fi

rm -f "$build"/fenwold-calculator_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/fenwold-calculator_*_amd64.deb)
echo "built $deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/FenwoldCalculator ./usr/bin/fenwold-calc \
  ./usr/share/man/man1/FenwoldCalculator.1.gz ./usr/share/man/man1/fenwold-calc.1.gz \
  ./usr/share/applications/example.fenwold.FenwoldCalculator.desktop \
  ./usr/share/metainfo/example.fenwold.FenwoldCalculator.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/example.fenwold.FenwoldCalculator.svg \
  ./usr/share/doc/fenwold-calculator/copyright ./usr/share/doc/fenwold-calculator/changelog.gz; do
  grep -qxF "$path" <<<"$listing" || { echo "missing in the package: $path"; exit 1; }
done

if command -v lintian >/dev/null; then
  report=$(lintian --allow-root "$deb" 2>&1 || true)
  [ -n "$report" ] && echo "$report"
  if grep -q '^E:' <<<"$report"; then
    echo "lintian reports errors"
    exit 1
  fi
fi

removed=false
cleanup() { $removed || apt-get remove -y -qq fenwold-calculator >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null

described=$(/usr/bin/fenwold-calc describe)
grep -q "evacuation-time" <<<"$described" || { echo "fenwold-calc describe lists no evacuation-time"; exit 1; }
[ "$(/usr/bin/fenwold-calc evacuation-time flow=100l/min volume=10l vacuum=-0.6bar)" = "time = 6.9983 s" ] || {
  echo "fenwold-calc gives another evacuation time"; exit 1; }

# Run by an ordinary user, the installed program cannot write beside itself:
# it keeps its settings in the user's configuration folder, written when the
# session ends it.
home=$(mktemp -d)
chown nobody "$home"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen \
  setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/FenwoldCalculator &
app=$!
sleep 3
kill -TERM "$app"
wait "$app" || { echo "FenwoldCalculator ended with an error"; exit 1; }
[ -f "$home/config/FenwoldCalculator/FenwoldCalculator.ini" ] || {
  echo "no settings file in the configuration folder"; ls -R "$home"; exit 1; }
[ ! -e /usr/bin/FenwoldCalculator.ini ] || { echo "settings written beside the installed program"; exit 1; }
rm -rf "$home"

apt-get remove -y -qq fenwold-calculator >/dev/null
removed=true
[ ! -e /usr/bin/FenwoldCalculator ] && [ ! -e /usr/bin/fenwold-calc ] || { echo "the package left its programs"; exit 1; }
echo "1 passed, 0 failed"
