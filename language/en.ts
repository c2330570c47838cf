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
        <translation>Gains</translation>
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
        <translation>Level sensor</translation>
    </message>
    <message>
        <source>植保功能</source>
        <translation>Spraying</translation>
    </message>
    <message>
        <source>围栏功能</source>
        <translation>Geofence</translation>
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
        <source>仿地雷达</source>
        <translation>Terrain radar</translation>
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
        <source>连接状态</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>SIM激活状态</source>
        <translation>SIM activated</translation>
    </message>
    <message>
        <source>物联卡ID</source>
        <translation>SIM card ID</translation>
    </message>
    <message>
        <source>SIM联网状态</source>
        <translation>SIM online</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>Channel monitor</translation>
    </message>
    <message>
        <source>EXT接口类型</source>
        <translation>EXT port type</translation>
    </message>
    <message>
        <source>高度(m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>距离(m):</source>
        <translation>Distance (m):</translation>
    </message>
    <message>
        <source>导入文本</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>极好</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>文本存储在C://dataTxt//data.txt</source>
        <translation>Saved in C://dataTxt//data.txt</translation>
    </message>
    <message>
        <source>安装角度(°)</source>
        <translation>Mounting angle (°)</translation>
    </message>
    <message>
        <source>-180～180</source>
        <translation>-180~180</translation>
    </message>
    <message>
        <source>RTK位置(主天线)</source>
        <translation>RTK position (main antenna)</translation>
    </message>
    <message>
        <source>-200～200cm</source>
        <translation>-200~200cm</translation>
    </message>
    <message>
        <source>蓝色区域请填写负数</source>
        <translation>Blue area: enter negative values</translation>
    </message>
    <message>
        <source>黄色区域请填写正数</source>
        <translation>Orange area: enter positive values</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>录入成功</source>
        <translation>ID added to the list</translation>
    </message>
    <message>
        <source>该ID已经存在</source>
        <translation>This ID already exists</translation>
    </message>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>ID中不能有逗号、换行、控制字符或无效的字符</source>
        <translation>The ID must not contain a comma, a line break, a control character or an invalid character</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>返航</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>限制</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>高度限制</source>
        <translation>Altitude limit</translation>
    </message>
    <message>
        <source>高度(m):</source>
        <translation>Altitude (m):</translation>
    </message>
    <message>
        <source>10~1000m</source>
        <translation>10~1000m</translation>
    </message>
    <message>
        <source>距离限制</source>
        <translation>Distance limit</translation>
    </message>
    <message>
        <source>半径(m):</source>
        <translation>Radius (m):</translation>
    </message>
    <message>
        <source>20~10000m</source>
        <translation>20~10000m</translation>
    </message>
    <message>
        <source>触发行为</source>
        <translation>Action when reached</translation>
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
        <translation>Level sensor type</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>None</translation>
    </message>
    <message>
        <source>开关液位计</source>
        <translation>Level switch</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>Pump off, return</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Pump off, hover</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>Pump off, hover, land</translation>
    </message>
    <message>
        <source>当前液位计状态</source>
        <translation>Tank level</translation>
    </message>
    <message>
        <source>实时液位</source>
        <translation>Level now</translation>
    </message>
    <message>
        <source>断药保护</source>
        <translation>Empty-tank action</translation>
    </message>
    <message>
        <source>（都有灯光报警提示）</source>
        <translation>(each with a light alarm)</translation>
    </message>
    <message>
        <source>流量计接飞控K1接口，接入即可使用精准喷洒</source>
        <translation>Connect the flowmeter to port K1 of the FC for precise spraying.</translation>
    </message>
    <message>
        <source>开关液位计接飞控K2接口</source>
        <translation>The switch level sensor connects to port K2 of the FC.</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>Channel monitor</translation>
    </message>
    <message>
        <source>作业U型横移</source>
        <translation>U-turn sideways shift</translation>
    </message>
    <message>
        <source>AB作业</source>
        <translation>AB line</translation>
    </message>
    <message>
        <source>AB记录</source>
        <translation>AB record</translation>
    </message>
    <message>
        <source>记录A点</source>
        <translation>Record A</translation>
    </message>
    <message>
        <source>记录B点</source>
        <translation>Record B</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>AB执行</source>
        <translation>AB run</translation>
    </message>
    <message>
        <source>(或在遥控器栏飞行模式通道设置AB执行)</source>
        <translation>(or set AB run on the radio page&apos;s flight-mode channel)</translation>
    </message>
    <message>
        <source>横幅(m)</source>
        <translation>Swath (m)</translation>
    </message>
    <message>
        <source>2～20</source>
        <translation>2~20</translation>
    </message>
    <message>
        <source>速度(m/s)</source>
        <translation>Speed (m/s)</translation>
    </message>
    <message>
        <source>2～10</source>
        <translation>2~10</translation>
    </message>
    <message>
        <source>AB作业操作流程</source>
        <translation>AB line steps</translation>
    </message>
    <message>
        <source>1.记录A点,将AB记录通道拨到中段</source>
        <translation>1. Record A: AB record channel to middle</translation>
    </message>
    <message>
        <source>2.记录B点,将AB记录通道拨到高位</source>
        <translation>2. Record B: AB record channel to high</translation>
    </message>
    <message>
        <source>3.启动AB作业,开启AB执行开关</source>
        <translation>3. Start: switch AB run on</translation>
    </message>
    <message>
        <source>4.方向选择,拨横滚杆选择方向</source>
        <translation>4. Choose the direction with the roll stick</translation>
    </message>
    <message>
        <source>5.清除AB点,快速来回拨AB记录通道</source>
        <translation>5. Clear A/B: flick the AB record channel</translation>
    </message>
    <message>
        <source>6.断点续喷,在未清除AB点前提下,开启AB执行,</source>
        <translation>6. Resume: with A/B kept, switch AB run on;</translation>
    </message>
    <message>
        <source>将接替上个架次的断药点和方向继续执行AB作业.</source>
        <translation>spraying goes on from where the tank ran empty.</translation>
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
        <translation>No action</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+返航</source>
        <translation>Pump off, return</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Pump off, hover</translation>
    </message>
    <message>
        <source>关泵+悬停后降落</source>
        <translation>Pump off, hover, land</translation>
    </message>
    <message>
        <source>关泵+降落</source>
        <translation>Pump off, land</translation>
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
        <translation>Hover, then land</translation>
    </message>
    <message>
        <source>返航通道</source>
        <translation>Return channel</translation>
    </message>
    <message>
        <source>通道监测</source>
        <translation>Channel monitor</translation>
    </message>
    <message>
        <source>低电压保护</source>
        <translation>Low-voltage action</translation>
    </message>
    <message>
        <source>（都有灯光报警提示）</source>
        <translation>(each with a light alarm)</translation>
    </message>
    <message>
        <source>PMU故障保护</source>
        <translation>PMU fault action</translation>
    </message>
    <message>
        <source>报警电压</source>
        <translation>Alarm voltages</translation>
    </message>
    <message>
        <source>一级报警(V)</source>
        <translation>Level 1 (V)</translation>
    </message>
    <message>
        <source>二级报警(V)</source>
        <translation>Level 2 (V)</translation>
    </message>
    <message>
        <source>校准电压</source>
        <translation>Voltage calibration</translation>
    </message>
    <message>
        <source>当前电压(V)</source>
        <translation>FC reading (V)</translation>
    </message>
    <message>
        <source>测量电压(V)</source>
        <translation>Measured (V)</translation>
    </message>
    <message>
        <source>10～60</source>
        <translation>10~60</translation>
    </message>
    <message>
        <source>一键返航</source>
        <translation>Return switch</translation>
    </message>
    <message>
        <source>断点</source>
        <translation>Resume point</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>RTH altitude (m)</translation>
    </message>
    <message>
        <source>0～100m</source>
        <translation>0~100m</translation>
    </message>
    <message>
        <source>着陆速度</source>
        <translation>Landing speed (m/s)</translation>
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
        <translation>Pump type</translation>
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
        <source>通道监测</source>
        <translation>Channel monitor</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>水泵控制</source>
        <translation>Pump control</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>映射通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>单泵模式下，水泵电调接P1端口，双泵模式下水泵电调接P1和P2端口</source>
        <translation>In single-pump mode the pump ESC connects to port P1; in dual-pump mode to ports P1 and P2</translation>
    </message>
    <message>
        <source>双泵模式下，飞行器前行是P1端口控制水泵工作，后退是P2端口控制水泵工作</source>
        <translation>In dual-pump mode port P1 drives the pump when flying forward, port P2 when flying backward</translation>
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
        <translation>IMU orientation</translation>
    </message>
    <message>
        <source>GPS朝向</source>
        <translation>GPS orientation</translation>
    </message>
    <message>
        <source>IMU位置</source>
        <translation>IMU position</translation>
    </message>
    <message>
        <source>(单位：厘米)</source>
        <translation>(in cm)</translation>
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
        <translation>Orange area: enter a positive value</translation>
    </message>
    <message>
        <source>请根据安装模块来选择方向,以及模块安装位置对于机架重心位置调整</source>
        <translation>Choose each module&apos;s mounting direction and enter its offset from the frame&apos;s centre of gravity</translation>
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
        <translation>Idle speed</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>Very slow</translation>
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
        <translation>Very fast</translation>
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
        <translation>Throttle</translation>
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
        <translation>Throttle dead zone</translation>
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
        <translation>Signal-loss action</translation>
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
        <translation>Hover, then land</translation>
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
        <translation>Best used together with a radar.</translation>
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
        <translation>AB run</translation>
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
        <source>校准成功</source>
        <translation>Calibration succeeded</translation>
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
        <translation>Calibration succeeded</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>请将飞行器水平并朝机头方向顺时针旋转</source>
        <translation>Hold the aircraft level and turn it clockwise</translation>
    </message>
    <message>
        <source>校准XY轴失败请重新校准</source>
        <translation>X/Y calibration failed; please calibrate again</translation>
    </message>
    <message>
        <source>请将飞行器机头朝下然后缓慢顺时针旋转</source>
        <translation>Point the nose down, then turn the aircraft slowly clockwise</translation>
    </message>
    <message>
        <source>校准Z轴失败请重新校准</source>
        <translation>Z calibration failed; please calibrate again</translation>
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
    <name>BoundedRequest</name>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>the server did not respond within %1 s</translation>
    </message>
    <message>
        <source>服务器的应答超过 %1，已中止</source>
        <translation>the server&apos;s reply exceeded %1; aborted</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>服务器应答 HTTP %1</source>
        <translation>the server answered HTTP %1</translation>
    </message>
    <message>
        <source>没有 HTTP 应答</source>
        <translation>no HTTP answer</translation>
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
        <translation>Connection failed. Check the device and connect again.</translation>
    </message>
    <message>
        <source>与飞控的连接已断开</source>
        <translation>The link to the flight controller was lost</translation>
    </message>
</context>
<context>
    <name>FirmwareUi</name>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Please enter the access code.</translation>
    </message>
    <message>
        <source>提取码不能为空</source>
        <translation>Please enter the access code.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>未配置固件签名公钥，固件未下载。请在设置 &quot;%1&quot; 中填入固件发布者的公钥 (PEM)。</source>
        <translation>No key to check firmware signatures is configured, so nothing was downloaded. Put the firmware publisher&apos;s public key (PEM) into the setting &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的固件签名公钥无效，固件未下载。</source>
        <translation>The firmware signature key in the setting &quot;%1&quot; is not valid; nothing was downloaded.</translation>
    </message>
    <message>
        <source>服务器上没有该固件的签名，固件无法校验，未升级。</source>
        <translation>The server has no signature for this firmware; it cannot be checked and was not flashed.</translation>
    </message>
    <message>
        <source>固件包过大，未升级。</source>
        <translation>The firmware package is too large; it was not flashed.</translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Version notes</translation>
    </message>
    <message>
        <source>固件签名不符：这不是为 %1 发布的固件包（可能是其他型号、旧版本或其他客户的固件），或已损坏、被篡改，未升级。</source>
        <translation>The firmware signature does not match: this is not the package published for %1 (it may be another model&apos;s, an older version or another customer&apos;s firmware), or it is damaged or altered. Not upgraded.</translation>
    </message>
    <message>
        <source>固件包的签名过大，不是有效的签名，未升级。</source>
        <translation>The firmware package's signature is too large to be a valid signature; it was not flashed.</translation>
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
        <translation>AB run</translation>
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
        <translation>Sideways shift</translation>
    </message>
    <message>
        <source>地形跟随</source>
        <translation>Terrain following</translation>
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
        <translation>The FC is not connected; no parameters were exported</translation>
    </message>
    <message>
        <source>以下参数尚未从飞控收到，参数未导出：
%1</source>
        <translation>These parameters have not been received from the FC yet; nothing was exported:
%1</translation>
    </message>
    <message>
        <source>文件未写完整</source>
        <translation>The file was not written completely</translation>
    </message>
    <message>
        <source>参数导出失败，原有文件未改动：%1</source>
        <translation>Parameter export failed; the existing file is unchanged: %1</translation>
    </message>
    <message>
        <source>数据导出成功</source>
        <translation>Parameters exported</translation>
    </message>
    <message>
        <source>飞控未连接，参数未导入</source>
        <translation>The FC is not connected; no parameters were imported</translation>
    </message>
    <message>
        <source>请先导出数据</source>
        <translation>Please export the parameters first</translation>
    </message>
    <message>
        <source>参数文件无法读取，未导入任何参数：%1</source>
        <translation>Cannot read the parameter file; no parameters were imported: %1</translation>
    </message>
    <message>
        <source>参数文件过大，未导入任何参数</source>
        <translation>The parameter file is too large; no parameters were imported</translation>
    </message>
    <message>
        <source>参数文件有误，未导入任何参数：
%1</source>
        <translation>The parameter file has errors; no parameters were imported:
%1</translation>
    </message>
    <message>
        <source>数据导入完成</source>
        <translation>Parameters imported</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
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
        <translation>The program will close when the firmware upgrade or log download has finished. Please restart it then.</translation>
    </message>
    <message>
        <source>固件升级进行中，请等待升级结果后再关闭程序</source>
        <translation>A firmware upgrade is running. Please wait for its result before closing the program.</translation>
    </message>
    <message>
        <source>日志下载进行中，请等待下载结束后再关闭程序</source>
        <translation>A log download is running. Please wait until it has finished before closing the program.</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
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
        <translation>Status</translation>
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
        <translation>Level 1 alarm</translation>
    </message>
    <message>
        <source>二级电压</source>
        <translation>Level 2 alarm</translation>
    </message>
    <message>
        <source>当前电压</source>
        <translation>Battery now</translation>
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
        <translation>Level sensor</translation>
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
        <translation>Pump off+RTH</translation>
    </message>
    <message>
        <source>关泵</source>
        <translation>Pump off</translation>
    </message>
    <message>
        <source>关泵+悬停</source>
        <translation>Pump off+Hover</translation>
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
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>ParamXml</name>
    <message>
        <source>第%1行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>文件中没有参数</source>
        <translation>The file holds no parameters</translation>
    </message>
    <message>
        <source>根元素是 &lt;%1&gt;，不是 &lt;DATA&gt;</source>
        <translation>The root element is &lt;%1&gt;, not &lt;DATA&gt;</translation>
    </message>
    <message>
        <source>未知的元素 &lt;%1&gt;</source>
        <translation>Unknown element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>元素 &lt;%1&gt; 重复</source>
        <translation>Element &lt;%1&gt; appears twice</translation>
    </message>
    <message>
        <source>元素 &lt;%1&gt; 的值“%2”不是数字</source>
        <translation>The value &quot;%2&quot; of element &lt;%1&gt; is not a number</translation>
    </message>
    <message>
        <source>缺少元素：%1</source>
        <translation>Missing elements: %1</translation>
    </message>
    <message>
        <source>文件在文档结束之前就中断了</source>
        <translation>the file ends before the document is complete</translation>
    </message>
    <message>
        <source>参数值中出现了元素</source>
        <translation>an element stands inside a value</translation>
    </message>
    <message>
        <source>不是格式正确的XML</source>
        <translation>not well-formed XML</translation>
    </message>
    <message>
        <source>XML读取出错</source>
        <translation>the XML could not be read</translation>
    </message>
    <message>
        <source>第%1行第%2列：%3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>%1 的值 %2 不是可选的值（%3）</source>
        <translation>%1: %2 is not one of the values that can be chosen (%3)</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许范围（%3）</source>
        <translation>%1: %2 is outside the allowed range (%3)</translation>
    </message>
    <message>
        <source>%1 的值 %2 与 %3 的值 %4 不是已知的机架（SHAPE, FRAME：%5）</source>
        <translation>%1: %2 with %3: %4 is not a known frame (SHAPE, FRAME: %5)</translation>
    </message>
    <message>
        <source>%1 的值 %2 低于 %3 的值 %4，前者不能低于后者</source>
        <translation>%1: %2 is below %3: %4; the first may not be lower than the second</translation>
    </message>
    <message>
        <source>%1 的值 %2 不是可选的值（%3 的整数）</source>
        <translation>%1: %2 is not one of the values that can be chosen (a whole number, %3)</translation>
    </message>
</context>
<context>
    <name>SignedDownload</name>
    <message>
        <source>未配置校验下载文件的可信公钥：请在设置 &quot;%1&quot; 中填入发布方的公钥（PEM）。未下载任何文件。</source>
        <translation>No trusted public key is set to check downloads: enter the publisher&apos;s public key (PEM) in the setting &quot;%1&quot;. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>下载已取消。</source>
        <translation>Download cancelled.</translation>
    </message>
    <message>
        <source>服务器上没有 %1 的签名，文件未被接受。</source>
        <translation>The server has no signature for %1; the file was not accepted.</translation>
    </message>
    <message>
        <source>固件包</source>
        <translation>Firmware package</translation>
    </message>
    <message>
        <source>安装程序</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>固件包的签名</source>
        <translation>Signature of the firmware package</translation>
    </message>
    <message>
        <source>安装程序的签名</source>
        <translation>Signature of the installer</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的公钥不是可用的 Ed25519 公钥（PEM）。未下载任何文件。</source>
        <translation>The public key in the setting &quot;%1&quot; is not a usable Ed25519 public key (PEM). Nothing was downloaded.</translation>
    </message>
    <message>
        <source>无法校验 %1：其用途无法写入签名。未下载任何文件。</source>
        <translation>Cannot check %1: what it is for cannot be put into a signature. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>设置 &quot;%1&quot; 中的公钥不是可用的 Ed25519 公钥（PEM）。</source>
        <translation>The public key in the setting &quot;%1&quot; is not a usable Ed25519 public key (PEM).</translation>
    </message>
    <message>
        <source>%1 的签名不符：它不是发布方为 %2 签名的固件包（可能是其他型号、旧版本或其他客户的固件），或文件已损坏，未被接受。</source>
        <translation>The signature of %1 does not match: it is not a firmware package the publisher signed for %2 (it may be another model&apos;s, an older version or another customer&apos;s firmware), or the file is damaged. Not accepted.</translation>
    </message>
    <message>
        <source>%1 的签名不符：它不是发布方为版本 %2 签名的安装程序（可能是旧版本），或文件已损坏，未被接受。</source>
        <translation>The signature of %1 does not match: it is not an installer the publisher signed for version %2 (it may be an older version), or the file is damaged. Not accepted.</translation>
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
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>提取码</source>
        <translation>Access code</translation>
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
        <translation>Refresh</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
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
        <source>请选择固件</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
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
        <source>授权</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>不授权</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>网络备案</source>
        <translation>Register online</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>点击OK后飞控将自动恢复出厂设置</source>
        <translation>After you click OK, the FC restores its factory settings.</translation>
    </message>
    <message>
        <source>当前飞控版本过低，请升级固件</source>
        <translation>The FC firmware is too old for this; please upgrade it first.</translation>
    </message>
    <message>
        <source>厂商名称</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>飞机型号</source>
        <translation>Aircraft model</translation>
    </message>
    <message>
        <source>飞机编号</source>
        <translation>Aircraft ID</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>Must not be empty</translation>
    </message>
    <message>
        <source>缺少GBK编码，飞控信息未写入</source>
        <translation>GBK encoding is missing; the aircraft information was not written</translation>
    </message>
    <message>
        <source>%1含有飞控无法保存的字符，飞控信息未写入</source>
        <translation>%1 contains characters the FC cannot store; the aircraft information was not written</translation>
    </message>
    <message>
        <source>%1过长（%2字节，最多%3字节），飞控信息未写入</source>
        <translation>%1 is too long (%2 bytes, at most %3); the aircraft information was not written</translation>
    </message>
    <message>
        <source>注册服务器地址无效：%1</source>
        <translation>Invalid registration server address: %1</translation>
    </message>
    <message>
        <source>注册服务器在%1秒内没有应答，未备案</source>
        <translation>The registration server did not answer within %1 s; not registered</translation>
    </message>
    <message>
        <source>注册服务器返回错误 %1，未备案</source>
        <translation>The registration server returned error %1; not registered</translation>
    </message>
    <message>
        <source>当前没有网络</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>备案失败，注册服务器的应答无法识别：%1</source>
        <translation>Registration failed: the server&apos;s answer is not understood: %1</translation>
    </message>
    <message>
        <source>备案成功</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>已经重复存在</source>
        <translation>Already registered</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>大小(Byte)</source>
        <translation>Size(bytes)</translation>
    </message>
    <message>
        <source>请先刷新</source>
        <translation>Please refresh first</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>刷新失败：飞控无应答</source>
        <translation>Refresh failed: no answer from the FC</translation>
    </message>
    <message>
        <source>刷新失败：日志列表不完整</source>
        <translation>Refresh failed: the log list is incomplete</translation>
    </message>
    <message>
        <source>下载失败：飞控无应答</source>
        <translation>Download failed: no answer from the FC</translation>
    </message>
    <message>
        <source>下载失败：日志不完整，未保存</source>
        <translation>Download failed: the log is incomplete and was not saved</translation>
    </message>
    <message>
        <source>下载失败：连接已断开</source>
        <translation>Download failed: the link was lost</translation>
    </message>
    <message>
        <source>下载失败：日志过大</source>
        <translation>Download failed: the log is too large</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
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
        <translation>Custom (code)</translation>
    </message>
    <message>
        <source>Hx9V1 植保飞控升级到V2飞控</source>
        <translation>Hx9 V1 to V2 upgrade</translation>
    </message>
    <message>
        <source>点击查看固件版本</source>
        <translation>Show release notes</translation>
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
        <translation>Release notes</translation>
    </message>
    <message>
        <source>最新版本:</source>
        <translation>Latest version:</translation>
    </message>
    <message>
        <source>当前版本:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>点击升级</source>
        <translation>Upgrade</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>飞控序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>QLineEdit{color:rgb(122, 122, 122);border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}</source>
        <translation>QLineEdit{color:rgb(122, 122, 122);border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}</translation>
    </message>
    <message>
        <source>日志下载</source>
        <translation>Flight logs</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>日志下载完成后,自动保存于C盘newLogFile文件夹中</source>
        <translation>Downloaded logs are saved automatically in the newLogFile folder on drive C.</translation>
    </message>
    <message>
        <source>授权APP密钥解锁</source>
        <translation>App arming with key</translation>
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
        <translation>Aircraft information</translation>
    </message>
    <message>
        <source>厂商名称:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>飞机型号:</source>
        <translation>Aircraft model:</translation>
    </message>
    <message>
        <source>飞机编号:</source>
        <translation>Aircraft ID:</translation>
    </message>
    <message>
        <source>网络连接错误</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>正在下载固件</source>
        <translation>Downloading firmware...</translation>
    </message>
    <message>
        <source>固件校验失败，未升级</source>
        <translation>Firmware check failed; not flashed</translation>
    </message>
    <message>
        <source>固件包不完整，未升级</source>
        <translation>Firmware package incomplete; not flashed</translation>
    </message>
    <message>
        <source>正在升级过程中请勿进行任何操作或移除设备</source>
        <translation>Upgrading: do not operate or unplug the device</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>File format error</translation>
    </message>
    <message>
        <source>升级成功,应用将自动关闭请再次打开应用进行调节</source>
        <translation>Upgrade complete. The program will now close; start it again to go on setting up.</translation>
    </message>
    <message>
        <source>升级失败,请检查设备后在主界面进行升级</source>
        <translation>Upgrade failed. Check the device and upgrade from the connect page.</translation>
    </message>
    <message>
        <source>日志下载完成后,自动保存于%1文件夹中</source>
        <translation>Downloaded logs are saved automatically in the folder %1</translation>
    </message>
    <message>
        <source>连接已断开，固件升级已取消</source>
        <translation>Link lost: firmware upgrade cancelled</translation>
    </message>
    <message>
        <source>备案</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>注册服务器的应答超过 %1 KiB，已中止，未备案</source>
        <translation>The registration server&apos;s reply exceeded %1 KiB and was aborted; not registered</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>点击下一步将自动更新</source>
        <translation>Click Next to update automatically</translation>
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
        <translation>Next</translation>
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
        <translation>Downloading the installer…</translation>
    </message>
    <message>
        <source>下载的安装程序不完整：%1 字节，至少应有 %2 字节。</source>
        <translation>The downloaded installer is incomplete: %1 bytes, at least %2 expected.</translation>
    </message>
    <message>
        <source>无法启动更新程序 %1，安装程序已保存。</source>
        <translation>Cannot start the updater %1; the installer has been saved.</translation>
    </message>
    <message>
        <source>找不到更新程序 %1，无法自动更新。</source>
        <translation>The updater %1 is missing; cannot update automatically.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>无法写入安装程序 %1：%2</source>
        <translation>Cannot write the installer %1: %2</translation>
    </message>
    <message>
        <source>更新未完成，可点击下一步重试。</source>
        <translation>Update not finished; click Next to retry.</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Change log</translation>
    </message>
    <message>
        <source>无法获取更新说明：%1。</source>
        <translation>Cannot get the change log: %1.</translation>
    </message>
    <message>
        <source>软件服务器没有公布可用的版本号，无法校验安装程序。</source>
        <translation>The software server announced no usable version number, so the installer cannot be checked.</translation>
    </message>
</context>
<context>
    <name>UploaderDlg</name>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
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
        <source>请选择固件类型</source>
        <translation>Firmware type:</translation>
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
        <translation>Custom (code)</translation>
    </message>
    <message>
        <source>Hx9V1 升级为V2正式固件</source>
        <translation>Hx9 V1 to V2 upgrade</translation>
    </message>
    <message>
        <source>点击查看固件版本</source>
        <translation>Show release notes</translation>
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
        <translation>Upgrade, then power-cycle the FC</translation>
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
        <translation>State:</translation>
    </message>
    <message>
        <source>color:rgb(122, 122, 122);</source>
        <translation>color:rgb(122, 122, 122);</translation>
    </message>
    <message>
        <source>版本介绍，请仔细查看，以免升级错误固件，可能会导致摔机等事故。</source>
        <translation>Read the version notes carefully: the wrong firmware can cause accidents such as crashes.</translation>
    </message>
    <message>
        <source>网络连接错误</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong access code</translation>
    </message>
    <message>
        <source>正在下载固件</source>
        <translation>Downloading firmware...</translation>
    </message>
    <message>
        <source>固件校验失败，未升级</source>
        <translation>Firmware check failed; not flashed</translation>
    </message>
    <message>
        <source>正在升级过程中请勿进行任何操作或移除设备</source>
        <translation>Upgrading: do not operate or unplug the device</translation>
    </message>
    <message>
        <source>未找到USB串口</source>
        <translation>No USB serial port found</translation>
    </message>
    <message>
        <source>串口无法打开</source>
        <translation>The serial port cannot be opened</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>文件格式出错</source>
        <translation>File format error</translation>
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
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>升级失败,请检查设备后再次升级</source>
        <translation>The upgrade failed. Please check the device and upgrade again</translation>
    </message>
    <message>
        <source>固件升级进行中，请等待升级结果后再关闭</source>
        <translation>A firmware upgrade is running. Please wait for its result before closing.</translation>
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
        <translation>Vertical</translation>
    </message>
    <message>
        <source>航线</source>
        <translation>Route</translation>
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
        <source>控制感度</source>
        <translation>Control gains</translation>
    </message>
    <message>
        <source>横滚/俯仰</source>
        <translation>Roll/Pitch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控俯仰和横滚的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets the feel of the roll and pitch sticks: the larger the value, the faster the response, within the limits of the aircraft&apos;s power.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>偏航</source>
        <translation>Yaw</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控偏航的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets the feel of the yaw stick: the larger the value, the faster the response, within the limits of the aircraft&apos;s power.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控高度的控制手感，数值越大控制相应越快，受到飞机动力物理模型限制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets the feel of the height control: the larger the value, the faster the response, within the limits of the aircraft&apos;s power.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机自主飞行时的加减速快慢，数值越大飞机加减速越快，数值越小飞机动作越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets how quickly the aircraft speeds up and slows down in autonomous flight: the larger the value, the quicker; the smaller, the smoother.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机自主刹车时的快慢，数值越大刹车越快，数值越小刹车越慢，动作也越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets how quickly the aircraft brakes by itself: the larger the value, the quicker; the smaller, the slower and smoother.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞机起飞响应，数值越大起飞越快越干脆，数值越小起飞越平滑&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets the take-off response: the larger the value, the quicker and crisper the take-off; the smaller, the smoother.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>机动</source>
        <translation>Maneuver</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：调节飞手操控飞机的加减速快慢，数值越大飞机加减速越快，数值越小飞机动作越平缓&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Sets how quickly the aircraft speeds up and slows down under the sticks: the larger the value, the quicker; the smaller, the smoother.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>协调性</source>
        <translation>Coordination</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～300%,说明：用于适配控制响应和飞机机动动作的协调程度，动力响应越快数值越大&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-300%. Matches the control response to the aircraft&apos;s manoeuvres: the faster the power response, the larger the value.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>速度感度</source>
        <translation>Speed gains</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：飞机水平速度控制增益，一般情况下不推荐调节&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-200%. Gain of the horizontal speed control; normally leave it as it is.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～200%,说明：飞机垂向速度控制增益，一般情况下不推荐调节&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-200%. Gain of the vertical speed control; normally leave it as it is.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>灵敏感度</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>姿态</source>
        <translation>Attitude</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;范围：0～10%,说明：调节飞控对遥控器输入指令的响应快慢，数值越大飞控对遥控器输入的跟踪越灵敏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;宋体&apos;; font-size:10pt; color:#303030;&quot;&gt;Range: 0-10%. Sets how quickly the FC responds to the radio&apos;s commands: the larger the value, the more closely it follows the sticks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>性能模式</source>
        <translation>Performance mode</translation>
    </message>
    <message>
        <source>抗震模式</source>
        <translation>Anti-vibration</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>运动模式</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>性能取向</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>震动抑制</source>
        <translation>Less vibration</translation>
    </message>
    <message>
        <source>机动性能</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>俯仰横滚/偏航/垂直控制感度 - 用于调节飞行器飞行控制手感，受飞行器动力物理模型限制，</source>
        <translation>Roll/pitch, yaw, vertical gain - the feel of the controls, within the limits of the aircraft&apos;s power;</translation>
    </message>
    <message>
        <source>数值越大控制响应越快，对飞行器动力要求也越高，手感越灵活。</source>
        <translation>the larger the value, the faster the response, the more power it needs and the more agile the feel.</translation>
    </message>
    <message>
        <source>航线控制感度 - 用于调节飞行器自动驾驶时航线加减速快慢，数值越大航线加减速越快，飞行器动作越大。</source>
        <translation>Route gain - how briskly the aircraft speeds up and slows down on a route; larger is quicker.</translation>
    </message>
    <message>
        <source>水平速度感度 - 水平速度控制增益，一般情况下不需要调节。</source>
        <translation>Horizontal speed gain - the horizontal speed control gain; normally it needs no change.</translation>
    </message>
    <message>
        <source>姿态灵敏感度 - 用于调整飞控对遥控器输入指令的响应快慢，数值越大飞行器对遥控器摇杆的跟踪速度越快。</source>
        <translation>Attitude sensitivity - the larger the value, the faster the aircraft follows the radio&apos;s sticks.</translation>
    </message>
    <message>
        <source>刹车灵敏感度 - 刹车灵敏感度用于调节飞控自主刹车快慢，数值越大刹车距离越短，刹车动作也越大。</source>
        <translation>Brake sensitivity - the larger the value, the shorter the braking distance and the harder the braking.</translation>
    </message>
    <message>
        <source>性能取向 - 飞行器如果出现明显抖动或电机输出噪声比较大时，可以调节性能取向偏向震动抑制，</source>
        <translation>Performance - if the aircraft shakes or the motors are noisy, move the slider towards &quot;Less vibration&quot;;</translation>
    </message>
    <message>
        <source>飞行器震动不大的情况下不推荐调节该参数。</source>
        <translation>if it does not shake much, leave this setting as it is.</translation>
    </message>
</context>
</TS>
