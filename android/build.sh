#!/usr/bin/env bash
# Builds the game's APK for Android phones (arm64-v8a and armeabi-v7a), debug-signed so that
# `adb install` takes it: `make android`. Needs the Android SDK (ANDROID_HOME) and NDK
# (ANDROID_NDK_HOME); without them it names what is missing, one line each, and stops.
#
# Steps: the desktop build (its tools draw the art and sounds the APK carries), the sources of
# android/deps.txt (fetched once into build/android/deps and checked against android/deps.lock),
# OpenSSL and libcurl for each ABI, the data folder packed as the APK's assets, then Gradle.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/build/android"
DEPS="$OUT/deps"
PREFIX="$OUT/prefix"
ASSETS="$OUT/assets"
ABIS=(arm64-v8a armeabi-v7a)
API=24 # the oldest Android the APK installs on (minSdk in app/build.gradle)
JOBS="${JOBS:-$(nproc)}"
GRADLE_VERSION=8.7

# ---- 1. What the build needs -------------------------------------------------------------------
missing=()
if [ -z "${ANDROID_HOME:-}" ]; then
  missing+=("ANDROID_HOME is not set: point it at the Android SDK (the folder with platform-tools/ and platforms/)")
elif [ ! -d "$ANDROID_HOME/platforms" ] && [ ! -d "$ANDROID_HOME/platform-tools" ]; then
  missing+=("ANDROID_HOME=$ANDROID_HOME is not an Android SDK: it has no platforms/ or platform-tools/ folder")
fi
if [ -z "${ANDROID_NDK_HOME:-}" ]; then
  missing+=("ANDROID_NDK_HOME is not set: point it at an Android NDK (r26 or newer, e.g. \$ANDROID_HOME/ndk/26.3.11579264)")
elif [ ! -f "$ANDROID_NDK_HOME/build/cmake/android.toolchain.cmake" ]; then
  missing+=("ANDROID_NDK_HOME=$ANDROID_NDK_HOME is not an Android NDK: it has no build/cmake/android.toolchain.cmake")
fi
for tool in javac cmake ninja perl make tar sha256sum; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    missing+=("$tool is not installed")
  fi
done
if ! command -v curl >/dev/null 2>&1 && ! command -v wget >/dev/null 2>&1; then
  missing+=("curl or wget is needed to fetch the sources of android/deps.txt")
fi
if [ ${#missing[@]} -gt 0 ]; then
  for line in "${missing[@]}"; do
    echo "make android: $line" >&2
  done
  exit 1
fi

fetch() { # address file
  if command -v curl >/dev/null 2>&1; then
    curl --fail --location --silent --show-error --proto '=https' --tlsv1.2 -o "$2" "$1"
  else
    wget --quiet --https-only -O "$2" "$1"
  fi
}

# ---- 2. The desktop build: the tools that make the data, and the data itself ------------------
make -C "$ROOT" build JOBS="$JOBS"
HOST_BUILD="$ROOT/build/release"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$HOST_BUILD/CMakeCache.txt"; }
SCRAMBLE_KEY="$(cache_value TARN_SCRAMBLE_KEY)"
BUNDLE_KEY="$(cache_value TARN_ASSET_BUNDLE_KEY)"

# ---- 3. Sources, each checked against the digest recorded when it was first fetched -----------
mkdir -p "$DEPS/archives"
LOCK="$ROOT/android/deps.lock"
touch "$LOCK"
while read -r key folder address; do
  case "$key" in ''|\#*) continue ;; esac
  [ -d "$DEPS/$folder" ] && continue
  archive="$DEPS/archives/$(basename "$address")"
  [ -f "$archive" ] || fetch "$address" "$archive"
  digest="$(sha256sum "$archive" | cut -d' ' -f1)"
  recorded="$(awk -v f="$folder" '$1 == f { print $2 }' "$LOCK")"
  if [ -z "$recorded" ]; then
    echo "$folder $digest" >>"$LOCK"
    echo "make android: recorded the SHA-256 of $folder in android/deps.lock; commit it"
  elif [ "$recorded" != "$digest" ]; then
    echo "make android: $archive has SHA-256 $digest, android/deps.lock expects $recorded; not used" >&2
    rm -f "$archive"
    exit 1
  fi
  unpack="$DEPS/unpack-$folder"
  rm -rf "$unpack" && mkdir -p "$unpack"
  tar -xf "$archive" -C "$unpack"
  top="$(find "$unpack" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  mv "$top" "$DEPS/$folder"
  rm -rf "$unpack"
done <"$ROOT/android/deps.txt"
dep() { awk -v k="$1" '$1 == k { print $2 }' "$ROOT/android/deps.txt"; }

# SDL_ttf builds FreeType from its external/ folder.
TTF="$DEPS/$(dep sdl2_ttf)"
if [ ! -f "$TTF/external/freetype/CMakeLists.txt" ]; then
  rm -rf "$TTF/external/freetype"
  mkdir -p "$TTF/external"
  cp -R "$DEPS/$(dep freetype)" "$TTF/external/freetype"
fi

# ---- 4. OpenSSL (libcrypto, libssl) and libcurl for each ABI ----------------------------------
TOOLCHAIN="$ANDROID_NDK_HOME/build/cmake/android.toolchain.cmake"
NDK_BIN="$(echo "$ANDROID_NDK_HOME"/toolchains/llvm/prebuilt/*/bin)"
# Where the phone's copy of the certificate authorities lands (the content folder, step 5).
APPLICATION_ID=com.quorl.tarn
CA_BUNDLE="/data/data/$APPLICATION_ID/files/content/cacert.pem"
for abi in "${ABIS[@]}"; do
  prefix="$PREFIX/$abi"
  if [ ! -f "$prefix/lib/libcrypto.a" ]; then
    case "$abi" in arm64-v8a) target=android-arm64 ;; armeabi-v7a) target=android-arm ;; esac
    build="$OUT/openssl-$abi"
    rm -rf "$build" && mkdir -p "$build"
    (cd "$build" && PATH="$NDK_BIN:$PATH" ANDROID_NDK_ROOT="$ANDROID_NDK_HOME" \
      "$DEPS/$(dep openssl)/Configure" "$target" -D__ANDROID_API__=$API no-shared no-tests no-apps \
      --prefix="$prefix" --libdir=lib &&
      PATH="$NDK_BIN:$PATH" make -j"$JOBS" build_libs && PATH="$NDK_BIN:$PATH" make install_dev)
  fi
  if [ ! -f "$prefix/lib/libcurl.a" ]; then
    cmake -S "$DEPS/$(dep curl)" -B "$OUT/curl-$abi" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DANDROID_ABI="$abi" -DANDROID_PLATFORM="android-$API" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DBUILD_LIBCURL_DOCS=OFF \
      -DCURL_USE_OPENSSL=ON -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON \
      -DCURL_CA_BUNDLE="$CA_BUNDLE" -DCURL_CA_PATH=none -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF \
      -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DUSE_LIBIDN2=OFF -DCURL_USE_LIBPSL=OFF -DCURL_USE_LIBSSH2=OFF
    cmake --build "$OUT/curl-$abi" -j "$JOBS"
    cmake --install "$OUT/curl-$abi"
  fi
done

# ---- 5. The APK's assets: the data folder, the fonts, the certificate authorities -------------
rm -rf "$ASSETS" && mkdir -p "$ASSETS/fonts"
cp -R "$HOST_BUILD/data/." "$ASSETS/"
cp /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  "$ASSETS/fonts/"
cp /etc/ssl/certs/ca-certificates.crt "$ASSETS/cacert.pem"
python3 "$ROOT/android/data_manifest.py" "$ASSETS"

# ---- 6. Gradle: the Java side, the native libraries of both ABIs, the APK ---------------------
GRADLE="$(command -v gradle || true)"
if [ -z "$GRADLE" ]; then
  dist="$OUT/gradle-$GRADLE_VERSION"
  if [ ! -x "$dist/bin/gradle" ]; then
    zip="$OUT/gradle-$GRADLE_VERSION-bin.zip"
    fetch "https://services.gradle.org/distributions/gradle-$GRADLE_VERSION-bin.zip" "$zip"
    fetch "https://services.gradle.org/distributions/gradle-$GRADLE_VERSION-bin.zip.sha256" "$zip.sha256"
    echo "$(cat "$zip.sha256")  $zip" | sha256sum --check --quiet
    (cd "$OUT" && python3 -m zipfile -e "$zip" "$OUT")
    chmod +x "$dist/bin/gradle"
  fi
  GRADLE="$dist/bin/gradle"
fi
"$GRADLE" --no-daemon -p "$ROOT/android" assembleDebug \
  -Ptarn.outDir="$OUT" -Ptarn.depsDir="$DEPS" -Ptarn.prefixDir="$PREFIX" -Ptarn.assetsDir="$ASSETS" \
  -Ptarn.sdlFolder="$(dep sdl2)" -Ptarn.scrambleKey="$SCRAMBLE_KEY" -Ptarn.bundleKey="$BUNDLE_KEY" \
  ${TARN_SDK_CLASS:+-Ptarn.sdkClass="$TARN_SDK_CLASS"}
cp "$OUT/gradle/app/outputs/apk/debug/app-debug.apk" "$OUT/tarn-debug.apk"
echo "APK: $OUT/tarn-debug.apk (install with: adb install -r $OUT/tarn-debug.apk)"
