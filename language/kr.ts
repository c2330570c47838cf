<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>AdvWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>고급 게인</translation>
    </message>
    <message>
        <source>background-color:rgb(122,122,122)</source>
        <translation>background-color:rgb(122,122,122)</translation>
    </message>
    <message>
        <source>保护功能</source>
        <translation>보호 기능</translation>
    </message>
    <message>
        <source>水泵设置</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>레벨 센서</translation>
    </message>
    <message>
        <source>植保功能</source>
        <translation>방제 기능</translation>
    </message>
    <message>
        <source>围栏功能</source>
        <translation>펜스</translation>
    </message>
    <message>
        <source>拓展模块</source>
        <translation>확장 모듈</translation>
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
        <translation>채널</translation>
    </message>
    <message>
        <source>color:rgb(0, 85, 255)</source>
        <translation>color:rgb(0, 85, 255)</translation>
    </message>
    <message>
        <source>值</source>
        <translation>값</translation>
    </message>
    <message>
        <source>映射功能</source>
        <translation>할당 기능</translation>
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
        <translation>비행 모드</translation>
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
        <translation>채널 중복</translation>
    </message>
    <message>
        <source>请在通道监测界面查看通道使用的情况再进行设置</source>
        <translation>채널 모니터에서 사용 중인 채널을 확인한 후 다시 설정하십시오.</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>雷达</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>仿地雷达</source>
        <translation>지형 레이더</translation>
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
        <translation>비전 모듈</translation>
    </message>
    <message>
        <source>避障雷达</source>
        <translation>장애물 레이더</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>지형 레이더</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>仿地雷达高度</source>
        <translation>지형 고도</translation>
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
        <translation>비전 모듈</translation>
    </message>
    <message>
        <source>视觉模块距离</source>
        <translation>비전 거리</translation>
    </message>
    <message>
        <source>避障雷达状态</source>
        <translation>장애물 레이더</translation>
    </message>
    <message>
        <source>避障雷达距离</source>
        <translation>장애물 거리</translation>
    </message>
    <message>
        <source>RTK天线</source>
        <translation>RTK 안테나</translation>
    </message>
    <message>
        <source>RTK天线角度</source>
        <translation>안테나 각도</translation>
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
        <translation>IoT 박스</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>연결 상태</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>SIM激活状态</source>
        <translation>SIM 활성화</translation>
    </message>
    <message>
        <source>物联卡ID</source>
        <translation>SIM 카드 ID</translation>
    </message>
    <message>
        <source>SIM联网状态</source>
        <translation>SIM 네트워크</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>신호 강도</translation>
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
        <translation>신호 값</translation>
    </message>
    <message>
        <source>RTK模块</source>
        <translation>RTK 모듈</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CH 모니터</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>高度围栏</source>
        <translation>고도 펜스</translation>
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
        <translation>끔</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>최대 고도</translation>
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
        <translation>거리 펜스</translation>
    </message>
    <message>
        <source>最大半径</source>
        <translation>최대 반경</translation>
    </message>
    <message>
        <source>触发动作</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>제한</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>液位计类型</source>
        <translation>센서 종류</translation>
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
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>开关液位计</source>
        <translation>스위치식</translation>
    </message>
    <message>
        <source>药尽动作</source>
        <translation>약제 소진 시</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>펌프 정지</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>정지+귀환</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>정지+호버</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>정지+호버+착륙</translation>
    </message>
    <message>
        <source>当前液位</source>
        <translation>현재 수위</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>AB点间距</source>
        <translation>AB 간격</translation>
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
        <translation>AB 속도</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>U型掉头</source>
        <translation>U턴</translation>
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
        <translation>끔</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>AB记录通道</source>
        <translation>AB 기록 CH</translation>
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
        <translation>AB 실행 CH</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>CH 모니터</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>电池保护</source>
        <translation>배터리 보호</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>一级报警电压</source>
        <translation>1차 경고 전압</translation>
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
        <translation>2차 경고 전압</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>현재 전압</translation>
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
        <translation>전압 보정</translation>
    </message>
    <message>
        <source>低电压动作</source>
        <translation>저전압 동작</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>펌프 정지</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>정지+귀환</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>정지+호버</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>정지+호버+착륙</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>정지+착륙</translation>
    </message>
    <message>
        <source>电源模块故障</source>
        <translation>전원 모듈 고장</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>착륙</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>悬停</source>
        <translation>호버링</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>호버 후 착륙</translation>
    </message>
    <message>
        <source>返航设置</source>
        <translation>귀환 설정</translation>
    </message>
    <message>
        <source>返航高度</source>
        <translation>귀환 고도</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>降落速度</source>
        <translation>착륙 속도</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>返航通道</source>
        <translation>귀환 채널</translation>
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
        <translation>CH 모니터</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>水泵类型</source>
        <translation>펌프 종류</translation>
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
        <translation>단일 펌프</translation>
    </message>
    <message>
        <source>双泵</source>
        <translation>듀얼 펌프</translation>
    </message>
    <message>
        <source>水泵控制通道</source>
        <translation>펌프 채널</translation>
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
        <translation>CH 모니터</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>장착</translation>
    </message>
    <message>
        <source>动力配置</source>
        <translation>동력</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>조종기</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>飞行参数</source>
        <translation>비행 제한</translation>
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
        <translation>비행 제한</translation>
    </message>
    <message>
        <source>最大倾斜角度</source>
        <translation>최대 기울기</translation>
    </message>
    <message>
        <source>10～30°</source>
        <translation>10~30°</translation>
    </message>
    <message>
        <source>最大上升速度</source>
        <translation>최대 상승속도</translation>
    </message>
    <message>
        <source>1～10m/s</source>
        <translation>1~10m/s</translation>
    </message>
    <message>
        <source>最大下降速度</source>
        <translation>최대 하강속도</translation>
    </message>
    <message>
        <source>1～5m/s</source>
        <translation>1~5m/s</translation>
    </message>
    <message>
        <source>最大飞行速度</source>
        <translation>최대 비행속도</translation>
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
        <translation>IMU 방향</translation>
    </message>
    <message>
        <source>GPS朝向</source>
        <translation>GPS 방향</translation>
    </message>
    <message>
        <source>IMU位置</source>
        <translation>IMU 위치</translation>
    </message>
    <message>
        <source>(单位：厘米)</source>
        <translation>(단위: cm)</translation>
    </message>
    <message>
        <source>-200～200</source>
        <translation>-200~200</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>파란 영역은 음수 입력</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>노란 영역은 양수 입력</translation>
    </message>
    <message>
        <source>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</source>
        <translation>모듈 장착 방향을 선택하고, 기체 무게중심 기준 장착 위치를 입력하십시오</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>超过了输入的范围</source>
        <translation>입력 범위를 벗어났습니다</translation>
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
        <translation>기본 게인</translation>
    </message>
    <message>
        <source>横滚修正</source>
        <translation>롤 보정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的横滚控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 기체에 맞게 롤 제어를 조정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>横滚阻尼</source>
        <translation>롤 감쇠</translation>
    </message>
    <message>
        <source>俯仰修正</source>
        <translation>피치 보정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的俯仰控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 기체에 맞게 피치 제어를 조정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>俯仰阻尼</source>
        <translation>피치 감쇠</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的偏航控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 기체에 맞게 요 제어를 조정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：调整用于适配飞机的动力&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; white-space:nowrap;&quot;&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 기체에 맞게 동력을 조정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>电机怠速</source>
        <translation>모터 아이들</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>최저속</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>저속</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>중속</translation>
    </message>
    <message>
        <source>很快</source>
        <translation>최고속</translation>
    </message>
    <message>
        <source>电机检测</source>
        <translation>모터 테스트</translation>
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
        <translation>조종기 종류:</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>롤</translation>
    </message>
    <message>
        <source>左</source>
        <translation>좌</translation>
    </message>
    <message>
        <source>右</source>
        <translation>우</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>피치</translation>
    </message>
    <message>
        <source>上</source>
        <translation>상</translation>
    </message>
    <message>
        <source>下</source>
        <translation>하</translation>
    </message>
    <message>
        <source>油门</source>
        <translation>스로틀</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>요</translation>
    </message>
    <message>
        <source>摇杆校准</source>
        <translation>스틱 보정</translation>
    </message>
    <message>
        <source>油门中位死区</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>0～20</source>
        <translation>0~20</translation>
    </message>
    <message>
        <source>飞行模式</source>
        <translation>비행 모드</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>페일세이프</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>페일세이프</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>착륙</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>호버링</translation>
    </message>
    <message>
        <source>悬停后降落</source>
        <translation>호버 후 착륙</translation>
    </message>
    <message>
        <source>失控继续航线作业</source>
        <translation>신호 끊김 시 작업 계속</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>开启失控继续作业选项后，作业模式（AB作业、航线作业）下遥控器失控后不执行失控保护行为而是继续执行作业任务</source>
        <translation>켜면 AB 작업이나 경로 작업 중 조종기 신호가 끊겨도 페일세이프 동작 대신 작업을 계속합니다</translation>
    </message>
    <message>
        <source>建议配合雷达使用该功能。</source>
        <translation>레이더와 함께 사용하는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>为确保失控保护设置正确,请在设置后进行关控测试,即确保在外八打杆时关闭遥控器,</source>
        <translation>설정 후 조종기 끄기 테스트: 스틱을 바깥쪽으로 민 채 조종기를 끄면</translation>
    </message>
    <message>
        <source>1-4通道的滑块跳到中间位置（1500左右）,第5通道的滑块跳到失控位置。</source>
        <translation>CH1~4 슬라이더가 중앙(약 1500)으로, CH5 슬라이더가 페일세이프 위치로 가야 합니다.</translation>
    </message>
    <message>
        <source>ATT</source>
        <translation>ATT</translation>
    </message>
    <message>
        <source>手动作业</source>
        <translation>수동 작업</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB 실행</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>미확인</translation>
    </message>
    <message>
        <source>请将所有摇杆推至最大最小位</source>
        <translation>모든 스틱을 최대·최소 끝까지 움직이십시오</translation>
    </message>
    <message>
        <source>校准结束</source>
        <translation>보정 종료</translation>
    </message>
    <message>
        <source>请把所有摇杆推至中间位</source>
        <translation>모든 스틱을 중앙에 두십시오</translation>
    </message>
    <message>
        <source>遥杆校准</source>
        <translation>스틱 보정</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>보정 성공</translation>
    </message>
    <message>
        <source>通道最大最小不符合范围,校准失败</source>
        <translation>채널 범위를 벗어나 보정에 실패했습니다</translation>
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
        <translation>가속도1</translation>
    </message>
    <message>
        <source>模值：</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>角速度1</source>
        <translation>각속도1</translation>
    </message>
    <message>
        <source>磁罗盘1</source>
        <translation>컴퍼스1</translation>
    </message>
    <message>
        <source>加速度2</source>
        <translation>가속도2</translation>
    </message>
    <message>
        <source>角速度2</source>
        <translation>각속도2</translation>
    </message>
    <message>
        <source>磁罗盘2</source>
        <translation>컴퍼스2</translation>
    </message>
    <message>
        <source>加速度3</source>
        <translation>가속도3</translation>
    </message>
    <message>
        <source>角速度3</source>
        <translation>각속도3</translation>
    </message>
    <message>
        <source>磁罗盘3</source>
        <translation>컴퍼스3</translation>
    </message>
    <message>
        <source>IMU水平校准</source>
        <translation>IMU 수평 보정</translation>
    </message>
    <message>
        <source>磁罗盘校准</source>
        <translation>컴퍼스 보정</translation>
    </message>
    <message>
        <source>定位状态：</source>
        <translation>측위 상태:</translation>
    </message>
    <message>
        <source>定位精度：</source>
        <translation>정밀도:</translation>
    </message>
    <message>
        <source>气压计1</source>
        <translation>기압계1</translation>
    </message>
    <message>
        <source>气压：</source>
        <translation>기압:</translation>
    </message>
    <message>
        <source>气压计2</source>
        <translation>기압계2</translation>
    </message>
    <message>
        <source>(故障)</source>
        <translation>(고장)</translation>
    </message>
    <message>
        <source>(正常)</source>
        <translation>(정상)</translation>
    </message>
    <message>
        <source>(需校准)</source>
        <translation>(보정 필요)</translation>
    </message>
    <message>
        <source>(尚未连接)</source>
        <translation>(미연결)</translation>
    </message>
    <message>
        <source>(异常)</source>
        <translation>(이상)</translation>
    </message>
    <message>
        <source>(no fix)</source>
        <translation>(no fix)</translation>
    </message>
    <message>
        <source>(信号差)</source>
        <translation>(신호 약함)</translation>
    </message>
    <message>
        <source>(信号好)</source>
        <translation>(신호 양호)</translation>
    </message>
    <message>
        <source>(高精度)</source>
        <translation>(고정밀)</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>보정 성공</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>보정 실패</translation>
    </message>
    <message>
        <source>请将飞行器水平并朝机头方向顺时针旋转</source>
        <translation>기체를 수평으로 들고 기수 방향으로 시계 방향으로 돌리십시오</translation>
    </message>
    <message>
        <source>校准XY轴失败请重新校准</source>
        <translation>XY축 보정 실패, 다시 보정하십시오</translation>
    </message>
    <message>
        <source>请将飞行器机头朝下然后缓慢顺时针旋转</source>
        <translation>기수를 아래로 향하게 하고 천천히 시계 방향으로 돌리십시오</translation>
    </message>
    <message>
        <source>校准Z轴失败请重新校准</source>
        <translation>Z축 보정 실패, 다시 보정하십시오</translation>
    </message>
    <message>
        <source>罗盘校准成功</source>
        <translation>컴퍼스 보정 성공</translation>
    </message>
    <message>
        <source>罗盘校准失败</source>
        <translation>컴퍼스 보정 실패</translation>
    </message>
    <message>
        <source>请把飞控正面朝上水平放置</source>
        <translation>FC를 윗면이 위로 오게 수평으로 놓으십시오</translation>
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
        <translation>업그레이드 불가?</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</source>
        <translation>QPushButton{color:rgb(254, 120, 0);border-width:0px;border-style:solid;border-radius:5px;background:transparent;}
QPushButton:hover{color:rgb(85, 255, 0);}</translation>
    </message>
    <message>
        <source>正在请求数据...</source>
        <translation>데이터 요청 중...</translation>
    </message>
    <message>
        <source>连接失败,请检查设备后重新连接</source>
        <translation>연결 실패. 장치를 확인하고 다시 연결하십시오</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>无链接的固件升级尚未完成，暂不可用。</source>
        <translation>연결 없는 펌웨어 업그레이드는 아직 사용할 수 없습니다.</translation>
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
        <translation>개요</translation>
    </message>
    <message>
        <source>基础</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>color:rgb(255, 255, 255);</source>
        <translation>color:rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>固件:</source>
        <translation>펌웨어:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>版本号:</source>
        <translation>버전:</translation>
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
        <translation>알림</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>파일 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>参数导出尚未完成，暂不可用。</source>
        <translation>파라미터 내보내기는 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>参数导入尚未完成，暂不可用。</source>
        <translation>파라미터 가져오기는 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>当前飞控固件版本过低，请升级到最新版本，以免影响正常使用</source>
        <translation>FC 펌웨어 버전이 너무 낮습니다. 정상 사용을 위해 최신 버전으로 업그레이드하십시오</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>航线作业</source>
        <translation>경로 작업</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB 기록</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB 실행</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>펌프 제어</translation>
    </message>
    <message>
        <source>水泵模式</source>
        <translation>펌프 모드</translation>
    </message>
    <message>
        <source>Gps速度</source>
        <translation>GPS 속도</translation>
    </message>
    <message>
        <source>左右横移</source>
        <translation>좌우 이동</translation>
    </message>
    <message>
        <source>地形跟随</source>
        <translation>지형 추종</translation>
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
        <translation>알림</translation>
    </message>
    <message>
        <source>无法保存语言设置，请检查当前工作目录是否可写。</source>
        <translation>언어 설정을 저장할 수 없습니다. 작업 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>请重新打开程序</source>
        <translation>프로그램을 다시 시작하십시오</translation>
    </message>
    <message>
        <source>新的版本: </source>
        <translation>새 버전: </translation>
    </message>
    <message>
        <source> 是否更新?</source>
        <translation> 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>自动更新尚未完成，请手动安装新版本。</source>
        <translation>자동 업데이트는 아직 사용할 수 없습니다. 새 버전을 직접 설치하십시오.</translation>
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
        <translation>상태 점검</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>气压计</source>
        <translation>기압계</translation>
    </message>
    <message>
        <source>罗盘</source>
        <translation>컴퍼스</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>机架安装</source>
        <translation>프레임·장착</translation>
    </message>
    <message>
        <source>机架类型</source>
        <translation>프레임 종류</translation>
    </message>
    <message>
        <source>IMU安装方向</source>
        <translation>IMU 방향</translation>
    </message>
    <message>
        <source>GPS安装方向</source>
        <translation>GPS 방향</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>조종기</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>遥控器类型</source>
        <translation>조종기 종류</translation>
    </message>
    <message>
        <source>失控保护</source>
        <translation>페일세이프</translation>
    </message>
    <message>
        <source>感度</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>基础感度</source>
        <translation>기본 게인</translation>
    </message>
    <message>
        <source>控制感度</source>
        <translation>제어 게인</translation>
    </message>
    <message>
        <source>横滚</source>
        <translation>롤</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>피치</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>요</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>수직</translation>
    </message>
    <message>
        <source> 航线</source>
        <translation> 경로</translation>
    </message>
    <message>
        <source>电压保护</source>
        <translation>전압 보호</translation>
    </message>
    <message>
        <source>一级电压</source>
        <translation>1차 전압</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>2차 전압</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>현재 전압</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>저전압 보호</translation>
    </message>
    <message>
        <source>扩展模块</source>
        <translation>확장 모듈</translation>
    </message>
    <message>
        <source>液位计</source>
        <translation>레벨 센서</translation>
    </message>
    <message>
        <source>仿地雷达状态</source>
        <translation>지형 레이더</translation>
    </message>
    <message>
        <source>视觉模块状态</source>
        <translation>비전 모듈</translation>
    </message>
    <message>
        <source>尚未连接</source>
        <translation>미연결</translation>
    </message>
    <message>
        <source>尚未校准</source>
        <translation>미보정</translation>
    </message>
    <message>
        <source>失控</source>
        <translation>신호 끊김</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>고장</translation>
    </message>
    <message>
        <source>震动过大</source>
        <translation>진동 과다</translation>
    </message>
    <message>
        <source>信号很差</source>
        <translation>매우 약함</translation>
    </message>
    <message>
        <source>信号一般般</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>信号很好</source>
        <translation>강함</translation>
    </message>
    <message>
        <source>RTK定位</source>
        <translation>RTK 측위</translation>
    </message>
    <message>
        <source>受到干扰</source>
        <translation>간섭 있음</translation>
    </message>
    <message>
        <source>尚未设置</source>
        <translation>미설정</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>向前</source>
        <translation>전방</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>우측</translation>
    </message>
    <message>
        <source>向后</source>
        <translation>후방</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>좌측</translation>
    </message>
    <message>
        <source>自动返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>自动降落</source>
        <translation>착륙</translation>
    </message>
    <message>
        <source>自动悬停</source>
        <translation>호버링</translation>
    </message>
    <message>
        <source>悬停降落</source>
        <translation>호버 후 착륙</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>降落</source>
        <translation>착륙</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>정지+귀환</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>펌프 정지</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>정지+호버</translation>
    </message>
    <message>
        <source>尚未使用</source>
        <translation>미사용</translation>
    </message>
    <message>
        <source>百分比型</source>
        <translation>퍼센트형</translation>
    </message>
    <message>
        <source>开关型</source>
        <translation>스위치형</translation>
    </message>
    <message>
        <source>流速计</source>
        <translation>유량계</translation>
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
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>固件型号</source>
        <translation>펌웨어 모델</translation>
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
        <translation>추출 코드</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>확인</translation>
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
        <translation>현재 펌웨어</translation>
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
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>飞行日志</source>
        <translation>비행 로그</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로고침</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>飞控信息</source>
        <translation>FC 정보</translation>
    </message>
    <message>
        <source>飞控序列号</source>
        <translation>FC 시리얼 번호</translation>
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
        <translation>앱 시동</translation>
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
        <translation>켬</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>参数导出</source>
        <translation>파라미터 내보내기</translation>
    </message>
    <message>
        <source>参数导入</source>
        <translation>파라미터 가져오기</translation>
    </message>
    <message>
        <source>固件检查与升级、日志下载、飞控信息写入与注册、恢复出厂设置和参数导出导入尚未完成。</source>
        <translation>펌웨어 확인·업그레이드, 로그 다운로드, FC 정보 쓰기·등록, 공장 초기화, 파라미터 내보내기·가져오기는 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>请选择固件</source>
        <translation>펌웨어를 선택하십시오</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>固件检查尚未完成，请稍后版本使用。</source>
        <translation>펌웨어 확인은 아직 사용할 수 없습니다. 이후 버전에서 제공됩니다.</translation>
    </message>
    <message>
        <source>日志保存尚未完成，未写入文件</source>
        <translation>로그 저장은 아직 사용할 수 없습니다. 파일을 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>업그레이드 성공</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>업그레이드 실패</translation>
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
        <translation>이 페이지는 아직 편집할 수 없습니다(FC 값 표시만).</translation>
    </message>
    <message>
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>姿态感度</source>
        <translation>자세 게인</translation>
    </message>
    <message>
        <source>color:rgb(55, 146, 200);</source>
        <translation>color:rgb(55, 146, 200);</translation>
    </message>
    <message>
        <source>横滚俯仰</source>
        <translation>롤/피치</translation>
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
        <translation>요</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>高级感度</source>
        <translation>고급 게인</translation>
    </message>
    <message>
        <source>水平速度</source>
        <translation>수평 속도</translation>
    </message>
    <message>
        <source>垂直速度</source>
        <translation>수직 속도</translation>
    </message>
    <message>
        <source>航线</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>민감도</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>브레이크</translation>
    </message>
    <message>
        <source>起飞</source>
        <translation>이륙</translation>
    </message>
    <message>
        <source>协调</source>
        <translation>협조</translation>
    </message>
    <message>
        <source>驱动</source>
        <translation>구동</translation>
    </message>
    <message>
        <source>飞行性能</source>
        <translation>비행 특성</translation>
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
        <translation>비행 모드</translation>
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
        <translation>스포츠</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>抗震</source>
        <translation>방진</translation>
    </message>
</context>
</TS>
