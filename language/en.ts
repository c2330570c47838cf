<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AdvWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>Adv. gains</translation>
    </message>
    <message>
        <source>background-color:rgb(122,122,122)</source>
        <translation>background-color:rgb(122,122,122)</translation>
    </message>
    <message>
        <source>保护功能</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>水泵设置</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>植保功能</source>
        <translation>Spraying</translation>
    </message>
    <message>
        <source>围栏功能</source>
        <translation>Fence</translation>
    </message>
    <message>
        <source>拓展模块</source>
        <translation>Modules</translation>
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
        <translation>Channel</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255)</source>
        <translation>color:rgb(0, 85, 255)</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>映射功能</source>
        <translation>Function</translation>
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
        <translation>Flight mode</translation>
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
        <translation>Channel in use</translation>
    </message>
    <message>
        <source>请在通道监测界面查看通道使用的情况再进行设置</source>
        <translation>Check which channels are in use on the channel monitor, then set it again.</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>雷达</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>仿地雷达</source>
        <translation>Terrain radar</translation>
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
        <translation>Vision module</translation>
    </message>
    <message>
        <source>避障雷达</source>
        <translation>Obstacle radar</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>Terrain radar</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>仿地雷达高度</source>
        <translation>Terrain height</translation>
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
        <translation>Vision module</translation>
    </message>
    <message>
        <source>视觉模块距离</source>
        <translation>Vision distance</translation>
    </message>
    <message>
        <source>避障雷达状态</source>
        <translation>Obstacle radar</translation>
    </message>
    <message>
        <source>避障雷达距离</source>
        <translation>Obstacle distance</translation>
    </message>
    <message>
        <source>RTK天线</source>
        <translation>RTK antenna</translation>
    </message>
    <message>
        <source>RTK天线角度</source>
        <translation>Antenna angle</translation>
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
        <translation>Cellular box</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>SIM激活状态</source>
        <translation>SIM activation</translation>
    </message>
    <message>
        <source>物联卡ID</source>
        <translation>SIM card ID</translation>
    </message>
    <message>
        <source>SIM联网状态</source>
        <translation>SIM network</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>Signal strength</translation>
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
        <translation>Signal value</translation>
    </message>
    <message>
        <source>RTK模块</source>
        <translation>RTK module</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CH monitor</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>高度围栏</source>
        <translation>Height fence</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Max. height</translation>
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
        <translation>Distance fence</translation>
    </message>
    <message>
        <source>最大半径</source>
        <translation>Max. radius</translation>
    </message>
    <message>
        <source>触发动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>Limit</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>液位计类型</source>
        <translation>Sensor type</translation>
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
        <translation>Not used</translation>
    </message>
    <message>
        <source>开关液位计</source>
        <translation>Switch sensor</translation>
    </message>
    <message>
        <source>药尽动作</source>
        <translation>Tank empty</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>Off+RTH</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Off+Hover</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>Off+Hvr+Land</translation>
    </message>
    <message>
        <source>当前液位</source>
        <translation>Current level</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>AB点间距</source>
        <translation>AB swath</translation>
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
        <translation>AB speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>U型掉头</source>
        <translation>U-turn</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>AB记录通道</source>
        <translation>AB record CH</translation>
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
        <translation>AB execute CH</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CH monitor</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>电池保护</source>
        <translation>Battery protection</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>一级报警电压</source>
        <translation>Level 1 alarm</translation>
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
        <translation>Level 2 alarm</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>Voltage now</translation>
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
        <translation>Calibrate volt.</translation>
    </message>
    <message>
        <source>低电压动作</source>
        <translation>Low-voltage action</translation>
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
        <translation>None</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>Off+RTH</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Off+Hover</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>Off+Hvr+Land</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>Off+Land</translation>
    </message>
    <message>
        <source>电源模块故障</source>
        <translation>PMU fault</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>悬停</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>Hover+land</translation>
    </message>
    <message>
        <source>返航设置</source>
        <translation>Return settings</translation>
    </message>
    <message>
        <source>返航高度</source>
        <translation>Return height</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>降落速度</source>
        <translation>Landing speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>返航通道</source>
        <translation>Return channel</translation>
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
        <translation>CH monitor</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>水泵类型</source>
        <translation>Pump type</translation>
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
        <translation>Single pump</translation>
    </message>
    <message>
        <source>双泵</source>
        <translation>Dual pump</translation>
    </message>
    <message>
        <source>水泵控制通道</source>
        <translation>Pump channel</translation>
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
        <translation>CH monitor</translation>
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
        <translation>Frame</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Mounting</translation>
    </message>
    <message>
        <source>动力配置</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>飞行参数</source>
        <translation>Flight limits</translation>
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
        <translation>Flight limits</translation>
    </message>
    <message>
        <source>最大倾斜角度</source>
        <translation>Max. tilt</translation>
    </message>
    <message>
        <source>10～30°</source>
        <translation>10~30°</translation>
    </message>
    <message>
        <source>最大上升速度</source>
        <translation>Max. climb</translation>
    </message>
    <message>
        <source>1～10m/s</source>
        <translation>1~10m/s</translation>
    </message>
    <message>
        <source>最大下降速度</source>
        <translation>Max. descent</translation>
    </message>
    <message>
        <source>1～5m/s</source>
        <translation>1~5m/s</translation>
    </message>
    <message>
        <source>最大飞行速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <source>2～10m/s</source>
        <translation>2~10m/s</translation>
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
        <translation>IMU direction</translation>
    </message>
    <message>
        <source>GPS朝向</source>
        <translation>GPS direction</translation>
    </message>
    <message>
        <source>IMU位置</source>
        <translation>IMU position</translation>
    </message>
    <message>
        <source>(单位：厘米)</source>
        <translation>(unit: cm)</translation>
    </message>
    <message>
        <source>-200～200</source>
        <translation>-200~200</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>Blue area: enter a negative value</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>Yellow area: enter a positive value</translation>
    </message>
    <message>
        <source>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</source>
        <translation>Choose the module&apos;s mounting direction and enter its position from the frame&apos;s centre of gravity</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>超过了输入的范围</source>
        <translation>The value is out of range</translation>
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
        <translation>Basic gains</translation>
    </message>
    <message>
        <source>横滚修正</source>
        <translation>Roll gain</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的横滚控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0~200%. Tunes the roll control to the aircraft&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>横滚阻尼</source>
        <translation>Roll damping</translation>
    </message>
    <message>
        <source>俯仰修正</source>
        <translation>Pitch gain</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的俯仰控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0~200%. Tunes the pitch control to the aircraft&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>俯仰阻尼</source>
        <translation>Pitch damping</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的偏航控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0~200%. Tunes the yaw control to the aircraft&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的动力&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0~200%. Tunes the power to the aircraft&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>电机怠速</source>
        <translation>Motor idle</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>很快</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>电机检测</source>
        <translation>Motor test</translation>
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
        <translation>Radio type:</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>上</source>
        <translation>U</translation>
    </message>
    <message>
        <source>下</source>
        <translation>D</translation>
    </message>
    <message>
        <source>油门</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>摇杆校准</source>
        <translation>Stick calibration</translation>
    </message>
    <message>
        <source>油门中位死区</source>
        <translation>Dead zone</translation>
    </message>
    <message>
        <source>0～20</source>
        <translation>0~20</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>Flight mode</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>Failsafe</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>Failsafe</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>Hover+land</translation>
    </message>
    <message>
        <source>失控继续航线作业</source>
        <translation>Continue mission on signal loss</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开启失控继续作业选项后，作业模式（AB作业、航线作业）下遥控器失控后不执行失控保护行为而是继续执行作业任务</source>
        <translation>When on, an AB or route mission goes on after the radio signal is lost, in place of the failsafe action</translation>
    </message>
    <message>
        <source>建议配合雷达使用该功能。</source>
        <translation>Use it together with a radar.</translation>
    </message>
    <message>
        <source>为确保失控保护设置正确,请在设置后进行关控测试,即确保在外八打杆时关闭遥控器,</source>
        <translation>To check the failsafe after setting it, switch the radio off with the sticks held outward:</translation>
    </message>
    <message>
        <source>1-4通道的滑块跳到中间位置（1500左右）,第5通道的滑块跳到失控位置。</source>
        <translation>the sliders of CH1-4 must go to the middle (about 1500), that of CH5 to its failsafe position.</translation>
    </message>
    <message>
        <source>ATT</source>
        <translation>ATT</translation>
    </message>
    <message>
        <source>手动作业</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB exec.</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>请将所有摇杆推至最大最小位</source>
        <translation>Move every stick to both of its ends</translation>
    </message>
    <message>
        <source>校准结束</source>
        <translation>End calibration</translation>
    </message>
    <message>
        <source>请把所有摇杆推至中间位</source>
        <translation>Put all sticks in the middle</translation>
    </message>
    <message>
        <source>遥杆校准</source>
        <translation>Stick calibration</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibration done</translation>
    </message>
    <message>
        <source>通道最大最小不符合范围,校准失败</source>
        <translation>Calibration failed: a stick range is out of limits</translation>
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
        <translation>Accel 1</translation>
    </message>
    <message>
        <source>模值：</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>角速度1</source>
        <translation>Gyro 1</translation>
    </message>
    <message>
        <source>磁罗盘1</source>
        <translation>Compass 1</translation>
    </message>
    <message>
        <source>加速度2</source>
        <translation>Accel 2</translation>
    </message>
    <message>
        <source>角速度2</source>
        <translation>Gyro 2</translation>
    </message>
    <message>
        <source>磁罗盘2</source>
        <translation>Compass 2</translation>
    </message>
    <message>
        <source>加速度3</source>
        <translation>Accel 3</translation>
    </message>
    <message>
        <source>角速度3</source>
        <translation>Gyro 3</translation>
    </message>
    <message>
        <source>磁罗盘3</source>
        <translation>Compass 3</translation>
    </message>
    <message>
        <source>IMU水平校准</source>
        <translation>IMU level calibration</translation>
    </message>
    <message>
        <source>磁罗盘校准</source>
        <translation>Compass calibration</translation>
    </message>
    <message>
        <source>定位状态：</source>
        <translation>Fix:</translation>
    </message>
    <message>
        <source>定位精度：</source>
        <translation>Accuracy:</translation>
    </message>
    <message>
        <source>气压计1</source>
        <translation>Baro 1</translation>
    </message>
    <message>
        <source>气压：</source>
        <translation>Pressure:</translation>
    </message>
    <message>
        <source>气压计2</source>
        <translation>Baro 2</translation>
    </message>
    <message>
        <source>(故障)</source>
        <translation>(fault)</translation>
    </message>
    <message>
        <source>(正常)</source>
        <translation>(normal)</translation>
    </message>
    <message>
        <source>(需校准)</source>
        <translation>(calibrate)</translation>
    </message>
    <message>
        <source>(尚未连接)</source>
        <translation>(not connected)</translation>
    </message>
    <message>
        <source>(异常)</source>
        <translation>(abnormal)</translation>
    </message>
    <message>
        <source>(no fix)</source>
        <translation>(no fix)</translation>
    </message>
    <message>
        <source>(信号差)</source>
        <translation>(weak signal)</translation>
    </message>
    <message>
        <source>(信号好)</source>
        <translation>(good signal)</translation>
    </message>
    <message>
        <source>(高精度)</source>
        <translation>(high accuracy)</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibration done</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>请将飞行器水平并朝机头方向顺时针旋转</source>
        <translation>Hold the aircraft level and turn it clockwise, nose first</translation>
    </message>
    <message>
        <source>校准XY轴失败请重新校准</source>
        <translation>X/Y calibration failed, please calibrate again</translation>
    </message>
    <message>
        <source>请将飞行器机头朝下然后缓慢顺时针旋转</source>
        <translation>Point the nose down, then turn the aircraft slowly clockwise</translation>
    </message>
    <message>
        <source>校准Z轴失败请重新校准</source>
        <translation>Z calibration failed, please calibrate again</translation>
    </message>
    <message>
        <source>罗盘校准成功</source>
        <translation>Compass calibrated</translation>
    </message>
    <message>
        <source>罗盘校准失败</source>
        <translation>Compass calibration failed</translation>
    </message>
    <message>
        <source>请把飞控正面朝上水平放置</source>
        <translation>Lay the flight controller flat, top side up</translation>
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
        <translation>Cannot upgrade?</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</source>
        <translation>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</translation>
    </message>
    <message>
        <source>正在请求数据...</source>
        <translation>Requesting data...</translation>
    </message>
    <message>
        <source>连接失败,请检查设备后重新连接</source>
        <translation>Connection failed. Check the device and connect again</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>无链接的固件升级尚未完成，暂不可用。</source>
        <translation>Firmware upgrade without a link is not available yet.</translation>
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
        <translation>Overview</translation>
    </message>
    <message>
        <source>基础</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>color:rgb(255, 255, 255);</source>
        <translation>color:rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>固件:</source>
        <translation>FW:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>State:</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>The file format is wrong</translation>
    </message>
    <message>
        <source>参数导出尚未完成，暂不可用。</source>
        <translation>Parameter export is not available yet.</translation>
    </message>
    <message>
        <source>参数导入尚未完成，暂不可用。</source>
        <translation>Parameter import is not available yet.</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前飞控固件版本过低，请升级到最新版本，以免影响正常使用</source>
        <translation>The flight controller&apos;s firmware is too old. Please upgrade it to the latest version so that it works normally</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>航线作业</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB record</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB execute</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>Pump control</translation>
    </message>
    <message>
        <source>水泵模式</source>
        <translation>Pump mode</translation>
    </message>
    <message>
        <source>Gps速度</source>
        <translation>GPS speed</translation>
    </message>
    <message>
        <source>左右横移</source>
        <translation>Sideways</translation>
    </message>
    <message>
        <source>地形跟随</source>
        <translation>Terrain follow</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>无法保存语言设置，请检查当前工作目录是否可写。</source>
        <translation>The language setting cannot be saved. Please check that the working folder can be written.</translation>
    </message>
    <message>
        <source>请重新打开程序</source>
        <translation>Please restart the program</translation>
    </message>
    <message>
        <source>新的版本: </source>
        <translation>New version: </translation>
    </message>
    <message>
        <source> 是否更新?</source>
        <translation> Update now?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>自动更新尚未完成，请手动安装新版本。</source>
        <translation>Automatic update is not available yet. Please install the new version by hand.</translation>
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
        <translation>Status check</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>气压计</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>罗盘</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>机架安装</source>
        <translation>Frame and mounting</translation>
    </message>
    <message>
        <source>机架类型</source>
        <translation>Frame type</translation>
    </message>
    <message>
        <source>IMU安装方向</source>
        <translation>IMU direction</translation>
    </message>
    <message>
        <source>GPS安装方向</source>
        <translation>GPS direction</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>遥控器类型</source>
        <translation>Radio type</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>Failsafe</translation>
    </message>
    <message>
        <source>感度</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>基础感度</source>
        <translation>Basic gains</translation>
    </message>
    <message>
        <source>控制感度</source>
        <translation>Control gains</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source> 航线</source>
        <translation> Route</translation>
    </message>
    <message>
        <source>电压保护</source>
        <translation>Voltage protection</translation>
    </message>
    <message>
        <source>一级电压</source>
        <translation>Level 1 volt.</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>Level 2 volt.</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>Voltage now</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>Low voltage</translation>
    </message>
    <message>
        <source>扩展模块</source>
        <translation>Expansion modules</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>Terrain radar</translation>
    </message>
    <message>
        <source>视觉模块状态</source>
        <translation>Vision module</translation>
    </message>
    <message>
        <source>尚未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>尚未校准</source>
        <translation>Not calibrated</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>Signal lost</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>震动过大</source>
        <translation>High vibration</translation>
    </message>
    <message>
        <source>信号很差</source>
        <translation>Very weak</translation>
    </message>
    <message>
        <source>信号一般般</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>信号很好</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>RTK定位</source>
        <translation>RTK fix</translation>
    </message>
    <message>
        <source>受到干扰</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>尚未设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>向前</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向后</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>悬停降落</source>
        <translation>Hover+land</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>Off+RTH</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Off+Hover</translation>
    </message>
    <message>
        <source>尚未使用</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>百分比型</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>开关型</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>流速计</source>
        <translation>Flow meter</translation>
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
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>固件型号</source>
        <translation>Firmware model</translation>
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
        <translation>Extraction code</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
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
        <translation>Current firmware</translation>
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
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>飞行日志</source>
        <translation>Flight logs</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>飞控信息</source>
        <translation>Controller info</translation>
    </message>
    <message>
        <source>飞控序列号</source>
        <translation>FC serial no.</translation>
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
        <translation>App arming</translation>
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
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>参数导出</source>
        <translation>Export parameters</translation>
    </message>
    <message>
        <source>参数导入</source>
        <translation>Import parameters</translation>
    </message>
    <message>
        <source>固件检查与升级、日志下载、飞控信息写入与注册、恢复出厂设置和参数导出导入尚未完成。</source>
        <translation>Firmware check and upgrade, log download, controller info and registration, factory reset and parameter export and import are not available yet.</translation>
    </message>
    <message>
        <source>请选择固件</source>
        <translation>Please select a firmware</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>固件检查尚未完成，请稍后版本使用。</source>
        <translation>Firmware check is not available yet; it comes in a later version.</translation>
    </message>
    <message>
        <source>日志保存尚未完成，未写入文件</source>
        <translation>Saving logs is not available yet; no file was written</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Upgrade succeeded</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Upgrade failed</translation>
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
        <translation>Editing on this page is not available yet: it only shows the values of the flight controller.</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>姿态感度</source>
        <translation>Attitude gains</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>横滚俯仰</source>
        <translation>Roll/Pitch</translation>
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
        <translation>Yaw</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>Adv. gains</translation>
    </message>
    <message>
        <source>水平速度</source>
        <translation>Horizontal speed</translation>
    </message>
    <message>
        <source>垂直速度</source>
        <translation>Vertical speed</translation>
    </message>
    <message>
        <source>航线</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>起飞</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>协调</source>
        <translation>Coordination</translation>
    </message>
    <message>
        <source>驱动</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>飞行性能</source>
        <translation>Flight feel</translation>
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
        <translation>Flight mode</translation>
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
        <translation>Sport</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>抗震</source>
        <translation>Anti-vibration</translation>
    </message>
</context>
</TS>
