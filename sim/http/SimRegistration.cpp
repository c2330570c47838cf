/*
 * Builds the registration handler as a closure that shares a Record with its caller and can append
 * to a record file; the server calls it for each request before its file lookup.
 */
#include "SimRegistration.h"

#include <QFile>
#include <QUrlQuery>

namespace SimRegistration {

SimHttpServer::Handler handler(std::shared_ptr<Record> record, const QString& recordFile)
{
    return [record, recordFile](const SimHttpServer::Request& r, SimHttpServer::Reply& reply) {
        if (r.method != "POST" || r.path != "/")
            return false;
        reply.contentType = "text/plain; charset=utf-8";
        // QUrlQuery does not turn '+' into a space, so form spaces are converted here before
        // decoding; a literal plus arrives as %2B.
        const QUrlQuery form(QString::fromLatin1(r.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        const QString serial = form.queryItemValue(QStringLiteral("dronemodeid"), QUrl::FullyDecoded);
        if (!r.headers.value("content-type").startsWith("application/x-www-form-urlencoded")
            || serial.isEmpty()) {
            reply.status = 400;
            reply.body = "missing dronemodeid";
            return true;
        }
        // One serial number is one line of the record: a line break or any
        // other control character could forge or split records.
        for (const QChar c : serial) {
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator) {
                reply.status = 400;
                reply.body = "dronemodeid holds a control character";
                return true;
            }
        }
        // known is checked before the append, so a repeated serial is answered with 0 but still
        // stored again.
        const bool known = record->serials.contains(serial);
        record->serials.append(serial);
        if (!recordFile.isEmpty()) {
            QFile f(recordFile);
            // If the file cannot be opened, nothing is written to it, but the in-memory record and
            // the reply still go ahead.
            if (f.open(QIODevice::Append | QIODevice::Text))
                f.write(serial.toUtf8() + '\n');
        }
        reply.body = known ? QByteArrayLiteral("0,already registered") : QByteArrayLiteral("1,registered");
        return true;
    };
}

} // namespace SimRegistration
