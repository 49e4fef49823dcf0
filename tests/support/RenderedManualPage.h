// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A manual page as `man -l` shows it to a reader, wide enough that no line is broken, with groff's warnings
// (what lintian reports of a page) apart. Typographic dashes and quotes read as the ASCII the program prints,
// and every run of white space as one space, so that the declared texts can be looked up in it.
struct RenderedManualPage
{
    bool ran = false;
    int exitCode = -1;
    QString text;
    QString warnings;

    explicit RenderedManualPage(const QString& path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("400"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("MANPAGER"));
        env.remove(QStringLiteral("PAGER"));
        env.remove(QStringLiteral("MAN_KEEP_FORMATTING"));
        QProcess man;
        man.setProcessEnvironment(env);
        man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-l"), path});
        if (!man.waitForFinished(60000)) {
            man.kill();
            man.waitForFinished();
            return;
        }
        ran = man.exitStatus() == QProcess::NormalExit;
        exitCode = man.exitCode();
        warnings = QString::fromUtf8(man.readAllStandardError());
        text = QString::fromUtf8(man.readAllStandardOutput());
        for (const QChar dash : {QChar(0x2010), QChar(0x2011), QChar(0x2212)})
            text.replace(dash, QLatin1Char('-'));
        text.replace(QChar(0x2018), QLatin1Char('\'')).replace(QChar(0x2019), QLatin1Char('\''));
        text = text.simplified();
    }

    // Whether the page shows text, white space taken as in the page.
    bool shows(const QString& shown) const { return text.contains(shown.simplified()); }
};
