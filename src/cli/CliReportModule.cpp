// SPDX-License-Identifier: MIT
#include "CliReportModule.h"

#include "ProductVersion.h"
#include "project/FileBytes.h"
#include "report/ReportModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace CliReportModule {

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(CliReportModule)
public:
    static QString missing() { return tr("文件不存在"); }
    static QString otherBuild(const QString& version) { return tr("它属于另一个版本（%1）").arg(version); }
    static QString failed(const QString& path, const QString& reason)
    {
        return tr("无法生成报告：报告模块“%1”无法载入：%2").arg(FileBytes::displayName(path), reason);
    }
};

QString programFolder;

// The running program's folder. Read from the system before an application object exists (the module makes
// it), so not QCoreApplication::applicationDirPath().
QString runningProgramFolder()
{
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return QCoreApplication::applicationDirPath();
#endif
}

// The outcome of the one attempt to load the module. It is made before the interface language is installed,
// so the reason is kept as a kind and worded when shown.
struct Loaded
{
    enum class Failure { None, Missing, Unloadable, OtherBuild };
    bool tried = false;
    // Kept for the process's life and never unloaded: the application object the module makes lives until the
    // program ends.
    QLibrary* library = nullptr;
    const ReportModule* module = nullptr;
    Failure failure = Failure::None;
    QString detail; // the loader's words, or the module's version

    QString reason() const
    {
        switch (failure) {
        case Failure::Missing:
            return Text::missing();
        case Failure::OtherBuild:
            return Text::otherBuild(detail);
        default:
            return detail;
        }
    }
};

Loaded& loaded()
{
    static Loaded state;
    if (state.tried)
        return state;
    state.tried = true;
    const QString file = path();
    if (!QFileInfo(file).isFile()) {
        state.failure = Loaded::Failure::Missing;
        return state;
    }
    auto* library = state.library = new QLibrary(file);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry =
        library->load() ? reinterpret_cast<ReportModuleEntryFunction>(library->resolve(ReportModuleEntry)) : nullptr;
    if (!entry) {
        state.failure = Loaded::Failure::Unloadable;
        state.detail = library->errorString();
        return state;
    }
    const ReportModule* module = entry();
    // The revision is read only once the other two match: an older table may end before it.
    if (QString::fromUtf8(module->version) != productVersion() || module->inputSize != sizeof(ReportInput) ||
        module->revision != ReportModuleRevision) {
        state.failure = Loaded::Failure::OtherBuild;
        state.detail = QString::fromUtf8(module->version);
        return state;
    }
    state.module = module;
    return state;
}

} // namespace

QString path()
{
    const QString folder = programFolder.isEmpty() ? runningProgramFolder() : programFolder;
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(DTUCONF_REPORT_MODULE));
}

void setProgramFolder(const QString& folder)
{
    programFolder = folder;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    const Loaded& state = loaded();
    return state.module ? state.module->makeApplication(argc, argv) : nullptr;
}

bool writePdf(const ReportInput& input, const QString& pdfPath, QString* error)
{
    const Loaded& state = loaded();
    if (!state.module) {
        *error = Text::failed(path(), state.reason());
        return false;
    }
    return state.module->writePdf(input, pdfPath, error);
}

} // namespace CliReportModule
