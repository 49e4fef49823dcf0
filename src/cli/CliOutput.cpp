#include "CliOutput.h"

namespace CliOutput {

void line(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
    device.write("\n");
}

int fail(QIODevice& err, const QString& reason, int code)
{
    line(err, QStringLiteral("dtuconf-cli: ") + reason);
    return code;
}

} // namespace CliOutput
