#pragma once
// Code-to-text tables of the pages: a parameter or status code shown as a
// word, optionally with a status colour (set through the label's WindowText
// palette, never a style sheet). A code outside the table leaves the label
// as it is, text and colour, unless the table names a text for all others.

#include <QString>
#include <QVector>
#include <initializer_list>

class QLabel;

enum class StatusTone { Keep, Normal, Fault };

struct CodeText {
    int code;
    const char* text; // source text (translated unless the table is plain)
    StatusTone tone = StatusTone::Keep;
};

class CodeTextTable {
public:
    // context: the translation context (the page's class name); nullptr
    // makes a plain table whose texts are shown untranslated.
    CodeTextTable(const char* context, std::initializer_list<CodeText> rows,
                  const char* otherwise = nullptr);

    const CodeText* find(int code) const;
    bool contains(int code) const { return find(code) != nullptr; }
    // The shown text of the code, or a null string when the label stays as it is.
    QString text(int code) const;
    // Sets palette (for a toned row) and then text; false and nothing changed
    // for a code outside the table.
    bool applyTo(QLabel* label, int code) const;

private:
    QString translate(const char* source) const;
    const char* m_context;
    QVector<CodeText> m_rows;
    const char* m_otherwise;
};

// The status-word colouring through the WindowText palette.
namespace StatusLabel {
void setTone(QLabel* label, StatusTone tone);
void show(QLabel* label, const QString& text, StatusTone tone);
} // namespace StatusLabel
