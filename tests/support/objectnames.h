// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The object names the windows' controls carry from their design, as automation and the
// accessibility tree see them. Written down here on their own rather than taken from the
// windows, so a control that loses its name fails the tests.
namespace pp::test::names {

namespace mainWindow {
inline const QString startButton = QStringLiteral("Command1");  // 「開始」
inline const QString stopButton = QStringLiteral("Command2");   // 「ストップ！」
inline const QString counterLabel = QStringLiteral("Label1");   // the frame counter
inline const QString countLabel = QStringLiteral("Label2");     // the cell count
}  // namespace mainWindow

namespace picker {
inline const QString takeButton = QStringLiteral("Command1");  // 「決定！」
inline const QString backButton = QStringLiteral("Command2");  // 「１つ戻る」
inline const QString driveList = QStringLiteral("Drive1");
inline const QString folderList = QStringLiteral("Dir1");
inline const QString fileList = QStringLiteral("File1");
inline const QString preview = QStringLiteral("Image1");
inline const QString counterLabel = QStringLiteral("Label2");
inline const QString previewCaption = QStringLiteral("Label4");
}  // namespace picker

namespace countDialog {
inline const QString upOne = QStringLiteral("Command1");
inline const QString downOne = QStringLiteral("Command2");
inline const QString acceptButton = QStringLiteral("Command3");  // 「決定」
inline const QString upTen = QStringLiteral("Command4");
inline const QString downTen = QStringLiteral("Command5");
inline const QString upHundred = QStringLiteral("Command6");
inline const QString downHundred = QStringLiteral("Command7");
inline const QString dismissButton = QStringLiteral("Command8");  // 「やめる」
inline const QString numberLabel = QStringLiteral("Label1");
inline const QString question = QStringLiteral("Label2");
}  // namespace countDialog

namespace howTo {
inline const QString dismissButton = QStringLiteral("Command1");  // 「わかった」
inline const QString paintButton = QStringLiteral("Command2");    // 「お絵描きソフト」
inline const QString firstWords = QStringLiteral("Label1");
inline const QString steps = QStringLiteral("Label2");
inline const QString fileTypes = QStringLiteral("Label7");
inline const QString drawWords = QStringLiteral("Label8");
}  // namespace howTo

namespace sampleDialog {
inline const QString faceOption = QStringLiteral("Option(0)");
inline const QString birdOption = QStringLiteral("Option(1)");
inline const QString thirdOption = QStringLiteral("Option(2)");
inline const QString loadButton = QStringLiteral("Command1");     // 「決定」
inline const QString dismissButton = QStringLiteral("Command2");  // 「やめる」
}  // namespace sampleDialog

namespace favourites {
inline const QString registerButton = QStringLiteral("Command1");  // 「登録する」
inline const QString dismissButton = QStringLiteral("Command2");   // 「やめる」
inline const QString readButton = QStringLiteral("Command3");      // 「読み出し」
inline const QString explanation = QStringLiteral("Label1");
inline const QString warning = QStringLiteral("Label2");
}  // namespace favourites

namespace packageExport {
inline const QString startButton = QStringLiteral("Command1");  // 「コンバート開始」
inline const QString nameEdit = QStringLiteral("Text1");
inline const QString explanation = QStringLiteral("Label1");
inline const QString nameCaption = QStringLiteral("Label2");
}  // namespace packageExport

namespace packageLoad {
inline const QString loadButton = QStringLiteral("Command1");  // 「読み出し」
inline const QString packageList = QStringLiteral("File1");
}  // namespace packageLoad

}  // namespace pp::test::names
