// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packageexportwindow.h"

#include "busycursor.h"

#include "animationstate.h"
#include "codepage.h"
#include "dialogcontrols.h"
#include "listfiles.h"
#include "platform.h"
#include "twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <utility>

namespace pp {

namespace {

const QString kExplanation =
    QStringList{
        QStringLiteral("自作アニメのコンバート"),
        QString(),
        QStringLiteral("コンバートを行うと他の人にも自分の作ったアニメーション"),
        QStringLiteral("を見せることができるようになります。"),
        QStringLiteral("\u3000フォルダの名前をいれて「コンバート開始」ボタンを押して"),
        QStringLiteral("ください。このソフトと同じフォルダ内にＫＦＭファイルと、ア"),
        QStringLiteral("ニメセルの絵をまとめたフォルダが作られます。"),
    }
        .join(u'\n');

// Characters a package name cannot hold: the folder separators and the drive colon, which would
// put the package elsewhere, and what the systems packages are shared with refuse in names.
const QString kForbiddenInNames = QStringLiteral("\\/:<>\"|?*");

}  // namespace

PackageExportWindow::PackageExportWindow(AppContext& context)
    : SecondaryWindow(context, QStringLiteral("Form7"), QStringLiteral("コンバート"),
                      twipsSize(4635, 2520)) {
    explanation_ = makeLabel(this, QStringLiteral("Label1"), kExplanation,
                             twipsRect(120, 120, 4455, 1335), Qt::white);
    nameCaption_ = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("フォルダの名前"),
                             twipsRect(120, 1560, 1215, 255), Qt::white);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("Text1"));
    nameEdit_->setGeometry(twipsRect(1440, 1560, 1815, 270));
    startButton_ = new QPushButton(QStringLiteral("コンバート開始"), this);
    startButton_->setObjectName(QStringLiteral("Command1"));
    startButton_->setGeometry(twipsRect(1440, 1920, 1815, 495));
    setTabOrder(nameEdit_, startButton_);
    setFocusProxy(nameEdit_);

    // Through a lambda: SecondaryWindow::on hands the base class to member-function handlers.
    on(startButton_, &QPushButton::clicked, [this] { exportPackage(); });
}

void PackageExportWindow::initialise() {
    SecondaryWindow::initialise();
    nameEdit_->setFocus();
}

void PackageExportWindow::showAlreadyMade() {
    context_.platform.showMessage(QStringLiteral("このフォルダはすでに作成されています。\n"
                                                 "フォルダ名を変えてください"),
                                  QStringLiteral("エラーメッセージ"));
}

bool PackageExportWindow::refuseName(const QString& name) {
    const QString title = QStringLiteral("エラー");
    if (name.isEmpty()) {
        context_.platform.showMessage(QStringLiteral("フォルダの名前を入力してください"), title);
        return true;
    }
    if (name == u"." || name == u"..") {
        context_.platform.showMessage(
            QStringLiteral("「%1」はフォルダの名前にできません。").arg(name), title);
        return true;
    }
    for (const QChar c : name) {
        if (kForbiddenInNames.contains(c) || c.unicode() < 0x20) {
            const QString shown = c.unicode() < 0x20 ? QStringLiteral("制御文字") : QString(c);
            context_.platform.showMessage(
                QStringLiteral("フォルダの名前に使えない文字「%1」があります。").arg(shown), title);
            return true;
        }
    }
    if (name.endsWith(u'.') || name.endsWith(u' ')) {
        // Such a name would lose its last character on some systems, and the package its
        // folder.
        context_.platform.showMessage(
            QStringLiteral("フォルダの名前の最後に「.」や空白は使えません。"), title);
        return true;
    }
    if (!formats::codePage932Holds(name)) {
        context_.platform.showMessage(
            QStringLiteral("フォルダの名前に、シフトJIS（コードページ932）で書けない文字「%1」が"
                           "あります。")
                .arg(formats::firstCharacterOutsideCodePage932(name)),
            title);
        return true;
    }
    return false;
}

void PackageExportWindow::exportPackage() {
    const QString name = nameEdit_->text();
    if (refuseName(name)) {
        return;
    }
    const QString here = QDir::toNativeSeparators(context_.platform.currentDirectory());
    const QString folder =
        here.endsWith(QDir::separator()) ? here + name : here + QDir::separator() + name;
    if (folder == context_.vars.lastPackageFolder || context_.platform.exists(folder)) {
        showAlreadyMade();
        return;
    }

    // Everything that can be refused is refused before anything is made.
    const AnimationData& cells = context_.state.data();
    QStringList names;
    for (int i = 0; i < cells.cellCount; ++i) {
        const QString& path = cells.cellPath.at(std::size_t(i));
        const QString& cellName = cells.cellName.at(std::size_t(i));
        if (path.isEmpty()) {
            throw Failure(Error{
                ErrorCode::FileMissing,
                QStringLiteral("%1番目のセルに絵が読み込まれていません。").arg(i + 1), QString()});
        }
        if (!formats::isBareName(cellName)) {
            throw Failure(Error{
                ErrorCode::BadName,
                QStringLiteral("%1番目のセルのファイル名が正しくありません。").arg(i + 1), path});
        }
        names << cellName;
    }
    const QByteArray list = formats::writePackageList(cells.frameRate, names).take();

    context_.platform.makeFolder(folder).check();
    fillPackage(folder, name + QStringLiteral(".kfm"), list);

    context_.vars.lastPackageFolder = folder;
    hide();
}

void PackageExportWindow::fillPackage(const QString& folder, const QString& listFile,
                                      const QByteArray& list) {
    const BusyCursor hourglass;
    const auto abandon = [&](const Error& cause, const QString& what) {
        Error error{cause.code, what + cause.message, cause.detail};
        if (const Status removed = context_.platform.removeFolder(folder); !removed) {
            error.detail += u'\n' + removed.error().message + u' ' + removed.error().detail;
        }
        throw Failure(std::move(error));
    };

    const AnimationData& cells = context_.state.data();
    // Cells with the same name share one file; copying the same picture twice gains nothing.
    QSet<std::pair<QString, QString>> copied;
    for (int i = 0; i < cells.cellCount; ++i) {
        const QString& source = cells.cellPath.at(std::size_t(i));
        const QString& name = cells.cellName.at(std::size_t(i));
        if (copied.contains({source, name})) {
            continue;
        }
        const Status status = context_.platform.copyFile(source, folder + QDir::separator() + name);
        if (!status) {
            abandon(status.error(),
                    QStringLiteral("コンバートできませんでした（%1番目のセル）。").arg(i + 1));
        }
        copied.insert({source, name});
    }
    // Last, and through a temporary file: an earlier list of that name survives any failure.
    if (const Status status = context_.platform.writeFile(listFile, list); !status) {
        abandon(status.error(), QStringLiteral("コンバートできませんでした。"));
    }
}

}  // namespace pp
