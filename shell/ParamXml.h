#pragma once
// The parameter file: its 69 elements, the value encoding and a checked
// reader. The central widget writes and reads the file with these.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class ParamXml {
    Q_DECLARE_TR_FUNCTIONS(ParamXml)
public:
    struct Element {
        QString element;    // element name in the file
        QString source;     // cached parameter whose value is written
        QString importName; // parameter the element's value is written to on import
    };
    // The elements in the order the file holds them.
    static const QVector<Element>& elements();

    // The text of one value: value * scale + offset, five decimals.
    static QString encode(double value);
    // The value a text of the file stands for, in double precision (the
    // link's own decoding rounds it to a float).
    static double decode(const QString& text);

    // A checked file: the (import name, encoded text) pairs in file order, or
    // the fault that makes the whole file unusable.
    struct Parsed {
        bool ok = false;
        QString error;
        QList<QPair<QString, QString>> values;
    };
    // Reads the whole document: well-formed, root "DATA", every element of
    // the table exactly once, nothing else, each text a finite number, and
    // each value one that the page editing it accepts (ParamLimits; the
    // airframe pair from the frame table). A value outside is named with
    // its element, the value as the page shows it and what is allowed.
    static Parsed parse(const QByteArray& data);
    // A text the link can send: a finite 32-bit float number.
    static bool isValueText(const QString& text);

private:
    // What is wrong with the values of a well-formed, complete file, one
    // line per fault (empty when every value is accepted).
    static QStringList valueFaults(const QList<QPair<QString, QString>>& values);
};
