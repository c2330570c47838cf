#pragma once
// The registration server's stand-in: answers a POST to "/" whose form body
// carries "dronemodeid", with "1,registered" for a serial number it has not
// seen and "0,already registered" for one it has. Every serial number
// received is kept (and appended to a record file when one is given, one
// line each); one holding a line break or another control character is
// refused with 400 and not kept.

#include "SimHttpServer.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace SimRegistration {

struct Record {
    QStringList serials; // in the order received, repeats included
};

// A handler for SimHttpServer::setHandler. Requests other than a POST to "/"
// are left to the server (a 404).
SimHttpServer::Handler handler(std::shared_ptr<Record> record, const QString& recordFile = QString());

} // namespace SimRegistration
