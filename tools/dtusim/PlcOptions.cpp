// SPDX-License-Identifier: MIT
#include "PlcOptions.h"

#include "plc/PlcLine.h"

#include <QCommandLineParser>

namespace {

// The values listed here are computed by ruleWords() in PlcMap.cpp, and the map file's form is
// read by PlcMap::fromText(); a change there has to be repeated here. The text is converted with
// fromLatin1(), so keep it to plain ASCII.
const char* const description =
    "Simulated Modbus RTU PLC for dtuconf, on a pseudo-terminal.\n"
    "The map comes from --project FILE or --map FILE. From a project, every variable of slot i (0-based) reads:\n"
    "  bit: 1 for an even slot, 0 for an odd one    signed 16-bit: -(100 + i)    unsigned 16-bit: 1000 + i\n"
    "  signed 32-bit: -(100000 + i)    unsigned 32-bit: 3000000000 + i    float: 12.5 + i\n"
    "as raw registers (decimals then move the point), in the variable's word order; where two variables share a\n"
    "register the lower slot's value stays. A map file holds lines \"STATION TYPE ADDRESS VALUE...\" (TYPE 0X, 1X,\n"
    "3X or 4X; values decimal or 0x hex, one a register or bit from ADDRESS on; # starts a comment).\n"
    "Only the map's stations answer; an address outside the map gets exception 2 (illegal data address).";

// Parses the argument of --exception (withCode) and --bad-crc. The caller passes a fresh At, whose
// default code 2 stays when none is given and passes the range check below.
bool readAt(const QString& text, bool withCode, PlcOptions::At* at, QString* error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // ok1 and ok2 start false, so a wrong number of parts falls through to the error; ok3 starts
    // true because the code may be absent. Without withCode, 3:100:4 is refused for its third
    // part.
    bool ok1 = false, ok2 = false, ok3 = true;
    if (parts.size() == 2 || (withCode && parts.size() == 3)) {
        at->station = parts.at(0).toInt(&ok1);
        at->address = parts.at(1).toInt(&ok2);
        if (parts.size() == 3)
            at->code = parts.at(2).toInt(&ok3);
    }
    // The station has to fit one byte and the address 16 bits, as in a request; code 0 is refused.
    if (ok1 && ok2 && ok3 && at->station >= 0 && at->station <= 255 && at->address >= 0 && at->address <= 65535 &&
        at->code >= 1 && at->code <= 255)
        return true;
    *error = QStringLiteral("expected STATION:ADDRESS%1, got %2").arg(withCode ? "[:CODE]" : "", text);
    return false;
}

// Takes the --delay values in the order given, so a later one replaces an earlier one for the same
// target. With 200 and 5:1000, delayMs becomes 200 and station 5 gets its own entry of 1000.
bool readDelays(const QStringList& values, PlcOptions* o, QString* error)
{
    for (const QString& value : values) {
        const QStringList parts = value.split(QLatin1Char(':'));
        bool ok = false, stationOk = true;
        // The milliseconds are the last part in both forms, so a plain MS and STATION:MS share
        // this line.
        const int ms = parts.last().toInt(&ok);
        // -1 marks a value without a station, which sets the general delay below.
        const int station = parts.size() == 2 ? parts.first().toInt(&stationOk) : -1;
        if (!ok || !stationOk || ms < 0 || parts.size() > 2) {
            *error = QStringLiteral("--delay: expected MS or STATION:MS, got %1").arg(value);
            return false;
        }
        if (station < 0)
            o->delayMs = ms;
        else
            o->stationDelayMs.insert(station, ms);
    }
    return true;
}

} // namespace

bool PlcOptions::wanted(const QStringList& arguments)
{
    // Looks for the exact argument without running the parser, so it can be asked before it is
    // known whether the other arguments are meant for the PLC.
    return arguments.contains(QStringLiteral("--plc"));
}

// Stops at the first problem with its reason in error. Everything is gathered in a local
// PlcOptions and copied out at the end, so the caller's options stay untouched on failure.
bool PlcOptions::parse(const QStringList& arguments, PlcOptions* options, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("plc"), QStringLiteral("Act as a Modbus RTU PLC.")},
        {QStringLiteral("link"), QStringLiteral("Symlink to the pseudo-terminal."), QStringLiteral("PATH")},
        {QStringLiteral("project"), QStringLiteral("The map from this project's variables."), QStringLiteral("FILE")},
        {QStringLiteral("map"), QStringLiteral("The map from this map file."), QStringLiteral("FILE")},
        {QStringLiteral("line"),
         QStringLiteral("Answer only while the port is opened with this line (e.g. 19200,8,E,1), as read from the "
                        "pseudo-terminal: its baud rate and stop bits (Linux keeps a pseudo-terminal at 8 data bits "
                        "without parity, so those two cannot be distinguished)."),
         QStringLiteral("LINE")},
        {QStringLiteral("delay"), QStringLiteral("Answer this late: MS for every station, STATION:MS for one."),
         QStringLiteral("MS")},
        {QStringLiteral("exception"),
         QStringLiteral("A request covering the address gets this exception (code 2 unless given)."),
         QStringLiteral("STATION:ADDRESS[:CODE]")},
        {QStringLiteral("silent-station"), QStringLiteral("Never answer this station."), QStringLiteral("STATION")},
        {QStringLiteral("bad-crc"), QStringLiteral("A reply to a request covering the address carries a wrong CRC."),
         QStringLiteral("STATION:ADDRESS")},
        {QStringLiteral("log"), QStringLiteral("Record every request received (exact bytes)."), QStringLiteral("FILE")},
        {QStringLiteral("timeout"), QStringLiteral("Stop after this many seconds."), QStringLiteral("SECONDS")},
    });
    // parse() reports errors instead of exiting as process() would, which leaves the printing and
    // the exit code to the caller. The first argument is taken as the program's name and skipped.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // parse() does not act on --help itself. Asked before the checks below, so that --help works
    // without a map; the text travels through error and the result is false.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return false;
    }
    PlcOptions o;
    // An option that was not given yields an empty text, which later code reads as not wanted: no
    // link, no log.
    o.linkPath = parser.value(QStringLiteral("link"));
    o.projectPath = parser.value(QStringLiteral("project"));
    o.mapPath = parser.value(QStringLiteral("map"));
    o.logPath = parser.value(QStringLiteral("log"));
    // Equal emptiness means both were given or neither was; readMap() relies on exactly one path
    // being set.
    if (o.projectPath.isEmpty() == o.mapPath.isEmpty()) {
        *error = QStringLiteral("--plc needs either --project FILE or --map FILE");
        return false;
    }
    if (parser.isSet(QStringLiteral("line"))) {
        LineSettings line;
        if (!PlcLine::parse(parser.value(QStringLiteral("line")), &line, error))
            return false;
        // Left unset without --line, and PlcEndpoint then answers at any line setting.
        o.onlyLine = line;
    }
    // values() returns every occurrence of a repeated option, where value() gives only the last.
    if (!readDelays(parser.values(QStringLiteral("delay")), &o, error))
        return false;
    for (const QString& v : parser.values(QStringLiteral("exception"))) {
        At at;
        // 1:100:4 gives code 4 for address 100 of station 1; 1:100 keeps code 2.
        if (!readAt(v, true, &at, error))
            return false;
        o.exceptions.append(at);
    }
    for (const QString& v : parser.values(QStringLiteral("bad-crc"))) {
        At at;
        // No code is accepted here, so at.code just keeps its default.
        if (!readAt(v, false, &at, error))
            return false;
        o.badCrc.append(at);
    }
    for (const QString& v : parser.values(QStringLiteral("silent-station"))) {
        bool ok = false;
        // Appending before the check does no harm, because o is dropped when the number is bad.
        o.silentStations.append(v.toInt(&ok));
        if (!ok) {
            *error = QStringLiteral("--silent-station: expected a station number, got %1").arg(v);
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("timeout"))) {
        bool ok = false;
        o.timeoutSeconds = parser.value(QStringLiteral("timeout")).toInt(&ok);
        // An explicit 0 is refused; 0 is the default that runPlcSim() takes as no time limit.
        if (!ok || o.timeoutSeconds < 1) {
            *error = QStringLiteral("--timeout: expected an integer >= 1");
            return false;
        }
    }
    *options = o;
    return true;
}
