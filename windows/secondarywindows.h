// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/cellcountdialog.h"
#include "windows/cellpicker.h"
#include "windows/favouriteswindow.h"
#include "windows/howtowindow.h"
#include "windows/packageexportwindow.h"
#include "windows/packageloadwindow.h"
#include "windows/sampledialog.h"
#include "windows/secondarywindow.h"

namespace pp {

// The one instance of each secondary window.
class SecondaryWindows {
public:
    // Builds only the holders: each window is made at its first get() or show(), not here.
    explicit SecondaryWindows(AppContext& context)
        : cellPicker(context),
          cellCountDialog(context),
          howTo(context),
          sampleDialog(context),
          favourites(context),
          packageExport(context),
          packageLoad(context) {}

    // Members are destroyed in reverse order, so windows still held go from packageLoad back to
    // cellPicker.
    WindowHolder<CellPicker> cellPicker;
    // The sample dialog may make this one hidden through get(), to hand it the loaded cell count.
    WindowHolder<CellCountDialog> cellCountDialog;
    WindowHolder<HowToWindow> howTo;
    WindowHolder<SampleDialog> sampleDialog;
    WindowHolder<FavouritesWindow> favourites;
    WindowHolder<PackageExportWindow> packageExport;
    WindowHolder<PackageLoadWindow> packageLoad;
};

}  // namespace pp
