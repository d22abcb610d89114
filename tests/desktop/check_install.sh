#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix and checks what a desktop sees of it: the
# launcher entry and the metainfo pass their validators and speak English and Japanese, both
# manual pages render cleanly, the icon is there at every size and its SVG matches the drawn
# one, and the program, started from an unrelated folder, finds its bundled pictures, its video
# module and its translations in the installed tree.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR DATALOOKUP_TOOL
set -euo pipefail
build="$(realpath "$1")"
source="$(realpath "$2")"
lookup="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
need() {
    command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed (scripts/install-deps)" >&2; exit 1; }
}
need desktop-file-validate
need appstreamcli
need rsvg-convert
need compare
need man

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program and its data.
[ -x "$prefix/bin/parapara" ] || fail "bin/parapara is missing"
data_files=()
for f in opening.bmp sample1/kao{1..5}.bmp sample2/bird{1..13}.bmp; do
    if [ -f "$source/data/$f" ]; then
        data_files+=("$f")
        cmp -s "$source/data/$f" "$prefix/share/parapara/$f" || fail "share/parapara/$f is missing or differs"
    fi
done
echo "bundled data files installed: ${#data_files[@]}"

# Launcher entry and metainfo, checked by the tools software centres and menus use.
desktop="$prefix/share/applications/parapara.desktop"
metainfo="$prefix/share/metainfo/io.github.parapara.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects parapara.desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
grep -q "animated GIF, WebP or PNG, or as an MP4 or WebM video" "$metainfo" || fail "the metainfo does not mention the export"
grep -q '^Name\[ja\]=ぽてりこアニメーション$' "$desktop" || fail "no Japanese name in the desktop entry"
# Every text a menu or a software centre shows, in English and in Japanese.
for key in Name GenericName Comment Keywords; do
    LC_ALL=C grep -q "^$key=[ -~]*[A-Za-z][ -~]*\$" "$desktop" || fail "no English $key in the desktop entry"
    LC_ALL=C grep -q "^$key\[ja\]=.*[^ -~]" "$desktop" || fail "no Japanese $key in the desktop entry"
done
for tag in name summary; do
    LC_ALL=C grep -q "^  <$tag>[ -~]*</$tag>\$" "$metainfo" || fail "no English $tag in the metainfo"
    grep -q "^  <$tag xml:lang=\"ja\">" "$metainfo" || fail "no Japanese $tag in the metainfo"
done
# ... and each paragraph and item of the description followed by its Japanese.
description="$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")"
english_parts="$(grep -cE '<(p|li)>' <<<"$description")"
japanese_parts="$(grep -cE '<(p|li) xml:lang="ja">' <<<"$description")"
[ "$english_parts" -gt 0 ] && [ "$english_parts" = "$japanese_parts" ] ||
    fail "the metainfo describes in $english_parts English and $japanese_parts Japanese parts"
grep -q '^Categories=Graphics;2DGraphics;$' "$desktop" || fail "desktop categories"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$desktop")"

# The manual pages, English and Japanese, each where man looks for it in its language, render
# without a warning at a terminal's width (the English one even without UTF-8).
man_en="$prefix/share/man/man1/parapara.1.gz"
man_ja="$prefix/share/man/ja/man1/parapara.1.gz"
for page in "$man_en" "$man_ja"; do
    [ -f "$page" ] || fail "no manual page ${page#"$prefix"/}"
done
if [ -f "$man_en" ] && [ -f "$man_ja" ]; then
    for run in "C $man_en" "C.UTF-8 $man_ja"; do
        read -r locale page <<<"$run"
        warnings="$(env -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" MANWIDTH=80 \
            man --warnings -l "$page" 2>&1 >"$work/page.txt")" || fail "man cannot render ${page#"$prefix"/}"
        [ -z "$warnings" ] || fail "${page#"$prefix"/} renders with warnings: $warnings"
        [ "$(wc -l <"$work/page.txt")" -gt 50 ] || fail "${page#"$prefix"/} renders nearly empty"
    done
    LC_ALL=C grep -q '[^ -~]' <(gzip -dc "$man_en") && fail "the English manual page holds non-ASCII text"
    grep -q '^\.SH 説明$' <(gzip -dc "$man_ja") || fail "the Japanese manual page is not in Japanese"
fi

# Opening from a file manager: the entry takes files and names their types, and the package
# list type is defined, so a package's own type is known where the program is installed.
need update-mime-database
need gio
grep -q '^Exec=parapara %F$' "$desktop" || fail "the desktop entry does not take files (%F)"
for type in image/png image/jpeg application/x-parapara-package; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not open $type"
done
mime_xml="$prefix/share/mime/packages/parapara.xml"
[ -f "$mime_xml" ] || fail "no shared-mime-info definition of the package type"
update-mime-database "$prefix/share/mime" || fail "update-mime-database rejects parapara.xml"
printf '5\r\n"a.bmp"\r\n' >"$work/Trip.KFM"
kfm_type="$(env XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/no-user-data" \
    gio info -a standard::content-type "$work/Trip.KFM" | sed -n 's/.*standard::content-type: //p')"
[ "$kfm_type" = application/x-parapara-package ] || fail "a .KFM file is of type '$kfm_type'"
rm "$work/Trip.KFM"

# Icons: each size a PNG of that size, found under the name the desktop entry gives.
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 32 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [ ! -f "$png" ]; then
        fail "no ${size}px icon"
        continue
    fi
    # PNG header: the width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}px icon is ${w}x${h}"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
if [ -f "$svg" ]; then
    # The hand-written SVG must show the same picture as the drawing code.
    rsvg-convert -w 256 -h 256 -b white "$svg" -o "$work/svg.png"
    convert "$prefix/share/icons/hicolor/256x256/apps/$icon.png" -background white -flatten "$work/png.png"
    rmse="$(compare -metric RMSE "$work/svg.png" "$work/png.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')" || true
    echo "scalable icon against drawn icon: RMSE $rmse"
    awk -v e="$rmse" 'BEGIN { exit !(e < 0.03) }' || fail "the SVG icon differs from the drawn one (RMSE $rmse)"
else
    fail "no scalable icon"
fi

# The installed program, started from a folder of its own, finds its bundled data in the
# installed tree (not in the build tree or the source).
cp "$lookup" "$prefix/bin/parapara-datalookup"
mkdir "$work/elsewhere"
if [ ${#data_files[@]} -gt 0 ]; then
    mapfile -t found < <(cd "$work/elsewhere" && "$prefix/bin/parapara-datalookup" "${data_files[@]}")
    for i in "${!data_files[@]}"; do
        [ "${found[$i]}" = "$prefix/share/parapara/${data_files[$i]}" ] ||
            fail "${data_files[$i]} is looked up at ${found[$i]}"
    done
fi
rm "$prefix/bin/parapara-datalookup"
# ... and writes a video through the video module installed with it, found from where the
# program itself is installed.
mapfile -t modules < <(find "$prefix" -name 'parapara_videoencoder.so')
[ ${#modules[@]} -eq 1 ] && [[ "${modules[0]}" == "$prefix/lib"*/parapara/parapara_videoencoder.so ]] ||
    fail "the video module is not installed in lib/parapara: ${modules[*]:-none}"
if [ ${#data_files[@]} -gt 0 ]; then
    (cd "$work/elsewhere" && "$prefix/bin/parapara" --export "$work/video.mp4" "$prefix/share/parapara/sample1") ||
        fail "the installed program could not write an MP4"
    [ "$(head -c 8 "$work/video.mp4" 2>/dev/null | tail -c 4)" = ftyp ] || fail "the installed program's MP4 is not one"
fi
# ... and shows its main window there (no missing plugin or library ends it at start): the
# real window system on a virtual screen of its own (the server picks a free display number
# itself, so checks running side by side do not collide), the window looked for by caption.
need Xvfb
need xdotool
need xprop
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# Under the sanitizers, libxkbcommon-x11 (a system library) hands strndup an atom name that is
# not NUL-terminated but exactly as long as the count it gives; the strict string check counts
# the missing terminator as a read past the buffer. Only that check is relaxed, only here.
asan_options="${ASAN_OPTIONS:-}"
[ -n "$asan_options" ] && asan_options="$asan_options:strict_string_checks=0"
# The caption is the desktop entry's name in the language the desktop asks for: the translation
# is found from where the program is installed. Preferences and kept animations go to folders
# of the check's own, so a language chosen by the user does not decide. The caption is read as
# a window manager reads it (_NET_WM_NAME, UTF-8): the legacy name drops what the locale cannot
# encode, a Japanese application name beside an English caption for one.
shows_main_window() {
    local lang="$1" caption="$2" program window captions rc=3
    (cd "$work/elsewhere" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        ASAN_OPTIONS="$asan_options" QT_QPA_PLATFORM=xcb "$prefix/bin/parapara") &
    program=$!
    for _ in $(seq 1 150); do
        captions="$(for window in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
            LC_ALL=C.UTF-8 xprop -id "$window" -notype _NET_WM_NAME || true
        done)"
        if grep -qxF "_NET_WM_NAME = \"$caption\"" <<<"$captions"; then
            rc=0
            break
        fi
        if ! kill -0 "$program" 2>/dev/null; then
            rc=2
            break
        fi
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    case "$rc" in
        2) fail "the installed program ended at start in $lang without showing its main window" ;;
        3) fail "the installed program showed no main window captioned '$caption' in $lang within 15 s" ;;
    esac
}
shows_main_window C "$(sed -n 's/^Name\[ja\]=//p' "$desktop")"
shows_main_window en_US.UTF-8 "$(sed -n 's/^Name=//p' "$desktop")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into its current folder at start"

if [ "$failures" -gt 0 ]; then
    echo "$failures install check(s) failed" >&2
    exit 1
fi
echo "install checks passed"
