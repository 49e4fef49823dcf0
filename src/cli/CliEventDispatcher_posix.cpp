// SPDX-License-Identifier: MIT
#include "CliEventDispatcher.h"

#include "EpollEventDispatcher.h"

#include <QCoreApplication>

#include <memory>

// Hands Qt the epoll dispatcher only if it is valid; otherwise Qt creates its default one.
void installCliEventDispatcher()
{
    auto dispatcher = std::make_unique<EpollEventDispatcher>();
    if (dispatcher->isValid())
        QCoreApplication::setEventDispatcher(dispatcher.release());
}
