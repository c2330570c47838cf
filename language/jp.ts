<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>AdvWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>詳細ゲイン</translation>
    </message>
    <message>
        <source>background-color:rgb(122,122,122)</source>
        <translation>background-color:rgb(122,122,122)</translation>
    </message>
    <message>
        <source>保护功能</source>
        <translation>保護機能</translation>
    </message>
    <message>
        <source>水泵设置</source>
        <translation>ポンプ</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>液面計</translation>
    </message>
    <message>
        <source>植保功能</source>
        <translation>散布機能</translation>
    </message>
    <message>
        <source>围栏功能</source>
        <translation>フェンス</translation>
    </message>
    <message>
        <source>拓展模块</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>QGroupBox{color:rgb(55, 146, 200);background-color:rgba(255, 170, 0, 200);}</source>
        <translation>QGroupBox{color:rgb(55, 146, 200);background-color:rgba(255, 170, 0, 200);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/close.png)}
QPushButton:hover{border-image:url(:/images/close_focus.png)}</source>
        <translation>QPushButton{border-image: url(:/images/close.png)}
QPushButton:hover{border-image:url(:/images/close_focus.png)}</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255)</source>
        <translation>color:rgb(0, 85, 255)</translation>
    </message>
    <message>
        <source>值</source>
        <translation>値</translation>
    </message>
    <message>
        <source>映射功能</source>
        <translation>割当機能</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:2px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:2px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>CH3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH5</source>
        <translation>CH5</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>フライトモード</translation>
    </message>
    <message>
        <source>CH6</source>
        <translation>CH6</translation>
    </message>
    <message>
        <source>CH7</source>
        <translation>CH7</translation>
    </message>
    <message>
        <source>CH8</source>
        <translation>CH8</translation>
    </message>
    <message>
        <source>CH9</source>
        <translation>CH9</translation>
    </message>
    <message>
        <source>CH10</source>
        <translation>CH10</translation>
    </message>
    <message>
        <source>CH11</source>
        <translation>CH11</translation>
    </message>
    <message>
        <source>CH12</source>
        <translation>CH12</translation>
    </message>
    <message>
        <source>CH13</source>
        <translation>CH13</translation>
    </message>
    <message>
        <source>CH14</source>
        <translation>CH14</translation>
    </message>
    <message>
        <source>CH15</source>
        <translation>CH15</translation>
    </message>
    <message>
        <source>CH16</source>
        <translation>CH16</translation>
    </message>
    <message>
        <source>通道重复</source>
        <translation>チャンネル重複</translation>
    </message>
    <message>
        <source>请在通道监测界面查看通道使用的情况再进行设置</source>
        <translation>チャンネルモニターで使用中のチャンネルを確認してから設定し直してください。</translation>
    </message>
</context>
<context>
    <name>Adv_expand</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_expand{background:white;}</source>
        <translation>QWidget#Adv_expand{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>雷达</source>
        <translation>レーダー</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>仿地雷达</source>
        <translation>対地レーダー</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
    <message>
        <source>视觉模块</source>
        <translation>ビジョンモジュール</translation>
    </message>
    <message>
        <source>避障雷达</source>
        <translation>障害物レーダー</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>対地レーダー</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>仿地雷达高度</source>
        <translation>対地高度</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
    <message>
        <source>视觉模块状态</source>
        <translation>ビジョン</translation>
    </message>
    <message>
        <source>视觉模块距离</source>
        <translation>ビジョン距離</translation>
    </message>
    <message>
        <source>避障雷达状态</source>
        <translation>障害物レーダー</translation>
    </message>
    <message>
        <source>避障雷达距离</source>
        <translation>障害物距離</translation>
    </message>
    <message>
        <source>RTK天线</source>
        <translation>RTKアンテナ</translation>
    </message>
    <message>
        <source>RTK天线角度</source>
        <translation>アンテナ角度</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>GPS X</source>
        <translation>GPS X</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>GPS Y</source>
        <translation>GPS Y</translation>
    </message>
    <message>
        <source>GPS Z</source>
        <translation>GPS Z</translation>
    </message>
    <message>
        <source>物联网盒子</source>
        <translation>IoTボックス</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>SIM激活状态</source>
        <translation>SIM有効化</translation>
    </message>
    <message>
        <source>物联卡ID</source>
        <translation>SIMカードID</translation>
    </message>
    <message>
        <source>SIM联网状态</source>
        <translation>SIM通信状態</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>電波強度</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>信号值</source>
        <translation>信号値</translation>
    </message>
    <message>
        <source>RTK模块</source>
        <translation>RTKモジュール</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CHモニター</translation>
    </message>
</context>
<context>
    <name>Adv_fence</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_fence{background:white;}</source>
        <translation>QWidget#Adv_fence{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>高度围栏</source>
        <translation>高度フェンス</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>最大高度</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>距离围栏</source>
        <translation>距離フェンス</translation>
    </message>
    <message>
        <source>最大半径</source>
        <translation>最大半径</translation>
    </message>
    <message>
        <source>触发动作</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>RTH</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>制限</translation>
    </message>
</context>
<context>
    <name>Adv_liquid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_liquid{background:white;}</source>
        <translation>QWidget#Adv_liquid{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>液位计类型</source>
        <translation>センサー種類</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>使用しない</translation>
    </message>
    <message>
        <source>开关液位计</source>
        <translation>スイッチ式</translation>
    </message>
    <message>
        <source>药尽动作</source>
        <translation>薬剤切れ時</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>ポンプ停止</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>停止+RTH</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>停止+ホバー</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>停止+滞空着陸</translation>
    </message>
    <message>
        <source>当前液位</source>
        <translation>現在の液面</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
</context>
<context>
    <name>Adv_plant</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_plant{background:white;}</source>
        <translation>QWidget#Adv_plant{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>AB点间距</source>
        <translation>AB間隔</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>AB点速度</source>
        <translation>AB速度</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>U型掉头</source>
        <translation>Uターン</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>AB记录通道</source>
        <translation>AB記録CH</translation>
    </message>
    <message>
        <source>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
    <message>
        <source>AB执行通道</source>
        <translation>AB実行CH</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CHモニター</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
</context>
<context>
    <name>Adv_protect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_protect{background:white;}</source>
        <translation>QWidget#Adv_protect{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>电池保护</source>
        <translation>バッテリー保護</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>一级报警电压</source>
        <translation>1次警告電圧</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>二级报警电压</source>
        <translation>2次警告電圧</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>現在の電圧</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
    <message>
        <source>电压校准</source>
        <translation>電圧校正</translation>
    </message>
    <message>
        <source>低电压动作</source>
        <translation>低電圧時動作</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>ポンプ停止</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>停止+RTH</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>停止+ホバー</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>停止+滞空着陸</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>停止+着陸</translation>
    </message>
    <message>
        <source>电源模块故障</source>
        <translation>電源モジュール故障</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>着陸</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>RTH</translation>
    </message>
    <message>
        <source>悬停</source>
        <translation>ホバリング</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>ホバー後着陸</translation>
    </message>
    <message>
        <source>返航设置</source>
        <translation>RTH設定</translation>
    </message>
    <message>
        <source>返航高度</source>
        <translation>RTH高度</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>降落速度</source>
        <translation>着陸速度</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>返航通道</source>
        <translation>RTHチャンネル</translation>
    </message>
    <message>
        <source>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CHモニター</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
</context>
<context>
    <name>Adv_pump</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#Adv_pump{background:white;}</source>
        <translation>QWidget#Adv_pump{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>水泵类型</source>
        <translation>ポンプ種類</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>单泵</source>
        <translation>シングル</translation>
    </message>
    <message>
        <source>双泵</source>
        <translation>デュアル</translation>
    </message>
    <message>
        <source>水泵控制通道</source>
        <translation>ポンプCH</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CHモニター</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
    <message>
        <source>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);padding-left:4px;padding-right:4px;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);padding-left:4px;padding-right:4px;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</translation>
    </message>
</context>
<context>
    <name>BaseWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机架</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>取付</translation>
    </message>
    <message>
        <source>动力配置</source>
        <translation>動力</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>送信機</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>飞行参数</source>
        <translation>飛行制限</translation>
    </message>
</context>
<context>
    <name>Base_configDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>飛行制限</translation>
    </message>
    <message>
        <source>最大倾斜角度</source>
        <translation>最大傾斜角</translation>
    </message>
    <message>
        <source>10～30°</source>
        <translation>10～30°</translation>
    </message>
    <message>
        <source>最大上升速度</source>
        <translation>最大上昇速度</translation>
    </message>
    <message>
        <source>1～10m/s</source>
        <translation>1～10m/s</translation>
    </message>
    <message>
        <source>最大下降速度</source>
        <translation>最大下降速度</translation>
    </message>
    <message>
        <source>1～5m/s</source>
        <translation>1～5m/s</translation>
    </message>
    <message>
        <source>最大飞行速度</source>
        <translation>最大飛行速度</translation>
    </message>
    <message>
        <source>2～10m/s</source>
        <translation>2～10m/s</translation>
    </message>
</context>
<context>
    <name>Base_frameDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Base_installDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IMU朝向</source>
        <translation>IMUの向き</translation>
    </message>
    <message>
        <source>GPS朝向</source>
        <translation>GPSの向き</translation>
    </message>
    <message>
        <source>IMU位置</source>
        <translation>IMUの位置</translation>
    </message>
    <message>
        <source>(单位：厘米)</source>
        <translation>(単位：cm)</translation>
    </message>
    <message>
        <source>-200～200</source>
        <translation>-200～200</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>青い範囲は負の値を入力</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>黄色の範囲は正の値を入力</translation>
    </message>
    <message>
        <source>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</source>
        <translation>モジュールの取付方向を選び、機体重心からの取付位置を入力してください</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>超过了输入的范围</source>
        <translation>入力範囲を超えています</translation>
    </message>
</context>
<context>
    <name>Base_motorDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>基础感度</source>
        <translation>基本ゲイン</translation>
    </message>
    <message>
        <source>横滚修正</source>
        <translation>ロール補正</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的横滚控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;範囲：0～200%。機体に合わせてロール制御を調整&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>横滚阻尼</source>
        <translation>ロール減衰</translation>
    </message>
    <message>
        <source>俯仰修正</source>
        <translation>ピッチ補正</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的俯仰控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;範囲：0～200%。機体に合わせてピッチ制御を調整&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>俯仰阻尼</source>
        <translation>ピッチ減衰</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>ヨー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的偏航控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;範囲：0～200%。機体に合わせてヨー制御を調整&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的动力&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;範囲：0～200%。機体に合わせて動力を調整&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>电机怠速</source>
        <translation>モーターアイドル</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>最低速</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>很快</source>
        <translation>最高速</translation>
    </message>
    <message>
        <source>电机检测</source>
        <translation>モーターテスト</translation>
    </message>
</context>
<context>
    <name>Base_rcDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>遥控器类型:</source>
        <translation>送信機タイプ:</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>上</source>
        <translation>上</translation>
    </message>
    <message>
        <source>下</source>
        <translation>下</translation>
    </message>
    <message>
        <source>油门</source>
        <translation>THR</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>ヨー</translation>
    </message>
    <message>
        <source>摇杆校准</source>
        <translation>スティック校正</translation>
    </message>
    <message>
        <source>油门中位死区</source>
        <translation>不感帯</translation>
    </message>
    <message>
        <source>0～20</source>
        <translation>0～20</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>フライトモード</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>F/S</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>フェイルセーフ</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>RTH</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>着陸</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>ホバリング</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>ホバー後着陸</translation>
    </message>
    <message>
        <source>失控继续航线作业</source>
        <translation>信号喪失時も作業を継続</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>开启失控继续作业选项后，作业模式（AB作业、航线作业）下遥控器失控后不执行失控保护行为而是继续执行作业任务</source>
        <translation>オンにすると、AB作業や航路作業中に送信機の信号が途切れても、フェイルセーフ動作をせずに作業を続けます</translation>
    </message>
    <message>
        <source>建议配合雷达使用该功能。</source>
        <translation>レーダーとの併用をお勧めします。</translation>
    </message>
    <message>
        <source>为确保失控保护设置正确,请在设置后进行关控测试,即确保在外八打杆时关闭遥控器,</source>
        <translation>設定後は送信機オフのテストを：スティックを外側に倒したまま送信機の電源を切ると、</translation>
    </message>
    <message>
        <source>1-4通道的滑块跳到中间位置（1500左右）,第5通道的滑块跳到失控位置。</source>
        <translation>CH1～4のスライダーが中央（約1500）に、CH5のスライダーがフェイルセーフ位置に移れば正常です。</translation>
    </message>
    <message>
        <source>ATT</source>
        <translation>ATT</translation>
    </message>
    <message>
        <source>手动作业</source>
        <translation>手動作業</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB実行</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>请将所有摇杆推至最大最小位</source>
        <translation>スティックを最大・最小まで動かしてください</translation>
    </message>
    <message>
        <source>校准结束</source>
        <translation>校正終了</translation>
    </message>
    <message>
        <source>请把所有摇杆推至中间位</source>
        <translation>すべてのスティックを中央に戻してください</translation>
    </message>
    <message>
        <source>遥杆校准</source>
        <translation>スティック校正</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>通道最大最小不符合范围,校准失败</source>
        <translation>範囲外のチャンネルがあり、校正に失敗しました</translation>
    </message>
</context>
<context>
    <name>Base_sensorDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>加速度1</source>
        <translation>加速度1</translation>
    </message>
    <message>
        <source>模值：</source>
        <translation>ノルム:</translation>
    </message>
    <message>
        <source>角速度1</source>
        <translation>角速度1</translation>
    </message>
    <message>
        <source>磁罗盘1</source>
        <translation>コンパス1</translation>
    </message>
    <message>
        <source>加速度2</source>
        <translation>加速度2</translation>
    </message>
    <message>
        <source>角速度2</source>
        <translation>角速度2</translation>
    </message>
    <message>
        <source>磁罗盘2</source>
        <translation>コンパス2</translation>
    </message>
    <message>
        <source>加速度3</source>
        <translation>加速度3</translation>
    </message>
    <message>
        <source>角速度3</source>
        <translation>角速度3</translation>
    </message>
    <message>
        <source>磁罗盘3</source>
        <translation>コンパス3</translation>
    </message>
    <message>
        <source>IMU水平校准</source>
        <translation>IMU水平校正</translation>
    </message>
    <message>
        <source>磁罗盘校准</source>
        <translation>コンパス校正</translation>
    </message>
    <message>
        <source>定位状态：</source>
        <translation>測位状態:</translation>
    </message>
    <message>
        <source>定位精度：</source>
        <translation>測位精度:</translation>
    </message>
    <message>
        <source>气压计1</source>
        <translation>気圧計1</translation>
    </message>
    <message>
        <source>气压：</source>
        <translation>気圧:</translation>
    </message>
    <message>
        <source>气压计2</source>
        <translation>気圧計2</translation>
    </message>
    <message>
        <source>(故障)</source>
        <translation>(故障)</translation>
    </message>
    <message>
        <source>(正常)</source>
        <translation>(正常)</translation>
    </message>
    <message>
        <source>(需校准)</source>
        <translation>(要校正)</translation>
    </message>
    <message>
        <source>(尚未连接)</source>
        <translation>(未接続)</translation>
    </message>
    <message>
        <source>(异常)</source>
        <translation>(異常)</translation>
    </message>
    <message>
        <source>(no fix)</source>
        <translation>(no fix)</translation>
    </message>
    <message>
        <source>(信号差)</source>
        <translation>(信号弱)</translation>
    </message>
    <message>
        <source>(信号好)</source>
        <translation>(信号良好)</translation>
    </message>
    <message>
        <source>(高精度)</source>
        <translation>(高精度)</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>校正失敗</translation>
    </message>
    <message>
        <source>请将飞行器水平并朝机头方向顺时针旋转</source>
        <translation>機体を水平にして、機首方向へ時計回りに回してください</translation>
    </message>
    <message>
        <source>校准XY轴失败请重新校准</source>
        <translation>XY軸の校正に失敗しました。やり直してください</translation>
    </message>
    <message>
        <source>请将飞行器机头朝下然后缓慢顺时针旋转</source>
        <translation>機首を下に向け、ゆっくり時計回りに回してください</translation>
    </message>
    <message>
        <source>校准Z轴失败请重新校准</source>
        <translation>Z軸の校正に失敗しました。やり直してください</translation>
    </message>
    <message>
        <source>罗盘校准成功</source>
        <translation>コンパス校正成功</translation>
    </message>
    <message>
        <source>罗盘校准失败</source>
        <translation>コンパス校正失敗</translation>
    </message>
    <message>
        <source>请把飞控正面朝上水平放置</source>
        <translation>FCを表を上にして水平に置いてください</translation>
    </message>
</context>
<context>
    <name>ConnectProgress</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QPushButton{border-image:url(:/images/connect.png)}

QPushButton:hover{border-image:url(:/images/connect_focus.png)}</source>
        <translation>QPushButton{border-image:url(:/images/connect.png)}

QPushButton:hover{border-image:url(:/images/connect_focus.png)}</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>无法升级？</source>
        <translation>更新できない？</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</source>
        <translation>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</translation>
    </message>
    <message>
        <source>正在请求数据...</source>
        <translation>データ取得中...</translation>
    </message>
    <message>
        <source>连接失败,请检查设备后重新连接</source>
        <translation>接続に失敗しました。機器を確認して再接続してください</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>无链接的固件升级尚未完成，暂不可用。</source>
        <translation>接続なしのファームウェア更新はまだ使えません。</translation>
    </message>
</context>
<context>
    <name>InitWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>基础</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>color:rgb(255, 255, 255);</source>
        <translation>color:rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>固件:</source>
        <translation>ファーム:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>版本号:</source>
        <translation>Ver.:</translation>
    </message>
    <message>
        <source>V210727</source>
        <translation>V210727</translation>
    </message>
    <message>
        <source>Zt7</source>
        <translation>Zt7</translation>
    </message>
    <message>
        <source>Zt7Pro</source>
        <translation>Zt7Pro</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>ファイル形式が正しくありません</translation>
    </message>
    <message>
        <source>参数导出尚未完成，暂不可用。</source>
        <translation>パラメーターの書き出しはまだ使えません。</translation>
    </message>
    <message>
        <source>参数导入尚未完成，暂不可用。</source>
        <translation>パラメーターの読み込みはまだ使えません。</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>当前飞控固件版本过低，请升级到最新版本，以免影响正常使用</source>
        <translation>FCのファームウェアが古すぎます。正常に使うため、最新版に更新してください</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>RTH</translation>
    </message>
    <message>
        <source>航线作业</source>
        <translation>航路作業</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB記録</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB実行</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>ポンプ制御</translation>
    </message>
    <message>
        <source>水泵模式</source>
        <translation>ポンプモード</translation>
    </message>
    <message>
        <source>Gps速度</source>
        <translation>GPS速度</translation>
    </message>
    <message>
        <source>左右横移</source>
        <translation>左右移動</translation>
    </message>
    <message>
        <source>地形跟随</source>
        <translation>地形追従</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Plotwise2</source>
        <translation>Plotwise2</translation>
    </message>
    <message>
        <source>Plotwise_hx9</source>
        <translation>Plotwise_hx9</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/close.png)}
QPushButton:hover{border-image:url(:/images/close_focus.png)}</source>
        <translation>QPushButton{border-image: url(:/images/close.png)}
QPushButton:hover{border-image:url(:/images/close_focus.png)}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/min.png)}
QPushButton:hover{border-image:url(:/images/min_focus.png)}</source>
        <translation>QPushButton{border-image: url(:/images/min.png)}
QPushButton:hover{border-image:url(:/images/min_focus.png)}</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>无法保存语言设置，请检查当前工作目录是否可写。</source>
        <translation>言語設定を保存できません。作業フォルダーに書き込めるか確認してください。</translation>
    </message>
    <message>
        <source>请重新打开程序</source>
        <translation>プログラムを再起動してください</translation>
    </message>
    <message>
        <source>新的版本: </source>
        <translation>新しいバージョン: </translation>
    </message>
    <message>
        <source> 是否更新?</source>
        <translation> 更新しますか?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>自动更新尚未完成，请手动安装新版本。</source>
        <translation>自動更新はまだ使えません。新しいバージョンを手動でインストールしてください。</translation>
    </message>
    <message>
        <source>QComboBox{height:25px;border-radius:4px;background:transparent;font:11pt &quot;宋体&quot;;color:white;combobox-popup:0;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow.png);}
QComboBox QAbstractItemView{font:11pt &quot;宋体&quot;;background-color:white;color:rgb(48, 48, 48);selection-background-color:rgb(38, 94, 180);selection-color:white;border:1px solid rgb(74, 134, 232);outline:0px;}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background:transparent;font:11pt &quot;宋体&quot;;color:white;combobox-popup:0;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow.png);}
QComboBox QAbstractItemView{font:11pt &quot;宋体&quot;;background-color:white;color:rgb(48, 48, 48);selection-background-color:rgb(38, 94, 180);selection-color:white;border:1px solid rgb(74, 134, 232);outline:0px;}</translation>
    </message>
</context>
<context>
    <name>OverviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>状态检测</source>
        <translation>状態チェック</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>气压计</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>罗盘</source>
        <translation>コンパス</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>机架安装</source>
        <translation>フレーム・取付</translation>
    </message>
    <message>
        <source>机架类型</source>
        <translation>フレーム種類</translation>
    </message>
    <message>
        <source>IMU安装方向</source>
        <translation>IMUの向き</translation>
    </message>
    <message>
        <source>GPS安装方向</source>
        <translation>GPSの向き</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>送信機</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>遥控器类型</source>
        <translation>送信機タイプ</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>フェイルセーフ</translation>
    </message>
    <message>
        <source>感度</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>基础感度</source>
        <translation>基本ゲイン</translation>
    </message>
    <message>
        <source>控制感度</source>
        <translation>制御ゲイン</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>ヨー</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source> 航线</source>
        <translation> 航路</translation>
    </message>
    <message>
        <source>电压保护</source>
        <translation>電圧保護</translation>
    </message>
    <message>
        <source>一级电压</source>
        <translation>1次電圧</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>2次電圧</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>現在の電圧</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>低電圧保護</translation>
    </message>
    <message>
        <source>扩展模块</source>
        <translation>拡張モジュール</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>液面計</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>対地レーダー</translation>
    </message>
    <message>
        <source>视觉模块状态</source>
        <translation>ビジョン</translation>
    </message>
    <message>
        <source>尚未连接</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>尚未校准</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>信号喪失</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>震动过大</source>
        <translation>振動過大</translation>
    </message>
    <message>
        <source>信号很差</source>
        <translation>信号微弱</translation>
    </message>
    <message>
        <source>信号一般般</source>
        <translation>信号普通</translation>
    </message>
    <message>
        <source>信号很好</source>
        <translation>信号良好</translation>
    </message>
    <message>
        <source>RTK定位</source>
        <translation>RTK測位</translation>
    </message>
    <message>
        <source>受到干扰</source>
        <translation>干渉あり</translation>
    </message>
    <message>
        <source>尚未设置</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>向前</source>
        <translation>前向き</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>右向き</translation>
    </message>
    <message>
        <source>向后</source>
        <translation>後向き</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>左向き</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>RTH</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>着陸</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>ホバリング</translation>
    </message>
    <message>
        <source>悬停降落</source>
        <translation>ホバー後着陸</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>着陸</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>停止+RTH</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>ポンプ停止</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>停止+ホバー</translation>
    </message>
    <message>
        <source>尚未使用</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>百分比型</source>
        <translation>パーセント式</translation>
    </message>
    <message>
        <source>开关型</source>
        <translation>スイッチ式</translation>
    </message>
    <message>
        <source>流速计</source>
        <translation>流量計</translation>
    </message>
</context>
<context>
    <name>ToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#ToolWidget{background:white;}</source>
        <translation>QWidget#ToolWidget{background:white;}</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>固件型号</source>
        <translation>ファーム機種</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}</translation>
    </message>
    <message>
        <source>提取码</source>
        <translation>取得コード</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(0, 85, 255);}
QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
    <message>
        <source>当前固件版本</source>
        <translation>現在のファーム</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255);</source>
        <translation>color:rgb(0, 85, 255);</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>飞行日志</source>
        <translation>飛行ログ</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>飞控信息</source>
        <translation>FC情報</translation>
    </message>
    <message>
        <source>飞控序列号</source>
        <translation>FCシリアル番号</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>APP解锁</source>
        <translation>アプリ起動許可</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型式</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>書込</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>工場出荷時に戻す</translation>
    </message>
    <message>
        <source>参数导出</source>
        <translation>パラメーター書出し</translation>
    </message>
    <message>
        <source>参数导入</source>
        <translation>パラメーター読込み</translation>
    </message>
    <message>
        <source>固件检查与升级、日志下载、飞控信息写入与注册、恢复出厂设置和参数导出导入尚未完成。</source>
        <translation>ファームウェア確認・更新、ログのダウンロード、FC情報の書込みと登録、工場出荷時リセット、パラメーターの書出し・読込みはまだ使えません。</translation>
    </message>
    <message>
        <source>请选择固件</source>
        <translation>ファームウェアを選択</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>固件检查尚未完成，请稍后版本使用。</source>
        <translation>ファームウェア確認はまだ使えません。今後のバージョンで対応します。</translation>
    </message>
    <message>
        <source>日志保存尚未完成，未写入文件</source>
        <translation>ログの保存はまだ使えません。ファイルは書き込まれていません</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);padding-left:4px;padding-right:4px;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background-color:rgba(188, 200, 191, 50);font:11pt &quot;宋体&quot;;color:rgb(55, 146, 200);padding-left:4px;padding-right:4px;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}</translation>
    </message>
</context>
<context>
    <name>adv_gain</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QWidget#adv_gain{background:white;}</source>
        <translation>QWidget#adv_gain{background:white;}</translation>
    </message>
    <message>
        <source>本页的编辑功能尚未完成：此处只显示飞控的数值。</source>
        <translation>このページはまだ編集できません（FCの値の表示のみ）。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>姿态感度</source>
        <translation>姿勢ゲイン</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>横滚俯仰</source>
        <translation>ロール/ピッチ</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</source>
        <translation>QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}
QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}
QLineEdit{color:rgb(0, 85, 255);}</translation>
    </message>
    <message>
        <source>航向</source>
        <translation>ヨー</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>詳細ゲイン</translation>
    </message>
    <message>
        <source>水平速度</source>
        <translation>水平速度</translation>
    </message>
    <message>
        <source>垂直速度</source>
        <translation>垂直速度</translation>
    </message>
    <message>
        <source>航线</source>
        <translation>航路</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>ブレーキ</translation>
    </message>
    <message>
        <source>起飞</source>
        <translation>離陸</translation>
    </message>
    <message>
        <source>协调</source>
        <translation>協調</translation>
    </message>
    <message>
        <source>驱动</source>
        <translation>駆動</translation>
    </message>
    <message>
        <source>飞行性能</source>
        <translation>飛行特性</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</source>
        <translation>QSlider::groove:horizontal{border:0px;height:3px;}
QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}
QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}
QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;margin:-5px 0px;border-radius:5px;}</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>フライトモード</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;}
QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
QRadioButton::indicator{width:20px;height:20px;}
QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>抗震</source>
        <translation>防振</translation>
    </message>
</context>
</TS>
