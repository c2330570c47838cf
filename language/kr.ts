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
        <source>仿地雷达</source>
        <translation>지형 레이더</translation>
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
        <source>通道监测</source>
        <translation>채널 모니터</translation>
    </message>
    <message>
        <source>EXT接口类型</source>
        <translation>EXT 포트 종류</translation>
    </message>
    <message>
        <source>高度(m):</source>
        <translation>고도(m):</translation>
    </message>
    <message>
        <source>距离(m):</source>
        <translation>거리(m):</translation>
    </message>
    <message>
        <source>导入文本</source>
        <translation>목록에 추가</translation>
    </message>
    <message>
        <source>差</source>
        <translation>약</translation>
    </message>
    <message>
        <source>好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>极好</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>文本存储在C://dataTxt//data.txt</source>
        <translation>저장 위치: C://dataTxt//data.txt</translation>
    </message>
    <message>
        <source>安装角度(°)</source>
        <translation>장착 각도(°)</translation>
    </message>
    <message>
        <source>-180～180</source>
        <translation>-180~180</translation>
    </message>
    <message>
        <source>RTK位置(主天线)</source>
        <translation>RTK 위치(메인 안테나)</translation>
    </message>
    <message>
        <source>-200～200cm</source>
        <translation>-200~200cm</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>파란 영역은 음수 입력</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>주황 영역은 양수 입력</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>录入成功</source>
        <translation>ID가 등록되었습니다</translation>
    </message>
    <message>
        <source>该ID已经存在</source>
        <translation>이 ID는 이미 있습니다</translation>
    </message>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>ID中不能有逗号、换行、控制字符或无效的字符</source>
        <translation>ID에는 쉼표, 줄바꿈, 제어 문자, 잘못된 문자를 넣을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Adv_fence</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>返航</source>
        <translation>귀환</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>제한</translation>
    </message>
    <message>
        <source>高度限制</source>
        <translation>고도 제한</translation>
    </message>
    <message>
        <source>高度(m):</source>
        <translation>고도(m):</translation>
    </message>
    <message>
        <source>10~1000m</source>
        <translation>10~1000m</translation>
    </message>
    <message>
        <source>距离限制</source>
        <translation>거리 제한</translation>
    </message>
    <message>
        <source>半径(m):</source>
        <translation>반경(m):</translation>
    </message>
    <message>
        <source>20~10000m</source>
        <translation>20~10000m</translation>
    </message>
    <message>
        <source>触发行为</source>
        <translation>도달 시 동작</translation>
    </message>
</context>
<context>
    <name>Adv_liquid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>液位计类型</source>
        <translation>센서 종류</translation>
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
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>펌프 정지</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>펌프 정지+귀환</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>펌프 정지+호버</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>펌프 정지+호버 후 착륙</translation>
    </message>
    <message>
        <source>当前液位计状态</source>
        <translation>현재 레벨 상태</translation>
    </message>
    <message>
        <source>实时液位</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>断药保护</source>
        <translation>약제 소진</translation>
    </message>
    <message>
        <source>（都有灯光报警提示）</source>
        <translation>(모두 램프 경보 있음)</translation>
    </message>
    <message>
        <source>流量计接飞控K1接口，接入即可使用精准喷洒</source>
        <translation>유량계를 FC의 K1 포트에 연결하면 정밀 살포를 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>开关液位计接飞控K2接口</source>
        <translation>스위치식 레벨 센서는 FC의 K2 포트에 연결합니다.</translation>
    </message>
</context>
<context>
    <name>Adv_plant</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>通道监测</source>
        <translation>채널 모니터</translation>
    </message>
    <message>
        <source>作业U型横移</source>
        <translation>U자 횡이동</translation>
    </message>
    <message>
        <source>AB作业</source>
        <translation>AB 작업</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB 기록</translation>
    </message>
    <message>
        <source>记录A点</source>
        <translation>A점 기록</translation>
    </message>
    <message>
        <source>记录B点</source>
        <translation>B점 기록</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>할당 채널</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB 실행</translation>
    </message>
    <message>
        <source>(或在遥控器栏飞行模式通道设置AB执行)</source>
        <translation>(또는 조종기 페이지의 비행 모드 채널에서 AB 실행 설정)</translation>
    </message>
    <message>
        <source>横幅(m)</source>
        <translation>폭(m)</translation>
    </message>
    <message>
        <source>2～20</source>
        <translation>2~20</translation>
    </message>
    <message>
        <source>速度(m/s)</source>
        <translation>속도(m/s)</translation>
    </message>
    <message>
        <source>2～10</source>
        <translation>2~10</translation>
    </message>
    <message>
        <source>AB作业操作流程</source>
        <translation>AB 작업 절차</translation>
    </message>
    <message>
        <source>1.记录A点,将AB记录通道拨到中段</source>
        <translation>1. A점 기록: AB 기록 채널을 중간으로</translation>
    </message>
    <message>
        <source>2.记录B点,将AB记录通道拨到高位</source>
        <translation>2. B점 기록: AB 기록 채널을 위로</translation>
    </message>
    <message>
        <source>3.启动AB作业,开启AB执行开关</source>
        <translation>3. AB 작업 시작: AB 실행 스위치를 켬</translation>
    </message>
    <message>
        <source>4.方向选择,拨横滚杆选择方向</source>
        <translation>4. 방향 선택: 롤 스틱으로 방향 선택</translation>
    </message>
    <message>
        <source>5.清除AB点,快速来回拨AB记录通道</source>
        <translation>5. AB점 삭제: AB 기록 채널을 빠르게 왕복</translation>
    </message>
    <message>
        <source>6.断点续喷,在未清除AB点前提下,开启AB执行,</source>
        <translation>6. 재개: AB점 유지 후 AB 실행을 켜면</translation>
    </message>
    <message>
        <source>将接替上个架次的断药点和方向继续执行AB作业.</source>
        <translation>이전 약제 소진 지점부터 계속합니다.</translation>
    </message>
</context>
<context>
    <name>Adv_protect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>펌프 정지+귀환</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>펌프 정지+호버</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>펌프 정지+호버 후 착륙</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>펌프 정지+착륙</translation>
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
        <source>返航通道</source>
        <translation>귀환 채널</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>채널 모니터</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>저전압 보호</translation>
    </message>
    <message>
        <source>（都有灯光报警提示）</source>
        <translation>(모두 램프 경보 있음)</translation>
    </message>
    <message>
        <source>PMU故障保护</source>
        <translation>PMU 고장 보호</translation>
    </message>
    <message>
        <source>报警电压</source>
        <translation>경보 전압</translation>
    </message>
    <message>
        <source>一级报警(V)</source>
        <translation>1차 경보(V)</translation>
    </message>
    <message>
        <source>二级报警(V)</source>
        <translation>2차 경보(V)</translation>
    </message>
    <message>
        <source>校准电压</source>
        <translation>전압 보정</translation>
    </message>
    <message>
        <source>当前电压(V)</source>
        <translation>FC 측정값(V)</translation>
    </message>
    <message>
        <source>测量电压(V)</source>
        <translation>측정 전압(V)</translation>
    </message>
    <message>
        <source>10～60</source>
        <translation>10~60</translation>
    </message>
    <message>
        <source>一键返航</source>
        <translation>원키 귀환</translation>
    </message>
    <message>
        <source>断点</source>
        <translation>중단점</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>할당 채널</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>귀환 고도(m)</translation>
    </message>
    <message>
        <source>0～100m</source>
        <translation>0~100m</translation>
    </message>
    <message>
        <source>着陆速度</source>
        <translation>착륙 속도(m/s)</translation>
    </message>
    <message>
        <source>0.1～2m/s</source>
        <translation>0.1~2m/s</translation>
    </message>
</context>
<context>
    <name>Adv_pump</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>水泵类型</source>
        <translation>펌프 종류</translation>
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
        <source>通道监测</source>
        <translation>채널 모니터</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>채널 설정</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>펌프 제어</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>할당 채널</translation>
    </message>
    <message>
        <source>单泵模式下，水泵电调接P1端口，双泵模式下水泵电调接P1和P2端口</source>
        <translation>단일 펌프 모드에서는 펌프 ESC를 P1 포트에, 듀얼 펌프 모드에서는 P1과 P2 포트에 연결합니다</translation>
    </message>
    <message>
        <source>双泵模式下，飞行器前行是P1端口控制水泵工作，后退是P2端口控制水泵工作</source>
        <translation>듀얼 펌프 모드에서는 전진 시 P1 포트, 후진 시 P2 포트가 펌프를 구동합니다</translation>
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
        <translation>주황 영역은 양수 입력</translation>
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
    <name>BoundedRequest</name>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>서버가 %1초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>服务器的应答超过 %1，已中止</source>
        <translation>서버 응답이 %1을(를) 넘어 중단했습니다</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>취소되었습니다</translation>
    </message>
    <message>
        <source>服务器应答 HTTP %1</source>
        <translation>서버 응답: HTTP %1</translation>
    </message>
    <message>
        <source>没有 HTTP 应答</source>
        <translation>HTTP 응답이 없습니다</translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <translation>%1 (%2): %3</translation>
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
        <source>与飞控的连接已断开</source>
        <translation>비행 컨트롤러와의 연결이 끊어졌습니다</translation>
    </message>
</context>
<context>
    <name>FirmwareUi</name>
    <message>
        <source>通知</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>提取码不能为空</source>
        <translation>추출 코드를 입력하십시오</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>未配置固件签名公钥，固件未下载。请在设置 &quot;%1&quot; 中填入固件发布者的公钥 (PEM)。</source>
        <translation>펌웨어 서명 공개키가 설정되지 않아 다운로드하지 않았습니다. 설정 &quot;%1&quot;에 배포자의 공개키(PEM)를 넣으십시오.</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的固件签名公钥无效，固件未下载。</source>
        <translation>설정 &quot;%1&quot;의 펌웨어 서명 공개키가 올바르지 않아 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>服务器上没有该固件的签名，固件无法校验，未升级。</source>
        <translation>서버에 이 펌웨어의 서명이 없어 검증할 수 없으므로 업그레이드하지 않았습니다.</translation>
    </message>
    <message>
        <source>固件包过大，未升级。</source>
        <translation>펌웨어 패키지가 너무 커서 업그레이드하지 않았습니다.</translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>버전 설명</translation>
    </message>
    <message>
        <source>固件签名不符：这不是为 %1 发布的固件包（可能是其他型号、旧版本或其他客户的固件），或已损坏、被篡改，未升级。</source>
        <translation>펌웨어 서명이 일치하지 않습니다: %1용으로 배포된 패키지가 아닙니다(다른 기종, 이전 버전 또는 다른 고객의 펌웨어일 수 있음). 또는 손상되었거나 변조되었습니다. 업그레이드하지 않았습니다.</translation>
    </message>
    <message>
        <source>固件包的签名过大，不是有效的签名，未升级。</source>
        <translation>펌웨어 패키지의 서명이 너무 커서 유효한 서명이 아니므로 업그레이드하지 않았습니다.</translation>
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
    <message>
        <source>飞控未连接，参数未导出</source>
        <translation>FC가 연결되지 않아 파라미터를 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>以下参数尚未从飞控收到，参数未导出：
%1</source>
        <translation>다음 파라미터를 FC에서 아직 받지 못해 내보내지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>文件未写完整</source>
        <translation>파일이 완전히 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>参数导出失败，原有文件未改动：%1</source>
        <translation>파라미터 내보내기 실패, 기존 파일은 변경되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>数据导出成功</source>
        <translation>데이터를 내보냈습니다</translation>
    </message>
    <message>
        <source>飞控未连接，参数未导入</source>
        <translation>FC가 연결되지 않아 파라미터를 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>请先导出数据</source>
        <translation>먼저 데이터를 내보내십시오</translation>
    </message>
    <message>
        <source>参数文件无法读取，未导入任何参数：%1</source>
        <translation>파라미터 파일을 읽을 수 없어 아무것도 가져오지 않았습니다: %1</translation>
    </message>
    <message>
        <source>参数文件过大，未导入任何参数</source>
        <translation>파라미터 파일이 너무 커서 아무것도 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>参数文件有误，未导入任何参数：
%1</source>
        <translation>파라미터 파일에 오류가 있어 아무것도 가져오지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>数据导入完成</source>
        <translation>데이터 가져오기 완료</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>파일: %1</translation>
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
        <source>QComboBox{height:25px;border-radius:4px;background:transparent;font:11pt &quot;宋体&quot;;color:white;combobox-popup:0;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow.png);}
QComboBox QAbstractItemView{font:11pt &quot;宋体&quot;;background-color:white;color:rgb(48, 48, 48);selection-background-color:rgb(38, 94, 180);selection-color:white;border:1px solid rgb(74, 134, 232);outline:0px;}</source>
        <translation>QComboBox{height:25px;border-radius:4px;background:transparent;font:11pt &quot;宋体&quot;;color:white;combobox-popup:0;}
QComboBox::drop-down{width:20px;border:none;background:transparent;}
QComboBox::down-arrow{image:url(:/images/combobox_arrow.png);}
QComboBox QAbstractItemView{font:11pt &quot;宋体&quot;;background-color:white;color:rgb(48, 48, 48);selection-background-color:rgb(38, 94, 180);selection-color:white;border:1px solid rgb(74, 134, 232);outline:0px;}</translation>
    </message>
    <message>
        <source>固件升级或日志下载结束后程序将关闭，请随后重新打开程序</source>
        <translation>펌웨어 업그레이드 또는 로그 다운로드가 끝나면 프로그램이 종료됩니다. 그 후 다시 시작하십시오</translation>
    </message>
    <message>
        <source>固件升级进行中，请等待升级结果后再关闭程序</source>
        <translation>펌웨어 업그레이드 중입니다. 결과가 나올 때까지 프로그램을 닫지 마십시오</translation>
    </message>
    <message>
        <source>日志下载进行中，请等待下载结束后再关闭程序</source>
        <translation>로그 다운로드 중입니다. 끝날 때까지 프로그램을 닫지 마십시오</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>소프트웨어 버전</translation>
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
        <translation>1차 경보 전압</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>2차 경보 전압</translation>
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
        <translation>펌프 정지+귀환</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>펌프 정지</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>펌프 정지+호버</translation>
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
    <message>
        <source>未知</source>
        <translation>미확인</translation>
    </message>
</context>
<context>
    <name>ParamXml</name>
    <message>
        <source>第%1行：%2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>文件中没有参数</source>
        <translation>파일에 파라미터가 없습니다</translation>
    </message>
    <message>
        <source>根元素是 &lt;%1&gt;，不是 &lt;DATA&gt;</source>
        <translation>루트 요소가 &lt;DATA&gt;가 아니라 &lt;%1&gt;입니다</translation>
    </message>
    <message>
        <source>未知的元素 &lt;%1&gt;</source>
        <translation>알 수 없는 요소 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>元素 &lt;%1&gt; 重复</source>
        <translation>요소 &lt;%1&gt;이(가) 중복됩니다</translation>
    </message>
    <message>
        <source>元素 &lt;%1&gt; 的值“%2”不是数字</source>
        <translation>요소 &lt;%1&gt;의 값 &quot;%2&quot;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>缺少元素：%1</source>
        <translation>누락된 요소: %1</translation>
    </message>
    <message>
        <source>文件在文档结束之前就中断了</source>
        <translation>문서가 끝나기 전에 파일이 끊겼습니다</translation>
    </message>
    <message>
        <source>参数值中出现了元素</source>
        <translation>값 안에 요소가 있습니다</translation>
    </message>
    <message>
        <source>不是格式正确的XML</source>
        <translation>올바른 형식의 XML이 아닙니다</translation>
    </message>
    <message>
        <source>XML读取出错</source>
        <translation>XML을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>第%1行第%2列：%3</source>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <source>值</source>
        <translation>값</translation>
    </message>
    <message>
        <source>%1 的值 %2 不是可选的值（%3）</source>
        <translation>%1의 값 %2은(는) 선택할 수 있는 값이 아닙니다(%3)</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许范围（%3）</source>
        <translation>%1의 값 %2은(는) 허용 범위를 벗어났습니다(%3)</translation>
    </message>
    <message>
        <source>%1 的值 %2 与 %3 的值 %4 不是已知的机架（SHAPE, FRAME：%5）</source>
        <translation>%1의 값 %2와(과) %3의 값 %4은(는) 알려진 기체 구성이 아닙니다(SHAPE, FRAME: %5)</translation>
    </message>
    <message>
        <source>%1 的值 %2 低于 %3 的值 %4，前者不能低于后者</source>
        <translation>%1의 값 %2이(가) %3의 값 %4보다 낮습니다. 앞의 값은 뒤의 값보다 낮을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 的值 %2 不是可选的值（%3 的整数）</source>
        <translation>%1의 값 %2은(는) 선택할 수 있는 값이 아닙니다(%3인 정수)</translation>
    </message>
</context>
<context>
    <name>SignedDownload</name>
    <message>
        <source>未配置校验下载文件的可信公钥：请在设置 &quot;%1&quot; 中填入发布方的公钥（PEM）。未下载任何文件。</source>
        <translation>다운로드를 검증할 신뢰 공개 키가 설정되지 않았습니다. 설정 &quot;%1&quot;에 배포자의 공개 키(PEM)를 입력하십시오. 아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>下载已取消。</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>服务器上没有 %1 的签名，文件未被接受。</source>
        <translation>서버에 %1의 서명이 없어 파일을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>固件包</source>
        <translation>펌웨어 패키지</translation>
    </message>
    <message>
        <source>安装程序</source>
        <translation>설치 프로그램</translation>
    </message>
    <message>
        <source>固件包的签名</source>
        <translation>펌웨어 패키지 서명</translation>
    </message>
    <message>
        <source>安装程序的签名</source>
        <translation>설치 프로그램 서명</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的公钥不是可用的 Ed25519 公钥（PEM）。未下载任何文件。</source>
        <translation>설정 &quot;%1&quot;의 공개 키는 사용할 수 있는 Ed25519 공개 키(PEM)가 아닙니다. 아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>无法校验 %1：其用途无法写入签名。未下载任何文件。</source>
        <translation>%1을(를) 검증할 수 없습니다: 용도를 서명에 넣을 수 없습니다. 아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的公钥不是可用的 Ed25519 公钥（PEM）。</source>
        <translation>설정 &quot;%1&quot;의 공개 키는 사용할 수 있는 Ed25519 공개 키(PEM)가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 的签名不符：它不是发布方为 %2 签名的固件包（可能是其他型号、旧版本或其他客户的固件），或文件已损坏，未被接受。</source>
        <translation>%1의 서명이 일치하지 않습니다: 배포자가 %2용으로 서명한 펌웨어 패키지가 아닙니다(다른 기종, 이전 버전 또는 다른 고객의 펌웨어일 수 있음). 또는 파일이 손상되었습니다. 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 的签名不符：它不是发布方为版本 %2 签名的安装程序（可能是旧版本），或文件已损坏，未被接受。</source>
        <translation>%1의 서명이 일치하지 않습니다: 배포자가 버전 %2용으로 서명한 설치 프로그램이 아닙니다(이전 버전일 수 있음). 또는 파일이 손상되었습니다. 받아들이지 않았습니다.</translation>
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
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>提取码</source>
        <translation>추출 코드</translation>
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
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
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
        <source>请选择固件</source>
        <translation>펌웨어 선택</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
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
        <source>授权</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>不授权</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>网络备案</source>
        <translation>온라인 등록</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>点击OK后飞控将自动恢复出厂设置</source>
        <translation>OK를 누르면 FC가 공장 초기 설정으로 복원됩니다</translation>
    </message>
    <message>
        <source>当前飞控版本过低，请升级固件</source>
        <translation>FC 버전이 너무 낮습니다. 펌웨어를 업그레이드하십시오</translation>
    </message>
    <message>
        <source>厂商名称</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>飞机型号</source>
        <translation>기체 모델</translation>
    </message>
    <message>
        <source>飞机编号</source>
        <translation>기체 번호</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>缺少GBK编码，飞控信息未写入</source>
        <translation>GBK 인코딩이 없어 FC 정보를 기록하지 않았습니다</translation>
    </message>
    <message>
        <source>%1含有飞控无法保存的字符，飞控信息未写入</source>
        <translation>%1에 FC가 저장할 수 없는 문자가 있어 FC 정보를 기록하지 않았습니다</translation>
    </message>
    <message>
        <source>%1过长（%2字节，最多%3字节），飞控信息未写入</source>
        <translation>%1이(가) 너무 깁니다(%2바이트, 최대 %3바이트). FC 정보를 기록하지 않았습니다</translation>
    </message>
    <message>
        <source>注册服务器地址无效：%1</source>
        <translation>등록 서버 주소가 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>注册服务器在%1秒内没有应答，未备案</source>
        <translation>등록 서버가 %1초 안에 응답하지 않아 등록하지 않았습니다</translation>
    </message>
    <message>
        <source>注册服务器返回错误 %1，未备案</source>
        <translation>등록 서버가 오류 %1을(를) 반환해 등록하지 않았습니다</translation>
    </message>
    <message>
        <source>当前没有网络</source>
        <translation>네트워크에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>备案失败，注册服务器的应答无法识别：%1</source>
        <translation>등록 실패: 등록 서버의 응답을 알 수 없습니다: %1</translation>
    </message>
    <message>
        <source>备案成功</source>
        <translation>등록되었습니다</translation>
    </message>
    <message>
        <source>已经重复存在</source>
        <translation>이미 등록되어 있습니다</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>大小(Byte)</source>
        <translation>크기(바이트)</translation>
    </message>
    <message>
        <source>请先刷新</source>
        <translation>먼저 새로고침하십시오</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>저장 실패: %1</translation>
    </message>
    <message>
        <source>刷新失败：飞控无应答</source>
        <translation>새로고침 실패: FC 응답 없음</translation>
    </message>
    <message>
        <source>刷新失败：日志列表不完整</source>
        <translation>새로고침 실패: 로그 목록이 불완전합니다</translation>
    </message>
    <message>
        <source>下载失败：飞控无应答</source>
        <translation>다운로드 실패: FC 응답 없음</translation>
    </message>
    <message>
        <source>下载失败：日志不完整，未保存</source>
        <translation>다운로드 실패: 로그가 불완전해 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>下载失败：连接已断开</source>
        <translation>다운로드 실패: 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>下载失败：日志过大</source>
        <translation>다운로드 실패: 로그가 너무 큽니다</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Hx9 V2植保飞控</source>
        <translation>Hx9 V2</translation>
    </message>
    <message>
        <source>Wq4 行业飞控</source>
        <translation>Wq4</translation>
    </message>
    <message>
        <source>Hd2 消费飞控</source>
        <translation>Hd2</translation>
    </message>
    <message>
        <source>定制固件请输入密码</source>
        <translation>맞춤 펌웨어는 비밀번호 입력</translation>
    </message>
    <message>
        <source>Hx9V1 植保飞控升级到V2飞控</source>
        <translation>Hx9 V1 에서 V2 로</translation>
    </message>
    <message>
        <source>点击查看固件版本</source>
        <translation>버전 확인</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;padding:0px;}
  QPushButton:hover{color:rgb(0, 85, 255);}
  QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
  QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;padding:0px;}
  QPushButton:hover{color:rgb(0, 85, 255);}
  QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
  QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>버전 설명</translation>
    </message>
    <message>
        <source>最新版本:</source>
        <translation>최신 버전:</translation>
    </message>
    <message>
        <source>当前版本:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>点击升级</source>
        <translation>업그레이드</translation>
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
        <source>QProgressBar:chunk{background:rgb(0, 160, 230);width:15px;}</source>
        <translation>QProgressBar:chunk{background:rgb(0, 160, 230);width:15px;}</translation>
    </message>
    <message>
        <source>background-color:rgb(180, 180, 180);</source>
        <translation>background-color:rgb(180, 180, 180);</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>飞控序列号:</source>
        <translation>FC 일련번호:</translation>
    </message>
    <message>
        <source>QLineEdit{color:rgb(122, 122, 122);border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}</source>
        <translation>QLineEdit{color:rgb(122, 122, 122);border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}</translation>
    </message>
    <message>
        <source>日志下载</source>
        <translation>로그 다운로드</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>日志下载完成后,自动保存于C盘newLogFile文件夹中</source>
        <translation>다운로드가 끝나면 C 드라이브의 newLogFile 폴더에 자동 저장됩니다</translation>
    </message>
    <message>
        <source>授权APP密钥解锁</source>
        <translation>앱 키로 시동 허용</translation>
    </message>
    <message>
        <source>QGroupBox{border:none;color:rgb(55, 146, 200);}
  QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
  QRadioButton::indicator{width:20px;height:20px;}
  QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
  QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
  QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</source>
        <translation>QGroupBox{border:none;color:rgb(55, 146, 200);}
  QRadioButton{spacing:10px;color:rgb(55, 146, 200);}
  QRadioButton::indicator{width:20px;height:20px;}
  QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}
  QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}
  QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}</translation>
    </message>
    <message>
        <source>整机制造商</source>
        <translation>기체 정보</translation>
    </message>
    <message>
        <source>厂商名称:</source>
        <translation>제조사:</translation>
    </message>
    <message>
        <source>飞机型号:</source>
        <translation>기체 모델:</translation>
    </message>
    <message>
        <source>飞机编号:</source>
        <translation>기체 번호:</translation>
    </message>
    <message>
        <source>网络连接错误</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>正在下载固件</source>
        <translation>펌웨어 다운로드 중</translation>
    </message>
    <message>
        <source>固件校验失败，未升级</source>
        <translation>펌웨어 검증 실패, 업그레이드 안 함</translation>
    </message>
    <message>
        <source>固件包不完整，未升级</source>
        <translation>펌웨어 패키지 불완전, 업그레이드 안 함</translation>
    </message>
    <message>
        <source>正在升级过程中请勿进行任何操作或移除设备</source>
        <translation>업그레이드 중입니다. 조작하거나 장치를 분리하지 마십시오</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>파일 형식 오류</translation>
    </message>
    <message>
        <source>升级成功,应用将自动关闭请再次打开应用进行调节</source>
        <translation>업그레이드 완료. 앱이 자동으로 닫힙니다. 다시 열어 조정하십시오</translation>
    </message>
    <message>
        <source>升级失败,请检查设备后在主界面进行升级</source>
        <translation>업그레이드 실패. 장치를 확인한 후 메인 화면에서 업그레이드하십시오</translation>
    </message>
    <message>
        <source>日志下载完成后,自动保存于%1文件夹中</source>
        <translation>다운로드한 로그는 %1 폴더에 자동 저장됩니다</translation>
    </message>
    <message>
        <source>连接已断开，固件升级已取消</source>
        <translation>연결 끊김: 펌웨어 업그레이드 취소됨</translation>
    </message>
    <message>
        <source>备案</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>注册服务器的应答超过 %1 KiB，已中止，未备案</source>
        <translation>등록 서버 응답이 %1 KiB를 넘어 중단했습니다. 등록되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>点击下一步将自动更新</source>
        <translation>다음을 누르면 자동 업데이트</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;SimSun&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;SimSun&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음</translation>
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
        <source>正在下载安装程序…</source>
        <translation>설치 프로그램 다운로드 중…</translation>
    </message>
    <message>
        <source>下载的安装程序不完整：%1 字节，至少应有 %2 字节。</source>
        <translation>다운로드한 설치 프로그램이 불완전합니다: %1바이트, 최소 %2바이트 필요.</translation>
    </message>
    <message>
        <source>无法启动更新程序 %1，安装程序已保存。</source>
        <translation>업데이트 프로그램 %1을(를) 시작할 수 없습니다. 설치 프로그램은 저장되었습니다.</translation>
    </message>
    <message>
        <source>找不到更新程序 %1，无法自动更新。</source>
        <translation>업데이트 프로그램 %1을(를) 찾을 수 없어 자동 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>无法写入安装程序 %1：%2</source>
        <translation>설치 프로그램 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>更新未完成，可点击下一步重试。</source>
        <translation>업데이트 미완료. 다음을 눌러 재시도.</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>변경 내역</translation>
    </message>
    <message>
        <source>无法获取更新说明：%1。</source>
        <translation>변경 내역을 가져올 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>软件服务器没有公布可用的版本号，无法校验安装程序。</source>
        <translation>소프트웨어 서버가 사용할 수 있는 버전 번호를 알리지 않아 설치 프로그램을 검증할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UploaderDlg</name>
    <message>
        <source>升级</source>
        <translation>업그레이드</translation>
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
        <source>请选择固件类型</source>
        <translation>종류 선택</translation>
    </message>
    <message>
        <source>Hx9V2 植保飞控正式固件</source>
        <translation>Hx9 V2</translation>
    </message>
    <message>
        <source>Wq4 行业飞控正式固件</source>
        <translation>Wq4</translation>
    </message>
    <message>
        <source>Hd2 消费飞控正式固件</source>
        <translation>Hd2</translation>
    </message>
    <message>
        <source>定制固件需输入密码</source>
        <translation>맞춤(비밀번호)</translation>
    </message>
    <message>
        <source>Hx9V1 升级为V2正式固件</source>
        <translation>Hx9 V1 에서 V2 로</translation>
    </message>
    <message>
        <source>点击查看固件版本</source>
        <translation>버전 확인</translation>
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
        <source>color:rgb(254, 120, 0);</source>
        <translation>color:rgb(254, 120, 0);</translation>
    </message>
    <message>
        <source>QProgressBar:chunk{background:rgb(0, 160, 230);width:15px;}</source>
        <translation>QProgressBar:chunk{background:rgb(0, 160, 230);width:15px;}</translation>
    </message>
    <message>
        <source>点击升级并给飞控重新上电</source>
        <translation>업그레이드 후 FC 전원 재투입</translation>
    </message>
    <message>
        <source>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;padding:0px;}
  QPushButton:hover{color:rgb(0, 85, 255);}
  QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
  QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</source>
        <translation>QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);border-radius:5px;background:transparent;padding:0px;}
  QPushButton:hover{color:rgb(0, 85, 255);}
  QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}
  QPushButton:disabled{color:rgb(170, 170, 170);border-color:rgb(200, 200, 200);}</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>版本介绍，请仔细查看，以免升级错误固件，可能会导致摔机等事故。</source>
        <translation>잘못된 펌웨어로 인한 추락 등의 사고를 막기 위해 버전 설명을 꼼꼼히 확인하십시오.</translation>
    </message>
    <message>
        <source>网络连接错误</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>비밀번호 오류</translation>
    </message>
    <message>
        <source>正在下载固件</source>
        <translation>펌웨어 다운로드 중</translation>
    </message>
    <message>
        <source>固件校验失败，未升级</source>
        <translation>펌웨어 검증 실패, 업그레이드 안 함</translation>
    </message>
    <message>
        <source>正在升级过程中请勿进行任何操作或移除设备</source>
        <translation>업그레이드 중입니다. 조작하거나 장치를 분리하지 마십시오</translation>
    </message>
    <message>
        <source>未找到USB串口</source>
        <translation>USB 시리얼 포트를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>串口无法打开</source>
        <translation>시리얼 포트를 열 수 없습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>파일 형식 오류</translation>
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
        <source>通知</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>升级失败,请检查设备后再次升级</source>
        <translation>업그레이드 실패. 장치를 확인한 후 다시 업그레이드하십시오</translation>
    </message>
    <message>
        <source>固件升级进行中，请等待升级结果后再关闭</source>
        <translation>펌웨어 업그레이드 중입니다. 결과가 나올 때까지 닫지 마십시오</translation>
    </message>
</context>
<context>
    <name>adv_gain</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>航线</source>
        <translation>경로</translation>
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
        <source>控制感度</source>
        <translation>조종 게인</translation>
    </message>
    <message>
        <source>横滚/俯仰</source>
        <translation>롤/피치</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控俯仰和横滚的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 롤과 피치 조종 감각을 조정합니다. 값이 클수록 응답이 빠르며 기체 동력 성능의 제한을 받습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控偏航的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 요 조종 감각을 조정합니다. 값이 클수록 응답이 빠르며 기체 동력 성능의 제한을 받습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控高度的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 고도 조종 감각을 조정합니다. 값이 클수록 응답이 빠르며 기체 동력 성능의 제한을 받습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机自主飞行时的加减速快慢，数值越大飞机加减速越快，数值越小飞机动作越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 자동 비행 시 가감속 속도를 조정합니다. 값이 클수록 빠르고, 작을수록 부드럽습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机自主刹车时的快慢，数值越大刹车越快，数值越小刹车越慢，动作也越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 자동 제동 속도를 조정합니다. 값이 클수록 빠르고, 작을수록 느리고 부드럽습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机起飞响应，数值越大起飞越快越干脆，数值越小起飞越平滑&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 이륙 응답을 조정합니다. 값이 클수록 이륙이 빠르고 경쾌하며, 작을수록 부드럽습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>机动</source>
        <translation>기동</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控飞机的加减速快慢，数值越大飞机加减速越快，数值越小飞机动作越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 수동 조종 시 가감속 속도를 조정합니다. 값이 클수록 빠르고, 작을수록 부드럽습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>协调性</source>
        <translation>협조성</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：用于适配控制响应和飞机机动动作的协调程度，动力响应越快数值越大&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~300%. 조종 응답과 기체 기동의 협조 정도를 맞춥니다. 동력 응답이 빠를수록 값을 크게 합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>速度感度</source>
        <translation>속도 게인</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：飞机水平速度控制增益，一般情况下不推荐调节&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 수평 속도 제어 게인입니다. 보통은 조정하지 않는 것이 좋습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：飞机垂向速度控制增益，一般情况下不推荐调节&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~200%. 수직 속도 제어 게인입니다. 보통은 조정하지 않는 것이 좋습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>灵敏感度</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>姿态</source>
        <translation>자세</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～10%,说明：调节飞控对遥控器输入指令的响应快慢，数值越大飞控对遥控器输入的跟踪越灵敏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;범위: 0~10%. 조종기 명령에 대한 FC 응답 속도를 조정합니다. 값이 클수록 스틱을 더 민감하게 따라갑니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>性能模式</source>
        <translation>성능 모드</translation>
    </message>
    <message>
        <source>抗震模式</source>
        <translation>방진 모드</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>균형 모드</translation>
    </message>
    <message>
        <source>运动模式</source>
        <translation>스포츠</translation>
    </message>
    <message>
        <source>性能取向</source>
        <translation>성능 성향</translation>
    </message>
    <message>
        <source>震动抑制</source>
        <translation>진동 억제</translation>
    </message>
    <message>
        <source>机动性能</source>
        <translation>기동성</translation>
    </message>
    <message>
        <source>俯仰横滚/偏航/垂直控制感度 - 用于调节飞行器飞行控制手感，受飞行器动力物理模型限制，</source>
        <translation>롤·피치/요/수직 조종 게인 - 조종 감각을 조정하며, 기체 동력 성능의 제한을 받습니다.</translation>
    </message>
    <message>
        <source>数值越大控制响应越快，对飞行器动力要求也越高，手感越灵活。</source>
        <translation>값이 클수록 응답이 빠르고 더 많은 동력이 필요하며 조종감이 민첩해집니다.</translation>
    </message>
    <message>
        <source>航线控制感度 - 用于调节飞行器自动驾驶时航线加减速快慢，数值越大航线加减速越快，飞行器动作越大。</source>
        <translation>경로 조종 게인 - 자동 비행 시 경로 가감속 속도를 조정합니다. 값이 클수록 가감속이 빠르고 움직임도 커집니다.</translation>
    </message>
    <message>
        <source>水平速度感度 - 水平速度控制增益，一般情况下不需要调节。</source>
        <translation>수평 속도 게인 - 수평 속도 제어 게인으로, 보통은 조정할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>姿态灵敏感度 - 用于调整飞控对遥控器输入指令的响应快慢，数值越大飞行器对遥控器摇杆的跟踪速度越快。</source>
        <translation>자세 감도 - 조종기 명령에 대한 FC 응답 속도를 조정합니다. 값이 클수록 기체가 스틱을 빨리 따라갑니다.</translation>
    </message>
    <message>
        <source>刹车灵敏感度 - 刹车灵敏感度用于调节飞控自主刹车快慢，数值越大刹车距离越短，刹车动作也越大。</source>
        <translation>브레이크 감도 - FC 자동 제동 속도를 조정합니다. 값이 클수록 제동 거리가 짧고 제동 동작도 커집니다.</translation>
    </message>
    <message>
        <source>性能取向 - 飞行器如果出现明显抖动或电机输出噪声比较大时，可以调节性能取向偏向震动抑制，</source>
        <translation>성능 성향 - 기체가 눈에 띄게 떨리거나 모터 출력 소음이 크면 진동 억제 쪽으로 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>飞行器震动不大的情况下不推荐调节该参数。</source>
        <translation>기체 진동이 크지 않으면 이 설정은 조정하지 않는 것이 좋습니다.</translation>
    </message>
</context>
</TS>
