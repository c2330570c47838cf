#pragma once
// Picture buttons drawn by border-image style sheets: the normal picture, the
// "_enter" picture under the mouse and the "_clicked" picture when selected.
// At most one button of a group is selected. A press always clears the
// group, selects the pressed button and reports it again; select() shows a
// received value without reporting.

#include <QObject>
#include <QString>
#include <QVector>

class QPushButton;

class PictureButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit PictureButtonGroup(QObject* parent = nullptr);

    // Adds a button with the resource stem of its pictures, e.g. "imu_up"
    // for ":/images/imu_up.png"; returns its index in the group.
    int add(QPushButton* button, const QString& stem);

    int count() const { return m_entries.size(); }
    QPushButton* button(int index) const;
    int selected() const { return m_selected; }

    // Every button unselected with its normal picture.
    void reset();
    // Reset, then select the button (index outside the group: none selected).
    void select(int index);

    // Style sheets of a button's three pictures.
    static QString normalSheet(const QString& stem);
    static QString enterSheet(const QString& stem);
    static QString clickedSheet(const QString& stem);

signals:
    void pressed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPushButton* button;
        QString stem;
    };
    QVector<Entry> m_entries;
    int m_selected = -1;
};
