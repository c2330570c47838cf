#pragma once
// The central widget: left menu, the stack of five pages, the link worker
// made on every connect request and wired to the pages, the parameter
// router with its cache, and the telemetry fan-out.

#include <QHash>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace Ui {
class InitWidget;
}
class AdvWidget;
class BaseWidget;
class ConnectProgress;
class OverviewWidget;
class QPushButton;
class QThread;
class ToolWidget;
class WorkerThread;

class InitWidget : public QWidget {
    Q_OBJECT
public:
    explicit InitWidget(QWidget* parent = nullptr);
    ~InitWidget() override;

    ConnectProgress* connectPage() const { return m_connectPage; }
    OverviewWidget* overviewPage() const { return m_overviewPage; }
    BaseWidget* basePage() const { return m_basePage; }
    AdvWidget* advPage() const { return m_advPage; }
    ToolWidget* toolPage() const { return m_toolPage; }
    WorkerThread* currentWorker() const { return m_analyzeThread; }
    bool isConnected() const { return m_connected; }
    int currentPage() const;
    Ui::InitWidget* form() const { return ui; }

    // Parameter cache: the last value of each parameter of the read sweep but
    // FWVERSION (an int or a float each; 0 until first received).
    bool hasCacheSlot(const QString& name) const { return m_cache.contains(name); }
    QVariant cachedValue(const QString& name) const;
    int cachedInt(const QString& name) const;

    // Ends the current worker: port closed, thread quit and waited for (at
    // most boundMs). Called when the program ends.
    void stopLink(int boundMs = 3000);

    // Channel feeds.
    // The page that maps the function of a code onto a channel shows that
    // channel; refused: as the answer to a refused choice, marked.
    void setAuxChannelSelection(int code, int index, bool refused = false);
    void showAuxChannelValue(int code, int value);
    void showAuxChannelFunction(int code, const QString& channelName);
    // The monitor text of a channel function code.
    static QString channelFunctionText(int code);

    void jumpToToolFirmwareCheck();

signals:
    void deleteObjAndNewNext();
    void signal_pramToFc(QString name, QString value);
    void signal_rcCalibrationValue(int ch1, int ch2, int ch3, int ch4);

public slots:
    void on_pushButton_overView_clicked();
    void on_pushButton_baseView_clicked();
    void on_pushButton_advView_clicked();
    void on_pushButton_toolView_clicked();

    void jumpToBase_frameDlg();
    void jumpToBase_installDlg();
    void jumpToBase_rcDlg();
    void jumpToBase_sensorDlg();
    void jumpToBase_motorDlg();
    void jumpToAdv_gainDlg();
    void jumpToAdv_protectDlg();
    void jumpToAdv_pumpDlg();
    void jumpToAdv_liquidDlg();
    void jumpToAdv_expandDlg();
    void jumpToAdv_expandDlgRadar(int index);

    void workerThread();

    void disconnectWithFc();
    void displaySyType(int value);
    void connectIsSuccess(bool value);

    void allParameterDate(QString parmName, QVariant value);

    void displayRc1to8Value(int ch1, int ch2, int ch3, int ch4, int ch5, int ch6, int ch7, int ch8);
    void displayRc9to16Value(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14, int ch15,
                             int ch16);
    void displayFcStatus(QString stas, int severity);
    void displayRaderAlt(float value, float sta);
    void displayImu1Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayImu2Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayImu3Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayGps1data(int fix, int eph);
    void displayGps2data(int fix, int eph);
    void displayGps3data(int fix, int eph);
    void displayRtkInfo(uint8_t value);
    void displayPressureValue(float first, float second);
    void displayFcSta(uint8_t imu1, uint8_t imu2, uint8_t imu3, uint8_t com1, uint8_t com2,
                      uint8_t com3, uint8_t gps1, uint8_t gps2, uint8_t gps3, uint8_t baro1,
                      uint8_t baro2, uint8_t rtk);
    void displaySystemStatus(float vlot, int liquidValue, int rcStas);
    void displayFcSerialNumber(int ser1, int ser2, int ser3);
    void logInfoList(uint16_t number, uint16_t id, uint32_t size, uint32_t time);
    void rcConfigRepeatWarn(int actionValue, int previousIndex);
    void displayNimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                            uint8_t internet, uint8_t signal);
    void displayZelrtkData(uint16_t account_status, uint8_t connected, uint8_t account_set,
                           QByteArray id);
    void getDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number);
    void displayUnvoidRadar(int sta, float dis);
    void displayVisionRadar(int sta, float dis);

    void writePramToXml();
    void readPramFromXml();
    void fileError();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString fileLine() const;

    struct NavButton {
        QPushButton* button;
        int stackIndex;
        QString image; // base name under :/images/
    };
    enum class Conv { Int, Float, IntPart };
    enum class Slot { None, Int, Float, IntPart };
    struct Route {
        Conv conv;
        Slot slot;
        std::function<void(InitWidget*, const QVariant&)> calls;
    };
    struct CacheSlot {
        bool isFloat = false;
        int i = 0;
        float f = 0.0f;
    };

    void initPages();
    void connectPageSignals();
    void initNavButtons();
    void installNavEventFilters();
    void resetNavButtons();
    void setNavCursorForbidden();
    void setNavCursorArrow();
    void navigate(int nav);
    void setNavImage(int nav, const char* suffix);
    void startWorker(int request);
    void wireWorker(WorkerThread* worker);
    void checkFirmwareVersion(int version);
    void connectWindowFailed();
    static const QHash<QString, Route>& routes();
    static bool routable(const Route& route, const QVariant& value);

    ConnectProgress* m_connectPage = nullptr;
    OverviewWidget* m_overviewPage = nullptr;
    BaseWidget* m_basePage = nullptr;
    AdvWidget* m_advPage = nullptr;
    ToolWidget* m_toolPage = nullptr;
    QHash<QString, CacheSlot> m_cache;
    // Parameters received since the current link was asked for; the export
    // writes nothing the controller has not sent on it.
    QSet<QString> m_arrivedOnLink;
    int m_minFwVersion = 190404;
    Ui::InitWidget* ui = nullptr;
    QString m_xmlPath;
    WorkerThread* m_analyzeThread = nullptr;
    bool m_connected = false;
    bool m_fwNoticeOpen = false;
    // Connect requests so far; a pending start belongs to the latest only.
    int m_linkRequest = 0;
    // The request that waits for replaced workers to go (0: none).
    int m_pendingRequest = 0;
    // Replaced workers not yet destroyed in their threads (they may still
    // hold the port), and those threads, which the program's end waits for.
    int m_retiringWorkers = 0;
    // Changes whenever the current worker is replaced, stopped or given up:
    // what an earlier worker still reports (Qt delivers queued calls after a
    // disconnect) is ignored by this tag.
    int m_workerGeneration = 0;
    QList<QPointer<QThread>> m_retiringThreads;
    static constexpr int kOldLinkBoundMs = 3000;
    QPalette m_navDimPalette;
    QPalette m_navBrightPalette;
    bool m_navSelected[4] = {false, false, false, false};
    NavButton m_nav[4];
};
