// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/recentlist.h"

#include "transactions/favourites.h"
#include "transactions/openfiles.h"
#include "transactions/packageload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::RecentList)
};

}  // namespace

namespace {

const QString kKey = QStringLiteral("recent/animations");
// Each string's position is the Kind's value: the constructor maps a stored string to its index
// and save maps the index back, so this order must follow the enum's.
const QStringList kKinds = {QStringLiteral("favourites"), QStringLiteral("package"),
                            QStringLiteral("pictures"), QStringLiteral("folder")};

// The name of the folder that holds `path`, taken as an absolute folder: "/x/bird/bird1.bmp" gives
// "bird".
QString folderName(const QString& path) {
    return QFileInfo(path).absoluteDir().dirName();
}

}  // namespace

QString RecentEntry::name() const {
    // value(0) gives an empty string for an entry with no paths instead of reading past the list.
    const QString first = paths.value(0);
    switch (kind) {
        case Kind::Favourites:
            return folderName(first);
        case Kind::Package:
            // The name up to the last dot: "bird.kfm" gives "bird", "a.b.kfm" gives "a.b".
            return QFileInfo(first).completeBaseName();
        case Kind::Folder:
            return QFileInfo(first).fileName();
        case Kind::Pictures:
            break;
    }
    //: A recent animation of pictures: %1 is their folder's name, %n how many there are.
    return Texts::tr("%1 (%n picture(s))", nullptr, int(paths.size())).arg(folderName(first));
}

RecentList::RecentList(Platform& platform) : platform_(platform) {
    // Each stored item is a string list, with the kind's string first and the paths after it.
    const QVariantList stored = platform_.preference(kKey, QVariantList()).toList();
    for (const QVariant& item : stored) {
        const QStringList fields = item.toStringList();
        const qsizetype kind = kKinds.indexOf(fields.value(0));
        // Items of an unknown kind or without a path are skipped, as are any past the first kMost
        // kept.
        if (kind < 0 || fields.size() < 2 || entries_.size() >= kMost) {
            continue;
        }
        entries_.append(RecentEntry{RecentEntry::Kind(kind), fields.mid(1)});
    }
}

void RecentList::save() {
    QVariantList stored;
    for (const RecentEntry& entry : entries_) {
        stored.append(QStringList{kKinds.at(int(entry.kind))} + entry.paths);
    }
    platform_.setPreference(kKey, stored);
}

void RecentList::add(RecentEntry entry) {
    // Equal means the same kind and the same paths in the same order, so reopening an entry moves
    // it up rather than adding it twice.
    entries_.removeAll(entry);
    entries_.prepend(std::move(entry));
    while (entries_.size() > kMost) {
        entries_.removeLast();
    }
    // Every change is written to the preferences at once.
    save();
}

void RecentList::remove(const RecentEntry& entry) {
    entries_.removeAll(entry);
    save();
}

void RecentList::clear() {
    entries_.clear();
    save();
}

RecentEntry RecentList::forOpened(const Platform& platform, const QStringList& inputs) {
    QStringList paths;
    for (const QString& input : inputs) {
        paths.append(platform.resolvePath(input));
    }
    // The folder test comes first, so a folder whose name ends in ".kfm" opens as a folder; the
    // extension test ignores case.
    if (paths.size() == 1 && platform.isFolder(paths.front())) {
        return {RecentEntry::Kind::Folder, paths};
    }
    if (paths.size() == 1 && paths.front().endsWith(u".kfm", Qt::CaseInsensitive)) {
        return {RecentEntry::Kind::Package, paths};
    }
    return {RecentEntry::Kind::Pictures, paths};
}

Status RecentList::reopen(AnimationState& state, const RecentEntry& entry) {
    // Every path is checked before anything is opened. The first missing one removes the entry,
    // which saves the list, and the error quotes the entry's menu name along with that path.
    for (const QString& path : entry.paths) {
        if (!platform_.exists(path)) {
            remove(entry);
            return Error{
                ErrorCode::FileMissing,
                Texts::tr("\"%1\" cannot be found, so it cannot be opened.").arg(entry.name()),
                QDir::toNativeSeparators(path)};
        }
    }
    Status opened;
    switch (entry.kind) {
        case RecentEntry::Kind::Favourites:
            opened = readFavouritesFrom(platform_, state, entry.paths.front());
            break;
        case RecentEntry::Kind::Package:
            opened = loadPackage(platform_, state, entry.paths.front(),
                                 packageFolderOf(platform_, entry.paths.front()));
            break;
        case RecentEntry::Kind::Pictures:
        case RecentEntry::Kind::Folder:
            opened = openFiles(platform_, state, entry.paths);
            break;
    }
    // Only a successful open moves the entry to the front; after a failed one it stays where it
    // was.
    if (opened.ok()) {
        add(entry);
    }
    return opened;
}

}  // namespace pp
