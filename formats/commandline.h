// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pp::formats {

// What the program was asked to do on its command line: `parapara [FILE|FOLDER]…`, or
// `parapara --export OUT.gif|OUT.webp|OUT.mp4|OUT.webm|OUT.png [--rate 1|5|10|24] [--loop]
// INPUT…`.
struct CommandLine {
    enum class Action {
        Run,          // open the window, with `inputs` made the animation when there are any
        ShowHelp,     // print `text` on standard output and end with status 0
        ShowVersion,  // likewise
        UsageError,   // print `text` on standard error and end with status 2, no window
        Export,       // write `inputs` as the animation file `exportPath`, no window
    };
    Action action = Action::Run;
    // Files and folders in the order given, as written.
    QStringList inputs;
    // The help or version text, or the problem followed by the usage.
    QString text;
    // --export OUT [--rate R] [--loop]: the file, the rate as given (0 when it is
    // not a number, none when not given) and the loop switch.
    QString exportPath;
    std::optional<int> rate;
    bool loop = false;
};

// The exit status of a command line that does not run the program.
inline constexpr int kUsageExitStatus = 2;

// Reads the arguments (the program's own path first). The toolkit's own options (-platform,
// -style, …) are passed over: the application object takes them. The texts name the program
// as QCoreApplication does, so one should exist when the text is printed; nothing here needs
// a display.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace pp::formats
