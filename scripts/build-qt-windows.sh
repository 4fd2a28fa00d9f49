#!/usr/bin/env bash
# Builds Qt base for 64-bit Windows (MinGW-w64, POSIX threads) from Debian's
# own source package of the host's Qt, and installs it into a cache folder
# outside the tree:
#   ${FENWOLD_QT_WINDOWS:-~/.cache/fenwold/qt-6.4.2-mingw}
# A finished cache is reused as it is. An interrupted run is picked up where it
# stopped: rerunning the script is always safe. About an hour of CPU on two
# cores; run it under nice on a shared machine (FENWOLD_QT_JOBS sets the jobs).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${FENWOLD_QT_WINDOWS:-$HOME/.cache/fenwold/qt-6.4.2-mingw}
work="$prefix.build"
done_mark="$prefix/.fenwold-qt-complete"
if [ -f "$done_mark" ]; then
  echo "Qt for Windows is ready in $prefix"
  exit 0
fi

bash "$here/scripts/install-deps.sh" --with-windows
jobs=${FENWOLD_QT_JOBS:-$(nproc)}
# The Windows build must be of exactly the host's Qt version: the host's moc,
# rcc and uic generate code for it.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
mkdir -p "$work"
cd "$work"

# Debian's source package, fetched with a private package list: the
# machine's own package sources and lists stay as they are.
source_dir="$work/qtbase-src"
if [ ! -f "$source_dir/.fenwold-unpacked" ]; then
  rm -rf "$work/apt" "$work/unpack" "$source_dir"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/unpack"
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat >"$work/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suite-security main
EOF
  apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" -qq update
  (cd "$work/unpack" && apt-get "${apt_options[@]}" -qq source "qt6-base=$version")
  mv "$work/unpack/qt6-base-$upstream"*/ "$source_dir"
  touch "$source_dir/.fenwold-unpacked"
  rm -rf "$work/unpack" "$work/apt"
fi

# The toolchain Qt records in its installed CMake files lives in the cache, so
# the cache does not depend on any checkout.
mkdir -p "$prefix"
cp "$here/cmake/mingw-w64-x86_64-gcc.cmake" "$prefix/mingw-w64-x86_64-gcc.cmake"

build_dir="$work/build"
if [ ! -f "$build_dir/build.ninja" ]; then
  rm -rf "$build_dir"
  mkdir -p "$build_dir"
  # Only what the program uses is built: Widgets, Print Support and Test.
  # Direct2D stays on: without it, 6.4.2's DirectWrite font code does not
  # link. Debian's source drops the tablet header, so no tablet events. The
  # third-party libraries come from Qt's own copies in the source.
  (cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -nomake examples -nomake tests -nomake benchmarks \
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-concurrent \
    -no-feature-tabletevent -no-feature-vulkan \
    -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion -no-zstd \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64-gcc.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
fi
cmake --build "$build_dir" --parallel "$jobs"
cmake --install "$build_dir" --strip

# The MinGW runtime the DLLs were linked against, beside them: Qt's bin
# folder then holds everything a Windows program built with it needs.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in "$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
  install -m 644 "$dll" "$prefix/bin/"
done
# Qt's own translations, from Debian's qt6-translations-l10n (the same for
# every platform), where a Qt install keeps them.
mkdir -p "$prefix/translations"
install -m 644 /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
# The licences that a copy of these DLLs must carry: Qt's (and those of the
# libraries built into it) and the MinGW runtime's.
mkdir -p "$prefix/licenses"
install -m 644 "$source_dir"/LICENSES/*.txt "$prefix/licenses/"
install -m 644 "$source_dir/src/3rdparty/freetype/docs/FTL.TXT" "$prefix/licenses/FreeType-FTL.txt"
install -m 644 /usr/share/doc/mingw-w64-common/copyright "$prefix/licenses/MinGW-w64-runtime.txt"
install -m 644 /usr/share/doc/gcc-mingw-w64-base/copyright "$prefix/licenses/GCC-runtime.txt"
touch "$done_mark"
rm -rf "$work"
echo "Qt for Windows is ready in $prefix"
