#pragma once
// The card-ID list of the cellular boxes on the PC: a text file of one card
// ID per line, each followed by a comma, in the order entered, UTF-8. An ID
// is added only when no line holds exactly it; the file is replaced as a
// whole (written aside, then renamed), so a failed write leaves it as it was.

#include <QString>

namespace CardIdList {

enum class Result {
    Added,
    AlreadyPresent,
    Empty,       // nothing to add
    Refused,     // a comma, a line break, another control character, half a UTF-16 pair, or a leading byte-order mark
    WriteFailed, // folder, reading or writing failed; the file is unchanged
};

struct Outcome {
    Result result;
    QString error; // WriteFailed: what went wrong
};

// The file used on this system (the fixed Windows path, mapped elsewhere).
QString path();

// Adds id to the list file at filePath (its folder is made when missing).
Outcome add(const QString& id, const QString& filePath = path());

// True when the ID can stand on a line of its own in the list.
bool isValidId(const QString& id);

} // namespace CardIdList
