// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace pp::bench {

class BenchProgram;

struct FavouritesTimes {
    std::int64_t toStateNs = -1;    // click to the last change of the animation state
    std::int64_t toMessageNs = -1;  // click to the message box that ends the read
};

// Reads the files as the favourites list "my_anime" through 「読み出し」, as a user does, in a
// temporary current directory; the current directory is put back afterwards. Times of -1: the
// program has no favourites window. Ends the process when the read fails.
FavouritesTimes readFavourites(BenchProgram& program, const QStringList& files);
// Makes the files the animation through the favourites read, as a user brings cells back, or
// through the picture loader where the program has no favourites window.
void bringCells(BenchProgram& program, const QStringList& files);

// Chooses the main window's menu item of that object name and returns the top-level window of
// the given object name it opened, or nullptr when there is none.
QWidget* openWindow(QWidget& mainWindow, const QString& actionName, const QString& windowName);

// Answers every message box as soon as it is shown and remembers the first one, so that a
// handler that ends with a message runs to its end without a person.
class MessageCatcher : public QObject {
public:
    MessageCatcher();
    ~MessageCatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    int count = 0;
    QString firstText;
    std::int64_t firstShownNs = 0;
};

}  // namespace pp::bench
