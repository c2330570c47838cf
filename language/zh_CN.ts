<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AdvWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>高级感度</translation>
    </message>
    <message>
        <source>background-color:rgb(122,122,122)</source>
        <translation>background-color:rgb(122,122,122)</translation>
    </message>
    <message>
        <source>保护功能</source>
        <translation>保护功能</translation>
    </message>
    <message>
        <source>水泵设置</source>
        <translation>水泵设置</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>液位计</translation>
    </message>
    <message>
        <source>植保功能</source>
        <translation>植保功能</translation>
    </message>
    <message>
        <source>围栏功能</source>
        <translation>围栏功能</translation>
    </message>
    <message>
        <source>拓展模块</source>
        <translation>拓展模块</translation>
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
        <translation>通道</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255)</source>
        <translation>color:rgb(0, 85, 255)</translation>
    </message>
    <message>
        <source>值</source>
        <translation>值</translation>
    </message>
    <message>
        <source>映射功能</source>
        <translation>映射功能</translation>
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
        <translation>飞行模式</translation>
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
        <translation>通道重复</translation>
    </message>
    <message>
        <source>请在通道监测界面查看通道使用的情况再进行设置</source>
        <translation>请在通道监测界面查看通道使用的情况再进行设置</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>雷达</source>
        <translation>雷达</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>仿地雷达</source>
        <translation>仿地雷达</translation>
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
        <translation>视觉模块</translation>
    </message>
    <message>
        <source>避障雷达</source>
        <translation>避障雷达</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>仿地雷达状态</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>仿地雷达高度</source>
        <translation>仿地雷达高度</translation>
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
        <translation>视觉模块状态</translation>
    </message>
    <message>
        <source>视觉模块距离</source>
        <translation>视觉模块距离</translation>
    </message>
    <message>
        <source>避障雷达状态</source>
        <translation>避障雷达状态</translation>
    </message>
    <message>
        <source>避障雷达距离</source>
        <translation>避障雷达距离</translation>
    </message>
    <message>
        <source>RTK天线</source>
        <translation>RTK天线</translation>
    </message>
    <message>
        <source>RTK天线角度</source>
        <translation>RTK天线角度</translation>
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
        <translation>物联网盒子</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>SIM激活状态</source>
        <translation>SIM激活状态</translation>
    </message>
    <message>
        <source>物联卡ID</source>
        <translation>物联卡ID</translation>
    </message>
    <message>
        <source>SIM联网状态</source>
        <translation>SIM联网状态</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>信号强度</translation>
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
        <translation>信号值</translation>
    </message>
    <message>
        <source>RTK模块</source>
        <translation>RTK模块</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>通道监测</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>高度围栏</source>
        <translation>高度围栏</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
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
        <translation>距离围栏</translation>
    </message>
    <message>
        <source>最大半径</source>
        <translation>最大半径</translation>
    </message>
    <message>
        <source>触发动作</source>
        <translation>触发动作</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>返航</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>限制</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>液位计类型</source>
        <translation>液位计类型</translation>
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
        <translation>不使用</translation>
    </message>
    <message>
        <source>开关液位计</source>
        <translation>开关液位计</translation>
    </message>
    <message>
        <source>药尽动作</source>
        <translation>药尽动作</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>关泵</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>关泵+返航</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>关泵+悬停</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>关泵+悬停后降落</translation>
    </message>
    <message>
        <source>当前液位</source>
        <translation>当前液位</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>AB点间距</source>
        <translation>AB点间距</translation>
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
        <translation>AB点速度</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>U型掉头</source>
        <translation>U型掉头</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>AB记录通道</source>
        <translation>AB记录通道</translation>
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
        <translation>AB执行通道</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>通道监测</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>电池保护</source>
        <translation>电池保护</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>一级报警电压</source>
        <translation>一级报警电压</translation>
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
        <translation>二级报警电压</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>当前电压</translation>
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
        <translation>电压校准</translation>
    </message>
    <message>
        <source>低电压动作</source>
        <translation>低电压动作</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>关泵</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>关泵+返航</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>关泵+悬停</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>关泵+悬停后降落</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>关泵+降落</translation>
    </message>
    <message>
        <source>电源模块故障</source>
        <translation>电源模块故障</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>降落</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>返航</translation>
    </message>
    <message>
        <source>悬停</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>悬停后降落</translation>
    </message>
    <message>
        <source>返航设置</source>
        <translation>返航设置</translation>
    </message>
    <message>
        <source>返航高度</source>
        <translation>返航高度</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>降落速度</source>
        <translation>降落速度</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>返航通道</source>
        <translation>返航通道</translation>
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
        <translation>通道监测</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>水泵类型</source>
        <translation>水泵类型</translation>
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
        <translation>单泵</translation>
    </message>
    <message>
        <source>双泵</source>
        <translation>双泵</translation>
    </message>
    <message>
        <source>水泵控制通道</source>
        <translation>水泵控制通道</translation>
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
        <translation>通道监测</translation>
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
        <translation>机架</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>动力配置</source>
        <translation>动力配置</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>遥控器</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>飞行参数</source>
        <translation>飞行参数</translation>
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
        <translation>全局参数</translation>
    </message>
    <message>
        <source>最大倾斜角度</source>
        <translation>最大倾斜角度</translation>
    </message>
    <message>
        <source>10～30°</source>
        <translation>10～30°</translation>
    </message>
    <message>
        <source>最大上升速度</source>
        <translation>最大上升速度</translation>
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
        <translation>最大飞行速度</translation>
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
        <translation>IMU朝向</translation>
    </message>
    <message>
        <source>GPS朝向</source>
        <translation>GPS朝向</translation>
    </message>
    <message>
        <source>IMU位置</source>
        <translation>IMU位置</translation>
    </message>
    <message>
        <source>(单位：厘米)</source>
        <translation>(单位：厘米)</translation>
    </message>
    <message>
        <source>-200～200</source>
        <translation>-200～200</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>蓝色区域请填写负数</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>黄色区域请填写正数</translation>
    </message>
    <message>
        <source>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</source>
        <translation>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>超过了输入的范围</source>
        <translation>超过了输入的范围</translation>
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
        <translation>基础感度</translation>
    </message>
    <message>
        <source>横滚修正</source>
        <translation>横滚修正</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的横滚控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的横滚控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>横滚阻尼</source>
        <translation>横滚阻尼</translation>
    </message>
    <message>
        <source>俯仰修正</source>
        <translation>俯仰修正</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的俯仰控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的俯仰控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>俯仰阻尼</source>
        <translation>俯仰阻尼</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>偏航</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的偏航控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的偏航控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的动力&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的动力&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>电机怠速</source>
        <translation>电机怠速</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>很慢</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>很快</source>
        <translation>很快</translation>
    </message>
    <message>
        <source>电机检测</source>
        <translation>电机检测</translation>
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
        <translation>遥控器类型:</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>横滚</translation>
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
        <translation>俯仰</translation>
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
        <translation>油门</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>偏航</translation>
    </message>
    <message>
        <source>摇杆校准</source>
        <translation>摇杆校准</translation>
    </message>
    <message>
        <source>油门中位死区</source>
        <translation>油门中位死区</translation>
    </message>
    <message>
        <source>0～20</source>
        <translation>0～20</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>失控</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>自动返航</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>自动降落</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>自动悬停</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>悬停后降落</translation>
    </message>
    <message>
        <source>失控继续航线作业</source>
        <translation>失控继续航线作业</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>开启失控继续作业选项后，作业模式（AB作业、航线作业）下遥控器失控后不执行失控保护行为而是继续执行作业任务</source>
        <translation>开启失控继续作业选项后，作业模式（AB作业、航线作业）下遥控器失控后不执行失控保护行为而是继续执行作业任务</translation>
    </message>
    <message>
        <source>建议配合雷达使用该功能。</source>
        <translation>建议配合雷达使用该功能。</translation>
    </message>
    <message>
        <source>为确保失控保护设置正确,请在设置后进行关控测试,即确保在外八打杆时关闭遥控器,</source>
        <translation>为确保失控保护设置正确,请在设置后进行关控测试,即确保在外八打杆时关闭遥控器,</translation>
    </message>
    <message>
        <source>1-4通道的滑块跳到中间位置（1500左右）,第5通道的滑块跳到失控位置。</source>
        <translation>1-4通道的滑块跳到中间位置（1500左右）,第5通道的滑块跳到失控位置。</translation>
    </message>
    <message>
        <source>ATT</source>
        <translation>ATT</translation>
    </message>
    <message>
        <source>手动作业</source>
        <translation>手动作业</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB执行</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>请将所有摇杆推至最大最小位</source>
        <translation>请将所有摇杆推至最大最小位</translation>
    </message>
    <message>
        <source>校准结束</source>
        <translation>校准结束</translation>
    </message>
    <message>
        <source>请把所有摇杆推至中间位</source>
        <translation>请把所有摇杆推至中间位</translation>
    </message>
    <message>
        <source>遥杆校准</source>
        <translation>遥杆校准</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>校准成功</translation>
    </message>
    <message>
        <source>通道最大最小不符合范围,校准失败</source>
        <translation>通道最大最小不符合范围,校准失败</translation>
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
        <translation>模值：</translation>
    </message>
    <message>
        <source>角速度1</source>
        <translation>角速度1</translation>
    </message>
    <message>
        <source>磁罗盘1</source>
        <translation>磁罗盘1</translation>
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
        <translation>磁罗盘2</translation>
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
        <translation>磁罗盘3</translation>
    </message>
    <message>
        <source>IMU水平校准</source>
        <translation>IMU水平校准</translation>
    </message>
    <message>
        <source>磁罗盘校准</source>
        <translation>磁罗盘校准</translation>
    </message>
    <message>
        <source>定位状态：</source>
        <translation>定位状态：</translation>
    </message>
    <message>
        <source>定位精度：</source>
        <translation>定位精度：</translation>
    </message>
    <message>
        <source>气压计1</source>
        <translation>气压计1</translation>
    </message>
    <message>
        <source>气压：</source>
        <translation>气压：</translation>
    </message>
    <message>
        <source>气压计2</source>
        <translation>气压计2</translation>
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
        <translation>(需校准)</translation>
    </message>
    <message>
        <source>(尚未连接)</source>
        <translation>(尚未连接)</translation>
    </message>
    <message>
        <source>(异常)</source>
        <translation>(异常)</translation>
    </message>
    <message>
        <source>(no fix)</source>
        <translation>(no fix)</translation>
    </message>
    <message>
        <source>(信号差)</source>
        <translation>(信号差)</translation>
    </message>
    <message>
        <source>(信号好)</source>
        <translation>(信号好)</translation>
    </message>
    <message>
        <source>(高精度)</source>
        <translation>(高精度)</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>校准成功</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>校准失败</translation>
    </message>
    <message>
        <source>请将飞行器水平并朝机头方向顺时针旋转</source>
        <translation>请将飞行器水平并朝机头方向顺时针旋转</translation>
    </message>
    <message>
        <source>校准XY轴失败请重新校准</source>
        <translation>校准XY轴失败请重新校准</translation>
    </message>
    <message>
        <source>请将飞行器机头朝下然后缓慢顺时针旋转</source>
        <translation>请将飞行器机头朝下然后缓慢顺时针旋转</translation>
    </message>
    <message>
        <source>校准Z轴失败请重新校准</source>
        <translation>校准Z轴失败请重新校准</translation>
    </message>
    <message>
        <source>罗盘校准成功</source>
        <translation>罗盘校准成功</translation>
    </message>
    <message>
        <source>罗盘校准失败</source>
        <translation>罗盘校准失败</translation>
    </message>
    <message>
        <source>请把飞控正面朝上水平放置</source>
        <translation>请把飞控正面朝上水平放置</translation>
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
        <translation>无法升级？</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</source>
        <translation>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</translation>
    </message>
    <message>
        <source>正在请求数据...</source>
        <translation>正在请求数据...</translation>
    </message>
    <message>
        <source>连接失败,请检查设备后重新连接</source>
        <translation>连接失败,请检查设备后重新连接</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>无链接的固件升级尚未完成，暂不可用。</source>
        <translation>无链接的固件升级尚未完成，暂不可用。</translation>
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
        <translation>查看</translation>
    </message>
    <message>
        <source>基础</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>color:rgb(255, 255, 255);</source>
        <translation>color:rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>固件:</source>
        <translation>固件:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>版本号:</source>
        <translation>版本号:</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>文件格式出错</translation>
    </message>
    <message>
        <source>参数导出尚未完成，暂不可用。</source>
        <translation>参数导出尚未完成，暂不可用。</translation>
    </message>
    <message>
        <source>参数导入尚未完成，暂不可用。</source>
        <translation>参数导入尚未完成，暂不可用。</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>当前飞控固件版本过低，请升级到最新版本，以免影响正常使用</source>
        <translation>当前飞控固件版本过低，请升级到最新版本，以免影响正常使用</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>返航</translation>
    </message>
    <message>
        <source>航线作业</source>
        <translation>航线作业</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB记录</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB执行</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>水泵控制</translation>
    </message>
    <message>
        <source>水泵模式</source>
        <translation>水泵模式</translation>
    </message>
    <message>
        <source>Gps速度</source>
        <translation>Gps速度</translation>
    </message>
    <message>
        <source>左右横移</source>
        <translation>左右横移</translation>
    </message>
    <message>
        <source>地形跟随</source>
        <translation>地形跟随</translation>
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
        <translation>通知</translation>
    </message>
    <message>
        <source>无法保存语言设置，请检查当前工作目录是否可写。</source>
        <translation>无法保存语言设置，请检查当前工作目录是否可写。</translation>
    </message>
    <message>
        <source>请重新打开程序</source>
        <translation>请重新打开程序</translation>
    </message>
    <message>
        <source>新的版本: </source>
        <translation>新的版本: </translation>
    </message>
    <message>
        <source> 是否更新?</source>
        <translation> 是否更新?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>自动更新尚未完成，请手动安装新版本。</source>
        <translation>自动更新尚未完成，请手动安装新版本。</translation>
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
        <translation>状态检测</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>气压计</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>罗盘</source>
        <translation>罗盘</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>机架安装</source>
        <translation>机架安装</translation>
    </message>
    <message>
        <source>机架类型</source>
        <translation>机架类型</translation>
    </message>
    <message>
        <source>IMU安装方向</source>
        <translation>IMU安装方向</translation>
    </message>
    <message>
        <source>GPS安装方向</source>
        <translation>GPS安装方向</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>遥控器</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>遥控器类型</source>
        <translation>遥控器类型</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>感度</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>基础感度</source>
        <translation>基础感度</translation>
    </message>
    <message>
        <source>控制感度</source>
        <translation>控制感度</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>横滚</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>偏航</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source> 航线</source>
        <translation> 航线</translation>
    </message>
    <message>
        <source>电压保护</source>
        <translation>电压保护</translation>
    </message>
    <message>
        <source>一级电压</source>
        <translation>一级电压</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>二级电压</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>当前电压</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>低电压保护</translation>
    </message>
    <message>
        <source>扩展模块</source>
        <translation>扩展模块</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>液位计</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>仿地雷达状态</translation>
    </message>
    <message>
        <source>视觉模块状态</source>
        <translation>视觉模块状态</translation>
    </message>
    <message>
        <source>尚未连接</source>
        <translation>尚未连接</translation>
    </message>
    <message>
        <source>尚未校准</source>
        <translation>尚未校准</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>失控</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>震动过大</source>
        <translation>震动过大</translation>
    </message>
    <message>
        <source>信号很差</source>
        <translation>信号很差</translation>
    </message>
    <message>
        <source>信号一般般</source>
        <translation>信号一般般</translation>
    </message>
    <message>
        <source>信号很好</source>
        <translation>信号很好</translation>
    </message>
    <message>
        <source>RTK定位</source>
        <translation>RTK定位</translation>
    </message>
    <message>
        <source>受到干扰</source>
        <translation>受到干扰</translation>
    </message>
    <message>
        <source>尚未设置</source>
        <translation>尚未设置</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>向前</source>
        <translation>向前</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>向后</source>
        <translation>向后</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>自动返航</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>自动降落</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>自动悬停</translation>
    </message>
    <message>
        <source>悬停降落</source>
        <translation>悬停降落</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>降落</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>关泵+返航</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>关泵</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>关泵+悬停</translation>
    </message>
    <message>
        <source>尚未使用</source>
        <translation>尚未使用</translation>
    </message>
    <message>
        <source>百分比型</source>
        <translation>百分比型</translation>
    </message>
    <message>
        <source>开关型</source>
        <translation>开关型</translation>
    </message>
    <message>
        <source>流速计</source>
        <translation>流速计</translation>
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
        <translation>固件升级</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>固件型号</source>
        <translation>固件型号</translation>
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
        <translation>提取码</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>检查</translation>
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
        <translation>当前固件版本</translation>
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
        <translation>升级</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>飞行日志</source>
        <translation>飞行日志</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>飞控信息</source>
        <translation>飞控信息</translation>
    </message>
    <message>
        <source>飞控序列号</source>
        <translation>飞控序列号</translation>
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
        <translation>APP解锁</translation>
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
        <translation>开启</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>参数导出</source>
        <translation>参数导出</translation>
    </message>
    <message>
        <source>参数导入</source>
        <translation>参数导入</translation>
    </message>
    <message>
        <source>固件检查与升级、日志下载、飞控信息写入与注册、恢复出厂设置和参数导出导入尚未完成。</source>
        <translation>固件检查与升级、日志下载、飞控信息写入与注册、恢复出厂设置和参数导出导入尚未完成。</translation>
    </message>
    <message>
        <source>请选择固件</source>
        <translation>请选择固件</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>固件检查尚未完成，请稍后版本使用。</source>
        <translation>固件检查尚未完成，请稍后版本使用。</translation>
    </message>
    <message>
        <source>日志保存尚未完成，未写入文件</source>
        <translation>日志保存尚未完成，未写入文件</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>升级失败</translation>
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
        <translation>本页的编辑功能尚未完成：此处只显示飞控的数值。</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>姿态感度</source>
        <translation>姿态感度</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>横滚俯仰</source>
        <translation>横滚俯仰</translation>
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
        <translation>航向</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>高级感度</translation>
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
        <translation>航线</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>刹车</translation>
    </message>
    <message>
        <source>起飞</source>
        <translation>起飞</translation>
    </message>
    <message>
        <source>协调</source>
        <translation>协调</translation>
    </message>
    <message>
        <source>驱动</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>飞行性能</source>
        <translation>飞行性能</translation>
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
        <translation>飞行模式</translation>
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
        <translation>运动</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>抗震</source>
        <translation>抗震</translation>
    </message>
</context>
</TS>
