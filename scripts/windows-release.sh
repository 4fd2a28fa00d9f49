#!/usr/bin/env bash
# Builds the whole program for 64-bit Windows with the Qt that
# scripts/build-qt-windows.sh made, and packs it:
#   build-windows-release/FenwoldCalculator-<version>-setup.exe  (NSIS setup)
#   build-windows-release/FenwoldCalculator-<version>-portable.zip
# With FENWOLD_WINDOWS_TESTS=ON the window, engine and command-line tests are
# built too (scripts/windows-test.sh runs them).
set -euo pipefail
cd "$(dirname "$0")/.."
qt=${FENWOLD_QT_WINDOWS:-$HOME/.cache/fenwold/qt-6.4.2-mingw}
if [ ! -f "$qt/.fenwold-qt-complete" ]; then
  echo "No Qt for Windows in $qt: build it first with 'bash scripts/build-qt-windows.sh' (about an hour)." >&2
  exit 1
fi
export FENWOLD_QT_WINDOWS=$qt
bash scripts/install-deps.sh --with-windows
build=build-windows-release
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING="${FENWOLD_WINDOWS_TESTS:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="FenwoldCalculator-$version"
folder="$build/$name"
rm -rf "$folder"
cmake --install "$build" --prefix "$folder" --strip >/dev/null

# The setup installs exactly the folder's files, and its uninstaller removes
# exactly those (and then the folders they leave empty).
files="$build/installer-files.nsh"
unfiles="$build/installer-unfiles.nsh"
: >"$files"
: >"$unfiles"
(cd "$folder" && find . -type d | sort) | while read -r dir; do
  sub=${dir#.}
  echo "SetOutPath \"\$INSTDIR${sub//\//\\}\"" >>"$files"
  (cd "$folder/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
    echo "File \"$(realpath "$folder/$dir/$file")\"" >>"$files"
    path="$sub/${file#./}"
    echo "Delete \"\$INSTDIR${path//\//\\}\"" >>"$unfiles"
  done
done
(cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  sub=${dir#.}
  echo "RMDir \"\$INSTDIR${sub//\//\\}\"" >>"$unfiles"
done

setup="$build/$name-setup.exe"
makensis -V2 -NOCD -DDEFINES="$(realpath "$build/installer-defines.nsh")" -DFILES="$(realpath "$files")" \
  -DUNFILES="$(realpath "$unfiles")" -DOUTFILE="$(realpath -m "$setup")" packaging/windows/installer.nsi
zip="$build/$name-portable.zip"
rm -f "$zip"
(cd "$build" && cmake -E tar cf "$name-portable.zip" --format=zip "$name")
echo "Windows release $version: $setup, $zip"
