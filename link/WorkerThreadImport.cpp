// Parameter import: the values of the parameter file arrive still encoded;
// each is decoded and written to the controller as a float parameter.

#include "WorkerThread.h"

#include <QDebug>
#include <cmath>

#include "FcConstants.h"

float WorkerThread::parmValue(QString value)
{
    const float number = value.toFloat(); // C locale; no number reads as 0
    // The text of the value 0 is the offset itself: exactly 0, not the tiny
    // remainder the subtraction would leave.
    if (number == static_cast<float>(FcConstants::kXmlOffset))
        return 0.0f;
    const float inverse = static_cast<float>(1.0 / FcConstants::kXmlScale);
    return static_cast<float>((double(number) - FcConstants::kXmlOffset) * double(inverse));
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
