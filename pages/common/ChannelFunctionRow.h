#pragma once
// A function that a page puts on one of the radio channels CH6 to CH12: the
// channel combo box (an empty item for no channel, then CH6 to CH12, so the
// item index is the channel index), the live bar of the channel and its
// value. The page's activation slot hands the user's choice to choose(); the
// link worker decides whether the function may move there. Values from the
// controller (the channel that carries the function, a refused choice put
// back, the channel's live value) are shown without sending anything. A
// refused choice leaves the box marked as refused until the next received
// channel or the user's next choice.

#include <QObject>
#include <QString>
#include <QVector>

class QComboBox;
class QLabel;
class QSlider;

class ChannelFunctionRow : public QObject {
    Q_OBJECT
public:
    // Channel index: 0 no channel, 1 to 7 for CH6 to CH12.
    static constexpr int kChannels = 7;
    static constexpr int kBarLow = 980;
    static constexpr int kBarHigh = 2000;

    // The functions a channel can carry (the codes of CH6_OPT to CH12_OPT;
    // 0, no function, is not among them), with the channel monitor's name
    // of each: the one table of these codes.
    struct Function {
        int code;
        const char* name; // untranslated
    };
    static const QVector<Function>& functions();
    // The translated monitor name of a function code; "-" for any other.
    static QString functionName(int code);

    ChannelFunctionRow(int functionCode, QComboBox* combo, QSlider* bar, QLabel* value,
                       QObject* parent = nullptr);

    int functionCode() const { return m_code; }

    // The user chose item index: requested(code, index) is emitted; choosing
    // no channel also resets the live value ("N/A") and the bar.
    void choose(int index);
    // The channel that carries the function, as received.
    void displayChannel(int index);
    // The user's choice was refused: back to the channel that carries the
    // function now (0: none), marked as refused.
    void refuse(int index);
    bool isRefused() const;
    // The live value of that channel: exact in the label, bounded on the bar.
    void displayValue(int value);

    // The channel names of the combo, item by item.
    static QString channelName(int index);

signals:
    void requested(int functionCode, int channelIndex);

private:
    int m_code;
    QComboBox* m_combo;
    QSlider* m_bar;
    QLabel* m_value;
};
