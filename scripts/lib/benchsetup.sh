# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the benchmark scripts (sourced, not run).

# Starts an Xvfb server of 1920 x 1080 on a display number it picks itself, so that other X
# servers started on this machine at the same time cannot take it over; sets `xvfb` to its
# process id and exports DISPLAY. Its log and display number go into the folder $1.
start_own_xvfb() {
    local scratch="$1"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$scratch/display" ] && break
        sleep 0.05
    done
    [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$scratch/display")"
}

# Makes the benchmarks' data sets in the folder $2 with the benchmark programs in $1, unless a
# complete set is there already.
make_data_sets() {
    local bin="$1" data="$2"
    if [ ! -f "$data/complete" ]; then
        echo "Making the data sets in $data ..." >&2
        mkdir -p "$data"
        QT_QPA_PLATFORM=offscreen "$bin/bench_gendata" "$data"
        touch "$data/complete"
    fi
}
