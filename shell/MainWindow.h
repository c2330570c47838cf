#pragma once
// The program's frameless main window: blue title band with the window
// buttons and the language box, the central widget, and the start-up
// request for the newest program version with its update offer.

#include <QMainWindow>
#include <QPoint>
#include <QString>

namespace Ui {
class MainWindow;
}
class InitWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    InitWidget* initWidget() const { return m_initWidget; }
    QString language() const { return m_language; }

    // Why the program must not end now (a flash on either road, a log
    // download), for the technician; empty when nothing holds it.
    QString busyReason() const;
    // A language change waits for the end of what busyReason() names.
    bool languageChangePending() const { return m_languagePending; }

    Ui::MainWindow* ui;

public slots:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeLanguage(int index);
    void onDownloadVersionFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing is refused, with a notice, while busyReason() names something.
    void closeEvent(QCloseEvent* event) override;

private:
    void initCentralWidget();
    void initLanguageBox();
    void readLanguageConfig();
    void selectLanguageIndex(const QString& code);
    void requestVersionFile();
    void connectSignals();
    bool saveLanguageConfig(int index);
    // A notice text of this window in the language of a box index (from
    // that language's catalogue; the source text when it has none).
    static QString inLanguage(int index, const char* text);
    void closeForLanguage();
    void onBusyChanged();

    InitWidget* m_initWidget = nullptr;
    QPoint m_windowPos;
    QPoint m_mousePos;
    QPoint m_dragOffset;
    QString m_language = QStringLiteral("ZH");
    int m_version = 104;
    int m_languageIndex = 0;
    bool m_languagePending = false;
};
