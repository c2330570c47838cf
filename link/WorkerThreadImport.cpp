// Parameter import: the values of the parameter file arrive still encoded;
// each is decoded and written to the controller as a float parameter.

#include "WorkerThread.h"

#include <QDebug>
#include <cmath>

#include "FcConstants.h"

float WorkerThread::parmValue(QString value)
{
    // Read and undone in double precision and rounded once, to the float the
    // link carries, so every value the file was written from comes back
    // exactly: a float reading of the text, or a float reciprocal of the
    // scale, would each move it by a rounding step (-200 came back as
    // -200.000015). The text of 0 is the offset itself and gives exactly 0.
    return static_cast<float>(FcConstants::xmlDecoded(value.toDouble())); // C locale; no number reads as 0
}

void WorkerThread::setAllParmToFc(QString pramName, QString value)
{
    bool ok = false;
    const float number = value.toFloat(&ok);
    if (!ok || !std::isfinite(number)) {
        qDebug() << "import value is no number, not sent " << pramName;
        return;
    }
    sendParam(1, pramName, QVariant(parmValue(value)));
}
