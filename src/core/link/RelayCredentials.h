#pragma once

#include <QString>

// The remote ID and password as a script or a manifest gives them, checked before anything is sent. The login
// packet packs hex digits only and stops at the first pair holding anything else, so an ID with a typo in it
// would log in with a shorter ID, or another unit's: a text that is not all hex digits is refused instead.
// False with the reason; the password itself never appears in it.
bool checkRelayCredentials(const QString& id, const QString& password, QString* error);

// The reason alone for one of the two texts ("远程ID号" or "远程密码"), or empty when it is sound.
QString relayCredentialProblem(const QString& label, const QString& text);
