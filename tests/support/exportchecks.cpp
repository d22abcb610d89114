// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/exportchecks.h"

#include "animexport/animationexport.h"
#include "platform/workpools.h"

#include "tests/support/scratchvolume.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTest>

#include <atomic>

namespace pp::test {

// Order matters here: the earlier file and, on a mounted disk, the filler are written before
// arm(), and disarm() comes right after the export, so only the export itself runs against the
// full disk or the size limit.
void verifyFullDiskKeepsEarlierFile(const QString& folder, ExportJob job) {
    // Where no disk can be mounted, a limit on the size of any file stops the write midway.
    FullDisk disk(folder, 256 * 1024, 40 * 1024);
    // At 50 KiB this is larger than the 40 KiB file limit, so under an armed limit this write
    // would itself fail; it can only be made before arm().
    const QByteArray earlier(50 * 1024, 'e');
    writeBytes(job.outputPath, earlier);
    if (disk.mounted()) {
        // All but 40 KiB of the disk is taken: less than the new file needs.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Leaves exactly 40 KiB free: on the 256 KiB volume with, say, 250 KiB available, the
        // filler takes 210 KiB.
        const qint64 room = QStorageInfo(folder).bytesAvailable() - 40 * 1024;
        QVERIFY(room > 0);
        QCOMPARE(filler.write(QByteArray(room, 'x')), room);
        // Flushed so the filler's bytes are on the volume, and its space taken, before the export
        // starts.
        QVERIFY(filler.flush());
    }
    if (!disk.arm()) {
        QFAIL(qPrintable(
            QStringLiteral("neither a small disk nor a file size limit can be made here (%1)")
                .arg(disk.why)));
    }
    WorkPools workers;
    const Status status = exportAnimation(job, workers.background());
    disk.disarm();
    QVERIFY(!status.ok());
    QCOMPARE(status.error().code, ErrorCode::WriteFailed);
    // disk.reason differs with the way the disk fills (tmpfs or size limit), so the detail is
    // checked against the reason chosen for this run.
    QVERIFY2(status.error().detail.contains(disk.reason), qPrintable(status.error().detail));
    QVERIFY(status.error().detail.startsWith(QDir::toNativeSeparators(job.outputPath)));
    QCOMPARE(readBytes(job.outputPath), earlier);
    // Besides the filler, only the output may remain, so no temporary file from the export is left
    // in the folder.
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QFileInfo(job.outputPath).fileName()});
}

void verifyCancelKeepsEarlierFile(const ExportJob& job) {
    writeBytes(job.outputPath, "earlier");
    std::atomic<bool> cancelled = false;
    int reports = 0;
    ExportControl control;
    control.cancelled = &cancelled;
    control.progress = [&](int done, int total) {
        ++reports;
        QVERIFY(done <= total);
        // Setting the flag at the fifth report and then counting exactly five reports checks that
        // the export stops before reporting again.
        if (done == 5) {
            cancelled = true;
        }
    };
    WorkPools workers;
    const Status status = exportAnimation(job, workers.background(), control);
    QVERIFY(!status.ok());
    QVERIFY(isCancellation(status.error()));
    QCOMPARE(reports, 5);
    QCOMPARE(readBytes(job.outputPath), QByteArray("earlier"));
    const QFileInfo output(job.outputPath);
    const QStringList left = output.dir().entryList(QDir::Files);
    // Every file whose name contains the output's base name is counted, so the output itself must
    // be the only one.
    QCOMPARE(left.filter(output.completeBaseName()), QStringList{output.fileName()});
}

}  // namespace pp::test
