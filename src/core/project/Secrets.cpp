// SPDX-License-Identifier: MIT
#include "Secrets.h"

namespace Secrets {

// Finds and hides the secret texts in the protocol records of the settings. The values and masked
// functions both walk all records and leave the choice to isSecretField, which goes by the field's
// key. The mask is a fixed six characters, so the length of a secret does not show.
QString mask(const QByteArray& secret)
{
    return secret.isEmpty() ? QString() : QStringLiteral("******");
}

bool isSecretField(const SettingsRecord& record, int field)
{
    const QByteArray key = record.fieldAt(field).key;
    // The isByte test also protects the callers: textBytes asserts a text field, and they call it
    // only after this has returned true.
    return !record.fieldAt(field).isByte && (key == "password" || key == "deviceKey");
}

QList<QByteArray> values(const CommSettings& settings)
{
    QList<QByteArray> found;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        const SettingsRecord& record = *settings.record(p);
        for (int f = 0; f < int(record.layout().fields.size()); ++f) {
            if (isSecretField(record, f) && !record.textBytes(f).isEmpty())
                found.append(record.textBytes(f));
        }
    }
    return found;
}

CommSettings masked(const CommSettings& settings)
{
    CommSettings copy = settings;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        SettingsRecord& record = *copy.record(p);
        for (int f = 0; f < int(record.layout().fields.size()); ++f) {
            if (isSecretField(record, f))
                record.setTextBytes(f, mask(record.textBytes(f)).toLatin1());
        }
    }
    return copy;
}

} // namespace Secrets
