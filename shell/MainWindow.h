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

    Ui::MainWindow* ui;

public slots:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeLanguage(int index);
    void onDownloadVersionFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initCentralWidget();
    void initLanguageBox();
    void readLanguageConfig();
    void selectLanguageIndex(const QString& code);
    void requestVersionFile();
    void connectSignals();
    bool saveLanguageConfig(int index);

    InitWidget* m_initWidget = nullptr;
    QPoint m_windowPos;
    QPoint m_mousePos;
    QPoint m_dragOffset;
    QString m_language = QStringLiteral("ZH");
    int m_version = 104;
    int m_languageIndex = 0;
};
