#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A window connects a handler of the user's actions only through connectHandler
# (windows/handlerguard.h), which runs it under the handler guard. A plain connect in
# windows/*.cpp is left for displays that follow a change and cannot fail, named below; a new one
# must be added here, in sight of review, or go through the guard. A plain connect to a lambda is
# never accepted: what it runs cannot be named here. Prints each connect that breaks this.
# Usage: check_handlers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# Slots a plain connect may name: each repaints, shows a value, or follows the state or a view's
# choice.
displays=(
    AnimationEditor::showUndoNames    # the undo items' names
    AnimationEditor::updateItems      # which edit items are enabled
    CellPicker::showCounter           # the picker's cell number
    CellStripModel::follow            # the strip's items follow the frames
    CellStripModel::makeThumbnails    # the thumbnails made while the strip is shown
    CellStripModel::thumbnailReady    # a thumbnail came in
    ChoiceGroup::show                 # a group's mark follows the state
    ChoiceGroup::showCurrent          # a group's mark follows a choice made elsewhere
    History::retranslate              # the steps named again in a new language
    DrawingController::reportSaveFailure  # a drawing's file could not be written: said once
    DrawingController::showChange     # the part of a drawing that changed repainted
    DrawingController::showDrawing    # the larger views given a drawing's new picture
    DrawingController::showToolBar    # the tool bar follows drawing on and full screen
    FrameView::showDecoded            # a frame decoded at the view's size
    FrameView::showFrames             # frames that changed repainted
    FrameView::showNewFrame           # the frame on screen repainted
    FrameView::viewChanged            # the view repainted for a view's choice
    MainWindow::enableStart           # 「開始」 enabled while stopped
    MainWindow::followFrameOnScreen   # the strip keeps the frame on screen in view
    # The window laid out for a view's choice, within the guarded handler that made it.
    MainWindow::applyViewMode         # the window laid out for drawing on or off
    MainWindow::fillScreen            # the window fills the screen or comes back
    MainWindow::showCellStrip         # the strip shown and the window sized for it
    MainWindow::showZoom              # the window sized for the zoom
    MainWindow::updateCacheTarget     # frames decoded at the area's size once a resize settles
    NumberLabel::showNumber           # the frame counter, the count
    QAction::setChecked               # a check mark follows the state
    QWidget::update                   # a repaint
)

bad=0
# Each connect call of the files, with the last member function it names (its slot), or
# "lambda"; the perl program is quoted whole.
# shellcheck disable=SC2016
while IFS=$'\t' read -r file slot; do
    if [[ "$slot" == lambda ]]; then
        echo "$file: a plain connect to a lambda; connect a handler through connectHandler"
        bad=1
    elif ! printf '%s\n' "${displays[@]}" | grep -xF -- "$slot" >/dev/null; then
        echo "$file: a plain connect to $slot; a handler goes through connectHandler, a display is named in $0"
        bad=1
    fi
done < <(git ls-files -- 'windows/*.cpp' | xargs perl -0777 -ne '
    while (/(?<![\w:>.])(?:QObject::)?connect\s*\(/g) {
        my ($start, $depth, $i) = (pos, 1, pos);
        while ($depth > 0 && $i < length) {
            my $c = substr($_, $i++, 1);
            $depth++ if $c eq "(";
            $depth-- if $c eq ")";
        }
        my $call = substr($_, $start, $i - $start - 1);
        my @slots = $call =~ /&(\w+::\w+)/g;
        my $slot = $call =~ /\[[^\]]*\]\s*(\([^)]*\))?\s*\{/ ? "lambda" : ($slots[-1] // "lambda");
        print "$ARGV\t$slot\n";
    }')
if [ "$bad" != 0 ]; then
    exit 1
fi
echo "every handler of a window is connected through the guard"
