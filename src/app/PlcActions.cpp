// SPDX-License-Identifier: MIT
#include "PlcActions.h"

#include "PlcDetectAction.h"
#include "PlcLink.h"
#include "PlcReadActions.h"
#include "PlcWriteAction.h"
#include "editing/PlcBar.h"
#include "editing/VariablePage.h"
#include "ui/common/Prompt.h"

#include "plc/PlcWords.h"

// Builds one PlcLink and the three actions that share it, for reading, detecting and writing, and
// ties them together. A pass that got no answer leads, after a question, to the detection, and a
// change of port stops both reading and detection. The link has to outlive the actions, so the
// destructor ends them first.
PlcActions::PlcActions(QObject* parent, const DeviceSession* session, ProjectDocument* document, VariablePage* page,
                       std::function<bool(const QString&)> askLineChange)
    : QObject(parent), m_link(new PlcLink(this, session, page->plcBar()->portBox()))
{
    const PlcWidgets widgets{page->plcBar(), page->readings(), page->plcSummary()};
    m_detection = new PlcDetectAction(this, *m_link, document, widgets, std::move(askLineChange));
    // A pass that no station answered offers the detection.
    m_reading = new PlcReadActions(this, *m_link, document, widgets, [this, page] {
        if (Prompt::question(page->window(), tr("%1。\n现在检测PLC的串口参数吗？").arg(PlcWords::noStationAnswered()),
                             tr("读取PLC")))
            m_detection->start();
    });
    m_writing = new PlcWriteAction(this, *m_link, document, page);
    connect(m_link, &PlcLink::portChanged, this, &PlcActions::stop);
}

PlcActions::~PlcActions()
{
    // The actions go before the connection they run on.
    delete m_writing;
    delete m_reading;
    delete m_detection;
}

// A write under way is not stopped here, nor by a change in the port box.
void PlcActions::stop()
{
    m_reading->stop();
    m_detection->stop();
}
