// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcountdialog.h"
#include "cellpicker.h"
#include "favouriteswindow.h"
#include "howtowindow.h"
#include "packageexportwindow.h"
#include "packageloadwindow.h"
#include "sampledialog.h"
#include "secondarywindow.h"

namespace pp {

// The one instance of each secondary window.
class SecondaryWindows {
public:
    explicit SecondaryWindows(AppContext& context)
        : cellPicker(context),
          cellCountDialog(context),
          howTo(context),
          sampleDialog(context),
          favourites(context),
          packageExport(context),
          packageLoad(context) {}

    WindowHolder<CellPicker> cellPicker;
    WindowHolder<CellCountDialog> cellCountDialog;
    WindowHolder<HowToWindow> howTo;
    WindowHolder<SampleDialog> sampleDialog;
    WindowHolder<FavouritesWindow> favourites;
    WindowHolder<PackageExportWindow> packageExport;
    WindowHolder<PackageLoadWindow> packageLoad;
};

}  // namespace pp
