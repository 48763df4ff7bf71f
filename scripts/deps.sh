#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need (scripts/play.sh,
# scripts/test.sh, scripts/fuzz.sh), when any is missing, then checks that each tool, library, font
# and compiler runtime is really there. Anything still missing stops the run with one line naming
# the package that provides it.
set -euo pipefail

# What a minimal Debian 12 (debootstrap's minbase) lacks. clang only recommends its runtimes, so
# the sanitizer and fuzzer libraries are named here; gcc's sanitizer runtimes come with
# build-essential. pixman is one of the peers a drawing benchmark measures against. "locales"
# brings only the locale sources: the test of locale independence builds its own comma locale
# from them, nothing is generated for the system.
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libpng-dev libjpeg-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core libcairo2-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  locales
)

say() { echo "scripts/deps.sh: $*" >&2; }

if command -v dpkg-query >/dev/null 2>&1; then
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      say "missing packages; please run: sudo apt-get install -y --no-install-recommends ${missing[*]}"
      exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

# The checks, one line per thing that is missing: "<what> (Debian package <package>)".
problems=()
need_command() {  # command package
  command -v "$1" >/dev/null 2>&1 || problems+=("the command $1 (Debian package $2)")
}
need_module() {  # pkg-config module, package
  command -v pkg-config >/dev/null 2>&1 || return 0
  pkg-config --exists "$1" 2>/dev/null || problems+=("the library $1 (Debian package $2)")
}
need_file() {  # path package
  [ -e "$1" ] || problems+=("$1 (Debian package $2)")
}
# A compiler's runtime library, as the compiler itself finds it.
need_runtime() {  # compiler library package
  command -v "$1" >/dev/null 2>&1 || return 0
  local found
  found=$("$1" -print-file-name="$2" 2>/dev/null || true)
  [ -n "$found" ] && [ "$found" != "$2" ] && [ -e "$found" ] ||
    problems+=("$1's runtime $2 (Debian package $3)")
}

need_command cmake cmake
need_command ctest cmake
need_command ninja ninja-build
need_command pkg-config pkg-config
need_command c++ build-essential
need_command clang clang
need_command clang++ clang
for m in "sdl2 libsdl2-dev" "SDL2_mixer libsdl2-mixer-dev" "libpng libpng-dev" "libjpeg libjpeg-dev" \
         "zlib zlib1g-dev" "freetype2 libfreetype-dev" "fontconfig libfontconfig-dev" "cairo libcairo2-dev" \
         "vorbis libvorbis-dev" "vorbisfile libvorbis-dev" "vorbisenc libvorbis-dev" "ogg libogg-dev" \
         "gtest libgtest-dev" "gmock libgmock-dev" "benchmark libbenchmark-dev" \
         "pixman-1 libpixman-1-dev"; do
  need_module ${m}
done
# The demo data's fonts are baked from these files.
for f in DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSerif-Bold.ttf DejaVuSansMono-Bold.ttf; do
  need_file "/usr/share/fonts/truetype/dejavu/$f" fonts-dejavu-core
done
need_file /usr/share/i18n/locales/de_DE locales
arch=$(uname -m)
need_runtime c++ libasan.so build-essential
need_runtime c++ libubsan.so build-essential
need_runtime clang "libclang_rt.fuzzer-$arch.a" libclang-rt-14-dev
need_runtime clang "libclang_rt.asan-$arch.a" libclang-rt-14-dev
need_runtime clang "libclang_rt.ubsan_standalone-$arch.a" libclang-rt-14-dev

if [ ${#problems[@]} -gt 0 ]; then
  for p in "${problems[@]}"; do say "missing: $p"; done
  exit 1
fi
exit 0
