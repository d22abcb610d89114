// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pp {

class AnimationState;

// An animation the user opened or made, as it was opened: what opens it again.
struct RecentEntry {
    enum class Kind {
        Favourites,  // a favourites list read: its file
        Package,     // a package loaded or converted: its list file
        Pictures,    // pictures opened or dropped: the files, in order
        Folder,      // a folder opened or dropped
    };
    Kind kind = Kind::Pictures;
    QStringList paths;  // absolute

    // How the menu names it: a favourites list by its folder, a package by its name, pictures
    // by their folder and count (「bird (13枚)」), a folder by its name. Made when asked, in the
    // language of the moment: the list keeps only the kind and the paths.
    QString name() const;
    bool operator==(const RecentEntry&) const = default;
};

// The animations opened or made last, newest first, remembered across runs in the user's
// preferences.
class RecentList {
public:
    static constexpr int kMost = 10;

    explicit RecentList(Platform& platform);

    const QList<RecentEntry>& entries() const { return entries_; }
    // Puts it first; the same one earlier in the list moves up, the oldest beyond kMost go.
    void add(RecentEntry entry);
    void remove(const RecentEntry& entry);
    void clear();

    // The entry for files opened or dropped (pictures, a folder, a package).
    static RecentEntry forOpened(const Platform& platform, const QStringList& inputs);

    // Opens it again as it was opened. One whose files have gone is refused with an error that
    // names it, and leaves the list.
    Status reopen(AnimationState& state, const RecentEntry& entry);

private:
    void save();

    Platform& platform_;
    QList<RecentEntry> entries_;
};

}  // namespace pp
