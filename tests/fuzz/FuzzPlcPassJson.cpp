// SPDX-License-Identifier: MIT
// The PLC readings a report takes from a file (`plc read --json` output), against a table of every kind of
// variable: a refused file leaves the result as it was and names a reason; an accepted one holds only the
// table's slots, each once and in order, with raw values of the count the variable reads, and writes out to
// JSON that reads back to the same readings.
#include "FuzzTargets.h"

#include "plc/PlcPassJson.h"
#include "plc/PlcValue.h"

#include <QByteArray>
#include <QJsonDocument>

namespace {

// A coil, a discrete input, an input register, a holding float and a scaled unsigned 16-bit on two stations.
Project plcBase()
{
    Project project;
    project.settings.serialCode = 0x0810;
    const int kinds[][4] = {{0, 0, 1, 0}, {1, 0, 1, 5}, {2, 1, 1, 10}, {3, 5, 2, 100}, {3, 2, 2, 7}};
    for (const auto& [regType, dataType, station, address] : kinds) {
        VariableRecord r{};
        r.setRegType(regType);
        r.setDataType(dataType);
        r.setStation(station);
        r.setAddress(quint16(address));
        r.setTextBytes(VariableRecord::Text::VarName, QByteArray("v") + QByteArray::number(address));
        project.table.slotForNew() = r;
        project.table.commitNew();
    }
    VariableRecord& scaled = project.table.slot(4);
    scaled.scaled = 1;
    scaled.setTextBytes(VariableRecord::Text::InMaxText, "100");
    scaled.setTextBytes(VariableRecord::Text::OutMaxText, "1000");
    return project;
}

bool sameReadings(const PlcPassResult& a, const PlcPassResult& b)
{
    if (a.readings.size() != b.readings.size() || a.requests != b.requests)
        return false;
    for (qsizetype i = 0; i < a.readings.size(); ++i) {
        const PlcReading& x = a.readings.at(i);
        const PlcReading& y = b.readings.at(i);
        if (x.slot != y.slot || x.status != y.status || x.raw != y.raw || x.replyMs != y.replyMs ||
            x.exceptionCode != y.exceptionCode || x.fault != y.fault || x.decoded.text != y.decoded.text)
            return false;
    }
    return true;
}

} // namespace

int FuzzPlcPassJson(const uint8_t* data, size_t size)
{
    static const Project project = plcBase();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    PlcPassResult result;
    result.requests = -7;
    QString error;
    if (!PlcPassJson::read(text, project, &result, &error)) {
        if (result.requests != -7 || !result.readings.isEmpty() || error.isEmpty())
            fuzzFault("refused readings changed the result or gave no reason");
        return 0;
    }
    int last = -1;
    for (const PlcReading& r : result.readings) {
        if (r.slot <= last || r.slot >= project.table.variableCount())
            fuzzFault("a slot out of the table, twice or out of order");
        last = r.slot;
        if (!r.raw.isEmpty() && r.raw.size() != PlcValue::registerCount(project.table.slot(r.slot)))
            fuzzFault("raw values of another count than the variable reads");
    }
    const QByteArray again = QJsonDocument(PlcPassJson::write(project.table, result)).toJson(QJsonDocument::Compact);
    PlcPassResult reread;
    if (!PlcPassJson::read(again, project, &reread, &error) || !sameReadings(result, reread))
        fuzzFault("written readings read back otherwise");
    return 0;
}
