#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build into a temporary folder and checks its control data
# and contents: the name, section, the Qt libraries found by dpkg-shlibdeps, the Japanese font,
# Qt's own translations, the recommended paint program, and every file a desktop needs under
# /usr.
# Usage: check_deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(realpath "$1")"
source="$(realpath "$2")"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
debs=("$work"/out/parapara_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "FAIL: no .deb made" >&2; exit 1; }
echo "made $(basename "$deb")"
dpkg-deb -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = parapara ] || fail "package name $(field Package)"
[ "$(field Section)" = graphics ] || fail "section $(field Section)"
depends="$(field Depends)"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ "$depends" == *"$lib ("* ]] || fail "Depends lacks $lib (from dpkg-shlibdeps)"
done
# ... and FFmpeg's, which only the video module links.
[[ "$depends" == *"libavcodec"* ]] || fail "Depends lacks libavcodec (from dpkg-shlibdeps on the video module)"
[[ "$depends" == *"fonts-noto-cjk"* ]] || fail "Depends lacks a Japanese font"
[[ "$depends" == *"qt6-translations-l10n"* ]] || fail "Depends lacks Qt's translations"
[ "$(field Recommends)" = "mtpaint | kolourpaint" ] || fail "Recommends: $(field Recommends)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
expect=(./usr/bin/parapara
        ./usr/share/applications/parapara.desktop
        ./usr/share/metainfo/io.github.parapara.metainfo.xml
        ./usr/share/mime/packages/parapara.xml
        ./usr/share/icons/hicolor/scalable/apps/parapara.svg
        ./usr/share/man/man1/parapara.1.gz
        ./usr/share/man/ja/man1/parapara.1.gz
        ./usr/share/doc/parapara/changelog.gz
        ./usr/share/doc/parapara/copyright)
for size in 16 32 48 128 256; do
    expect+=("./usr/share/icons/hicolor/${size}x${size}/apps/parapara.png")
done
for f in opening.bmp sample1/kao{1..5}.bmp sample2/bird{1..13}.bmp; do
    [ -f "$source/data/$f" ] && expect+=("./usr/share/parapara/$f")
done
for f in "${expect[@]}"; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
grep -qE '^\./usr/lib/(.*/)?parapara/parapara_videoencoder\.so$' <<<"$contents" ||
    fail "the package lacks the video module"
# Nothing of the build or the tests goes into the package.
grep -E 'test_|parapara_(make|screenshot|datalookup)|\.a$|/include/' <<<"$contents" &&
    fail "the package holds build or test files"

if [ "$failures" -gt 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "package checks passed (${#expect[@]} files checked)"
