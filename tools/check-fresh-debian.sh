#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package into a fresh, minimal Debian 12 (debootstrap into a folder) with
# apt, as a user would, and runs it there on a virtual screen: the main window must appear and
# sample 1 must load from the installed pictures. Needs root, debootstrap and the Debian
# archive; takes a few minutes, so it is not part of scripts/test.
# Usage: tools/check-fresh-debian.sh PACKAGE.deb [SCREENSHOT.png]
set -euo pipefail
deb="$(realpath "$1")"
shot="$(realpath -m "${2:-fresh-debian.png}")"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
for tool in debootstrap chroot convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 1; }

root="$(mktemp -d)"
chmod 755 "$root"  # apt and man-db drop to their own users inside
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    umount "$root/dev" 2>/dev/null || true
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "debootstrap bookworm (minbase) ..."
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    { tail "$root.log" >&2; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/" 2>/dev/null || true
cp "$deb" "$root/root/"

echo "apt-get install ./$(basename "$deb") ..."
chroot "$root" env DEBIAN_FRONTEND=noninteractive bash -c \
    "apt-get update -qq && apt-get install -y -qq /root/$(basename "$deb") >/dev/null"
chroot "$root" dpkg-query -W -f='installed: ${Package} ${Version}\n' parapara
# Only for driving it: a virtual screen, a mouse and a screenshot.
chroot "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends xvfb xauth xdotool x11-apps >/dev/null

cat >"$root/root/run.sh" <<'INNER'
#!/bin/bash
set -u
cd "$(mktemp -d)"
parapara &
pid=$!
for _ in $(seq 50); do
    w=$(xdotool search --onlyvisible --name "^ぽてりこアニメーション$" | head -1)
    [ -n "$w" ] && break
    sleep 0.2
done
[ -n "$w" ] || { echo "no main window" >&2; exit 1; }
echo "main window shown"
sleep 0.5
# 「メニュー」→「サンプルアニメのロード」, then 「サンプル１」 and 「決定」 in the dialog.
xdotool mousemove --window "$w" 30 10 click 1
sleep 0.4
xdotool key Down Down Return
sleep 0.8
s=$(xdotool search --onlyvisible --name "^サンプルアニメのロード$" | head -1)
[ -n "$s" ] || { echo "no sample dialog" >&2; exit 1; }
xdotool mousemove --window "$s" 30 32 click 1
sleep 0.2
xdotool mousemove --window "$s" 76 132 click 1
sleep 0.8
if xdotool search --onlyvisible --name "^サンプルアニメのロード$" >/dev/null; then
    echo "sample 1 did not load" >&2
    exit 1
fi
echo "sample 1 loaded"
xwd -root -silent >/root/shot.xwd
kill "$pid"
INNER
chmod +x "$root/root/run.sh"
timeout 120 chroot "$root" xvfb-run -a -s "-screen 0 640x480x24" /root/run.sh
convert "$root/root/shot.xwd" -crop 320x260+0+0 "$shot"
echo "fresh Debian 12: installed and ran; screenshot $shot"
