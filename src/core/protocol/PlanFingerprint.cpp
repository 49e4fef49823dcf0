// SPDX-License-Identifier: MIT
#include "PlanFingerprint.h"

#include <QCryptographicHash>

QString planFingerprint(const DownloadPlan& plan)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(plan.connection == ConnectionKind::Serial ? QByteArrayView("dtuconf plan, serial\n")
                                                           : QByteArrayView("dtuconf plan, relay\n"));
    for (const PlannedCommand& command : plan.commands) {
        // Each command with its length, so that no two different sequences hash the same bytes.
        const QByteArray length = QByteArray::number(command.text.size()) + ':';
        hash.addData(length);
        hash.addData(command.text);
    }
    return QString::fromLatin1(hash.result().left(16).toHex());
}
