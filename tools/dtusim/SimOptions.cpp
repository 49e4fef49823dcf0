// SPDX-License-Identifier: MIT
#include "SimOptions.h"

#include <QCommandLineParser>

namespace {

// Turns the command line into a SimOptions value. parse() declares the switches, copies texts and
// flags, lets readInt() overwrite the numeric defaults, and finally has checkFleet() judge the
// combination. All of it works on a local copy that reaches the caller only after the last check,
// so a failure leaves *options untouched and puts the reason in *error. A request for help leaves
// by the same path as a failure. In readInt() an option that was not given counts as success.
bool readInt(const QCommandLineParser& parser, const QString& name, int minimum, int* value, QString* error)
{
    // Without the option *value keeps the default the caller put there, for example 500 for the
    // split gap.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // toInt() clears ok for empty text, for trailing characters as in "5x" and for numbers too
    // large for an int, so these all end in the same message.
    const int v = parser.value(name).toInt(&ok);
    // *value is written only past this check; the port handling in parse() relies on that.
    if (!ok || v < minimum) {
        *error = QStringLiteral("--%1: expected an integer >= %2").arg(name).arg(minimum);
        return false;
    }
    *value = v;
    return true;
}

// The options of many units go together only in their own mode.
bool checkFleet(const SimOptions& o, QString* error)
{
    // The tests below read an empty string or a count of 0 as "not given". That works for --count
    // because parse() refuses values under 1.
    const bool relay = o.mode == SimOptions::Mode::Relay;
    // The two sides must differ. With neither login nor file both are true, and with a full login
    // plus a file both are false; either way they are equal and refused. A file alone gives false
    // against true and passes.
    if (relay && o.unitsFile.isEmpty() == (o.id.isEmpty() || o.password.isEmpty()))
        *error = QStringLiteral("--relay needs either --id and --password or --units FILE");
    else if (relay && (o.count > 0 || !o.linkPrefix.isEmpty()))
        *error = QStringLiteral("--count and --link-prefix are for serial units");
    else if (!relay && !o.unitsFile.isEmpty())
        *error = QStringLiteral("--units goes with --relay");
    else if (!o.linkPrefix.isEmpty() && (o.count == 0 || !o.linkPath.isEmpty()))
        *error = QStringLiteral("--link-prefix goes with --count, instead of --link");
    else if (o.count > 0 && !o.linkPath.isEmpty())
        *error = QStringLiteral("--link names one unit's link; with --count use --link-prefix");
    else if ((o.count > 0 || !o.unitsFile.isEmpty()) && !o.logPath.isEmpty())
        *error = QStringLiteral("several units log with --log-dir, one file each");
    else
        return true;
    // Reached from every branch that set *error; the first matching branch decides the message.
    return false;
}

} // namespace

// The first element of arguments is taken as the program name and skipped, as QCommandLineParser
// expects.
bool SimOptions::parse(const QStringList& arguments, SimOptions* options, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated 4G DTU for dtuconf: a pseudo-terminal or a relay"));
    parser.addHelpOption();
    // An entry with a third string takes a value, and one without is a plain flag. The names must
    // match those looked up further down, since the parser knows an option only by its name.
    parser.addOptions({
        {QStringLiteral("relay"), QStringLiteral("Act as the relay server with the unit behind it.")},
        {QStringLiteral("link"), QStringLiteral("Serial: symlink to the pseudo-terminal."), QStringLiteral("PATH")},
        {QStringLiteral("port"), QStringLiteral("Relay: port on 127.0.0.1 (default 8585, 0 = any)."),
         QStringLiteral("N")},
        {QStringLiteral("id"), QStringLiteral("Relay: remote ID the login must carry."), QStringLiteral("HEX")},
        {QStringLiteral("password"), QStringLiteral("Relay: remote password the login must carry."),
         QStringLiteral("HEX")},
        {QStringLiteral("units"),
         QStringLiteral("Relay: many units, one \"id,password\" a line; each login reaches its own unit."),
         QStringLiteral("FILE")},
        {QStringLiteral("count"), QStringLiteral("Serial: this many units, each on a pseudo-terminal of its own."),
         QStringLiteral("N")},
        {QStringLiteral("link-prefix"), QStringLiteral("Serial, with --count: symlinks PATH1 .. PATHn."),
         QStringLiteral("PATH")},
        {QStringLiteral("fault-units"),
         QStringLiteral("The units the fault switches apply to: IDs (relay) or numbers 1..n (serial), "
                        "comma-separated; every unit when not given."),
         QStringLiteral("LIST")},
        {QStringLiteral("log"), QStringLiteral("Record every received command (exact bytes)."), QStringLiteral("FILE")},
        {QStringLiteral("log-dir"), QStringLiteral("One log a unit: ID.log (relay) or n.log (serial)."),
         QStringLiteral("DIR")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("echo"), QStringLiteral("Send every command back before its answer.")},
        {QStringLiteral("info"), QStringLiteral("The text of the device information answer (+MINFO: TEXT)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("error-on"), QStringLiteral("Answer ERROR to the N-th command and its repeats."),
         QStringLiteral("N")},
        {QStringLiteral("split"), QStringLiteral("Send replies in two pieces (the OK split between them).")},
        {QStringLiteral("split-gap"), QStringLiteral("Time between the pieces (default 500)."), QStringLiteral("MS")},
        {QStringLiteral("nul-lead"), QStringLiteral("Lead every piece with NUL bytes.")},
        {QStringLiteral("answer-delay-ms"), QStringLiteral("How long the unit takes to answer (default 0)."),
         QStringLiteral("N")},
        {QStringLiteral("slow"), QStringLiteral("The same as --answer-delay-ms."), QStringLiteral("MS")},
        {QStringLiteral("silent-after"), QStringLiteral("Answer N commands, then stop answering."),
         QStringLiteral("N")},
        {QStringLiteral("ignore-once"),
         QStringLiteral("Leave the first arrival of the N-th command unanswered; answer its repeats."),
         QStringLiteral("N")},
        {QStringLiteral("hangup-after"), QStringLiteral("Answer N commands, hang up on the next."),
         QStringLiteral("N")},
        {QStringLiteral("hangup-on-login"), QStringLiteral("Relay: close the connection right after the login.")},
        {QStringLiteral("reset-after"), QStringLiteral("Relay: answer N commands, reset the connection on the next."),
         QStringLiteral("N")},
        {QStringLiteral("exit-after"),
         QStringLiteral("Answer N commands, then end at once on the next, as a unit unplugged."), QStringLiteral("N")},
        {QStringLiteral("flood"), QStringLiteral("Answer every command with this many bytes of garbage."),
         QStringLiteral("BYTES")},
        {QStringLiteral("nul-only"), QStringLiteral("Answer every command with NUL bytes only.")},
        {QStringLiteral("answer-hex"), QStringLiteral("Answer every command with exactly these bytes, in hex."),
         QStringLiteral("HEX")},
        {QStringLiteral("timeout"), QStringLiteral("Stop after this many seconds."), QStringLiteral("SECONDS")},
        {QStringLiteral("csq"), QStringLiteral("The rssi AT+CSQ? reports: 0..31, or 99 for unknown (default 24)."),
         QStringLiteral("N")},
        {QStringLiteral("csq-walk"), QStringLiteral("Let the reported rssi wander from one query to the next.")},
    });
    // parse() reports errors through its result, whereas process() would print them and end the
    // program. Unknown options and missing values are caught here.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // parse() does not act on --help by itself, so it is handled here. The help text travels in
    // *error with a false result, and the caller has to print it like any other reason.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return false;
    }
    // Starts from the defaults in the struct; whatever is not set below keeps them.
    SimOptions o;
    o.mode = parser.isSet(QStringLiteral("relay")) ? Mode::Relay : Mode::Serial;
    // value() gives an empty string for an option that was not given, which is what checkFleet()
    // tests for.
    o.linkPath = parser.value(QStringLiteral("link"));
    o.id = parser.value(QStringLiteral("id"));
    o.password = parser.value(QStringLiteral("password"));
    o.logPath = parser.value(QStringLiteral("log"));
    o.logDir = parser.value(QStringLiteral("log-dir"));
    o.unitsFile = parser.value(QStringLiteral("units"));
    o.linkPrefix = parser.value(QStringLiteral("link-prefix"));
    // Empty parts are dropped, so "1,,3," names units 1 and 3. Without the option the list stays
    // empty, which stands for every unit.
    if (parser.isSet(QStringLiteral("fault-units")))
        o.faultUnits = parser.value(QStringLiteral("fault-units")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    o.silent = parser.isSet(QStringLiteral("silent"));
    o.echo = parser.isSet(QStringLiteral("echo"));
    // Left empty, SimUnit answers with its built-in sample text.
    o.info = parser.value(QStringLiteral("info"));
    o.split = parser.isSet(QStringLiteral("split"));
    o.nulLead = parser.isSet(QStringLiteral("nul-lead"));
    o.hangupOnLogin = parser.isSet(QStringLiteral("hangup-on-login"));
    o.nulOnly = parser.isSet(QStringLiteral("nul-only"));
    // fromHex() skips characters that are not hex digits, so "4F 4B" and "4F4B" both give the two
    // bytes of "OK". An empty result leaves this answer mode off.
    o.answerBytes = QByteArray::fromHex(parser.value(QStringLiteral("answer-hex")).toLatin1());
    o.csqWalk = parser.isSet(QStringLiteral("csq-walk"));
    // Read into an int first: readInt() needs one, and the upper limit has to be tested before the
    // value is narrowed to 16 bits.
    int port = o.port;
    // Two failures meet here. If readInt() failed, port still holds its default and *error is
    // already set, so only false is returned. If it accepted 70000, the comma expression sets the
    // range message and then yields false.
    if (!readInt(parser, QStringLiteral("port"), 0, &port, error) || port > 65535)
        return port <= 65535 ? false : (*error = QStringLiteral("--port: out of range"), false);
    o.port = quint16(port);
    // The chain stops at the first failure, so its message is not overwritten. The minimum is 1
    // where 0 means off, as for --error-on or --count, and 0 where -1 means off, so --silent-after
    // 0 is a real setting: no command is answered. Both --slow and --answer-delay-ms write slowMs;
    // when both are given, the later call, --answer-delay-ms, wins.
    if (!readInt(parser, QStringLiteral("error-on"), 1, &o.errorOn, error) ||
        !readInt(parser, QStringLiteral("split-gap"), 0, &o.splitGapMs, error) ||
        !readInt(parser, QStringLiteral("slow"), 0, &o.slowMs, error) ||
        !readInt(parser, QStringLiteral("answer-delay-ms"), 0, &o.slowMs, error) ||
        !readInt(parser, QStringLiteral("silent-after"), 0, &o.silentAfter, error) ||
        !readInt(parser, QStringLiteral("ignore-once"), 1, &o.ignoreOnce, error) ||
        !readInt(parser, QStringLiteral("hangup-after"), 0, &o.hangupAfter, error) ||
        !readInt(parser, QStringLiteral("reset-after"), 0, &o.resetAfter, error) ||
        !readInt(parser, QStringLiteral("exit-after"), 0, &o.exitAfter, error) ||
        !readInt(parser, QStringLiteral("flood"), 1, &o.floodBytes, error) ||
        !readInt(parser, QStringLiteral("timeout"), 1, &o.timeoutSeconds, error) ||
        !readInt(parser, QStringLiteral("count"), 1, &o.count, error) ||
        !readInt(parser, QStringLiteral("csq"), 0, &o.csq, error))
        return false;
    // readInt() checks only the lower bound. This refuses 32 to 98 and anything above 99, which
    // leaves the rssi range that SimUnit::nextRssi() walks in, plus the "unknown" value.
    if (o.csq > 31 && o.csq != 99) {
        *error = QStringLiteral("--csq: expected 0..31 or 99");
        return false;
    }
    // Runs last because it compares the mode, the paths and the count, which all have to be filled
    // in by now.
    if (!checkFleet(o, error))
        return false;
    *options = o;
    return true;
}
