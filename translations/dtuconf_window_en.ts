<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AppInfo</name>
    <message>
        <source>云网关DTU / 云PLC系列配置（HTTP）</source>
        <translation>Cloud Gateway DTU / Cloud PLC Series Configuration (HTTP)</translation>
    </message>
    <message>
        <source>版本V%1 202108025</source>
        <translation>Version V%1 202108025</translation>
    </message>
</context>
<context>
    <name>CloudGroup</name>
    <message>
        <source>云端参数设置</source>
        <translation>Cloud Settings</translation>
    </message>
    <message>
        <source>协议：</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>设备定时上传时间：</source>
        <translation>Upload interval:</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>重启设备</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>查询设备信息</source>
        <translation>Device Info</translation>
    </message>
    <message>
        <source>查询信号强度</source>
        <translation>Signal Strength</translation>
    </message>
</context>
<context>
    <name>DeviceControls</name>
    <message>
        <source>本地配参</source>
        <translation>Local (serial port)</translation>
    </message>
    <message>
        <source>远程配参</source>
        <translation>Remote (relay server)</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>查询设备信息</source>
        <translation>Device Info</translation>
    </message>
    <message>
        <source>查询信号强度</source>
        <translation>Signal Strength</translation>
    </message>
    <message>
        <source>进入配置</source>
        <translation>Enter Configuration Mode</translation>
    </message>
    <message>
        <source>下载配置</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>重启设备</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>停止下载（Esc）</source>
        <translation>Stop the download (Esc)</translation>
    </message>
    <message>
        <source>快速下载</source>
        <translation>Fast download</translation>
    </message>
    <message>
        <source>设备一确认就发送下一条命令；有命令未及时确认时，余下的命令改用经典节奏。有的设备需要经典节奏的停顿，出现问题时请取消勾选。</source>
        <translation>Sends the next command as soon as the device confirms the last one; if a command is not confirmed in time, the remaining commands use the classic pace. Some devices need the pauses of the classic pace: clear this box if problems occur.</translation>
    </message>
    <message>
        <source>配置模式：</source>
        <translation>Configuration mode:</translation>
    </message>
    <message>
        <source>远程ID</source>
        <translation>Remote ID</translation>
    </message>
    <message>
        <source>远程密码</source>
        <translation>Remote password</translation>
    </message>
    <message>
        <source>第一步</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>第二步</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>第三步</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>主机:端口，如 relay.example.net:8585</source>
        <translation>host:port, e.g. relay.example.net:8585</translation>
    </message>
    <message>
        <source>中继服务器</source>
        <translation>Relay server</translation>
    </message>
    <message>
        <source>一键配置</source>
        <translation>Configure All</translation>
    </message>
    <message>
        <source>进入配置、下载配置、重启设备，一次完成；“停止”或 Esc 停下</source>
        <translation>Enter configuration mode, download and restart in one go; Stop or Esc stops it</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>连接中继服务器 %1 出错：%2</source>
        <translation>Error connecting to the relay server %1: %2</translation>
    </message>
    <message>
        <source>串口错误！</source>
        <translation>Serial port error!</translation>
    </message>
    <message>
        <source>远程配置连接错误！</source>
        <translation>Remote configuration connection error!</translation>
    </message>
    <message>
        <source>必须输入远程ID号和远程密码！</source>
        <translation>Enter the remote ID and the remote password!</translation>
    </message>
    <message>
        <source>中继服务器连接成功！</source>
        <translation>Connected to the relay server!</translation>
    </message>
    <message>
        <source>中继服务器连接断开！</source>
        <translation>Disconnected from the relay server!</translation>
    </message>
    <message>
        <source>由命令行选项--relay给出，本次运行中不能修改。</source>
        <translation>Given by the command-line option --relay; it cannot be changed in this run.</translation>
    </message>
    <message>
        <source>由环境变量DTUCONF_RELAY给出，本次运行中不能修改。</source>
        <translation>Given by the environment variable DTUCONF_RELAY; it cannot be changed in this run.</translation>
    </message>
</context>
<context>
    <name>DocumentSteps</name>
    <message>
        <source>上移变量</source>
        <translation>Move variables up</translation>
    </message>
    <message>
        <source>下移变量</source>
        <translation>Move variables down</translation>
    </message>
</context>
<context>
    <name>DownloadContentPrompt</name>
    <message>
        <source>下载前检查发现以下问题，设备可能无法正常工作：

%1

仍然下载？</source>
        <translation>The check before the download found these problems; the device may not work properly:

%1

Download anyway?</translation>
    </message>
    <message>
        <source>下载前检查</source>
        <translation>Check before download</translation>
    </message>
</context>
<context>
    <name>DownloadGuard</name>
    <message>
        <source>下载正在进行。停止下载并继续？</source>
        <translation>A download is running. Stop the download and go on?</translation>
    </message>
    <message>
        <source>停止并继续</source>
        <translation>Stop and go on</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ExportAction</name>
    <message>
        <source>导出云文件</source>
        <translation>Export Cloud File</translation>
    </message>
    <message>
        <source>云文件导出成功！</source>
        <translation>Cloud file exported!</translation>
    </message>
    <message>
        <source>云平台变量</source>
        <translation>cloud-variables</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>新工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>工程文件|*.cloudv22</source>
        <translation>Project file|*.cloudv22</translation>
    </message>
    <message>
        <source>工程文件|*.cloudv22 *.json|工程文件（二进制）|*.cloudv22|工程的JSON形式|*.json</source>
        <translation>Project file|*.cloudv22 *.json|Project file (binary)|*.cloudv22|Project in JSON form|*.json</translation>
    </message>
    <message>
        <source>云平台变量文件|*.xlsx</source>
        <translation>Cloud variable file|*.xlsx</translation>
    </message>
    <message>
        <source>文本文件|*.txt</source>
        <translation>Text file|*.txt</translation>
    </message>
    <message>
        <source>PDF文件|*.pdf</source>
        <translation>PDF file|*.pdf</translation>
    </message>
    <message>
        <source>工程文件|*.cloudv22|工程的JSON形式|*.json</source>
        <translation>Project file|*.cloudv22|Project in JSON form|*.json</translation>
    </message>
</context>
<context>
    <name>GuideBrowser</name>
    <message>
        <source>使用说明里没有这个链接指向的文件：%1</source>
        <translation>The user guide does not hold the file this link points to: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>使用说明</source>
        <translation>dtuconf user guide</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>界面语言将在下次启动程序时切换。</source>
        <translation>The interface language will change the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>变量管理</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>通讯设置及下载</source>
        <translation>Communication and Download</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导出云文件</source>
        <translation>Export Cloud File</translation>
    </message>
    <message>
        <source>导入变量表…</source>
        <translation>Import Point Table…</translation>
    </message>
    <message>
        <source>导出变量表…</source>
        <translation>Export Point Table…</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>导出云平台变量文件(excel)</source>
        <translation>Export Cloud Variable File (Excel)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>通讯记录</source>
        <translation>Communication Log</translation>
    </message>
    <message>
        <source>打开串口</source>
        <translation>Open Port</translation>
    </message>
    <message>
        <source>关闭串口</source>
        <translation>Close Port</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>工程已修改，是否保存？</source>
        <translation>The project has been modified. Save it?</translation>
    </message>
    <message>
        <source>导入变量表</source>
        <translation>Import point table</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>Invalid setting!</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Failed to save the file!</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>打开文件失败！</source>
        <translation>Failed to open the file!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>保存文件为</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>另存文件为</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>修改串口参数…</source>
        <translation>Change Serial Settings…</translation>
    </message>
    <message>
        <source>修改后的串口参数随“下载配置”写入设备：下载后，设备连接PLC的串口和设备的配置串口都改用新的波特率、数据位、校验位和停止位。
此后本程序须以新参数打开串口才能再与设备通讯；参数与PLC不一致时，设备读不到PLC的数据。
确定要修改串口参数吗？</source>
        <translation>The changed serial settings are written to the unit by &quot;Download&quot;: after the download, both the unit&apos;s serial line to the PLC and its configuration port use the new baud rate, data bits, parity and stop bits.
From then on this program must open the port with the new settings to reach the unit; settings that do not match the PLC leave the unit unable to read the PLC.
Change the serial settings?</translation>
    </message>
    <message>
        <source>修改串口参数</source>
        <translation>Change Serial Settings</translation>
    </message>
</context>
<context>
    <name>ModifyVariableDialog</name>
    <message>
        <source>修改变量</source>
        <translation>Modify Variable</translation>
    </message>
</context>
<context>
    <name>NewVariableDialog</name>
    <message>
        <source>新建变量</source>
        <translation>New variable</translation>
    </message>
</context>
<context>
    <name>PlcActions</name>
    <message>
        <source>读取PLC</source>
        <translation>Read the PLC</translation>
    </message>
    <message>
        <source>%1。
现在检测PLC的串口参数吗？</source>
        <translation>%1.
Detect the PLC&apos;s line settings now?</translation>
    </message>
</context>
<context>
    <name>PlcBar</name>
    <message>
        <source>PLC 所接的串口：不能是连接设备的串口</source>
        <translation>The serial port the PLC is on: not the port connected to the unit</translation>
    </message>
    <message>
        <source>PLC串口：</source>
        <translation>PLC port:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>按设备的串口参数和时序读取每个变量一遍</source>
        <translation>Read every variable once, with the unit&apos;s line settings and timing</translation>
    </message>
    <message>
        <source>连续读取</source>
        <translation>Read continuously</translation>
    </message>
    <message>
        <source>一遍接一遍地读取，再按一次停止</source>
        <translation>Read pass after pass; press again to stop</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>Stop detection</translation>
    </message>
    <message>
        <source>检测串口参数…</source>
        <translation>Detect line settings…</translation>
    </message>
</context>
<context>
    <name>PlcDetectAction</name>
    <message>
        <source>检测串口参数</source>
        <translation>Detect line settings</translation>
    </message>
    <message>
        <source>变量表中没有可读的变量，无法检测串口参数。</source>
        <translation>The table has no variable that can be read: the line settings cannot be detected.</translation>
    </message>
    <message>
        <source>正在检测PLC的串口参数…</source>
        <translation>Detecting the PLC&apos;s line settings…</translation>
    </message>
    <message>
        <source>正在检测PLC的串口参数：%1/%2</source>
        <translation>Detecting the PLC&apos;s line settings: %1/%2</translation>
    </message>
    <message>
        <source>试过 %1 种串口参数，PLC都没有应答：请检查接线和站号。</source>
        <translation>The PLC answered at none of the %1 line settings tried: please check the wiring and the station numbers.</translation>
    </message>
    <message>
        <source>%1（站 %2）</source>
        <translation>%1 (stations %2)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>都不采用</source>
        <translation>None</translation>
    </message>
    <message>
        <source>PLC在以下串口参数下有应答：
%1

项目采用哪一个？</source>
        <translation>The PLC answered at these line settings:
%1

Which one should the project take?</translation>
    </message>
    <message>
        <source>PLC按项目现在的串口参数 %1 应答，不需要修改。</source>
        <translation>The PLC answers at the project&apos;s line settings %1: nothing to change.</translation>
    </message>
    <message>
        <source>PLC按串口参数 %1 应答（项目现在是 %2）。
</source>
        <translation>The PLC answers at the line settings %1 (the project has %2).
</translation>
    </message>
    <message>
        <source>采用检测到的串口参数</source>
        <translation>Take the detected line settings</translation>
    </message>
</context>
<context>
    <name>PlcLink</name>
    <message>
        <source>正在检测PLC的串口参数，请等检测结束或停止检测</source>
        <translation>The PLC&apos;s line settings are being detected; please wait until the detection ends, or stop it</translation>
    </message>
    <message>
        <source>正在写入PLC，请等写入结束</source>
        <translation>A value is being written to the PLC; please wait until the write has ended</translation>
    </message>
    <message>
        <source>请先选择PLC所接的串口！</source>
        <translation>Please choose the serial port the PLC is on first!</translation>
    </message>
    <message>
        <source>%1 是连接设备的串口，不能同时用来读写PLC：请为PLC选择另一个串口。</source>
        <translation>%1 is the serial port connected to the unit and cannot reach the PLC at the same time: please choose another port for the PLC.</translation>
    </message>
</context>
<context>
    <name>PlcReadActions</name>
    <message>
        <source>读取PLC</source>
        <translation>Read the PLC</translation>
    </message>
    <message>
        <source>变量表中没有变量可读取。</source>
        <translation>The table has no variables to read.</translation>
    </message>
    <message>
        <source>正在读取PLC：%1/%2</source>
        <translation>Reading the PLC: %1/%2</translation>
    </message>
    <message>
        <source>读取已停止</source>
        <translation>Reading stopped</translation>
    </message>
    <message>
        <source>PLC 串口错误</source>
        <translation>PLC port error</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>（连续读取第 %1 遍）</source>
        <translation> (continuous reading, pass %1)</translation>
    </message>
</context>
<context>
    <name>PlcReadingColumns</name>
    <message>
        <source>%1（云端 %2）</source>
        <translation>%1 (cloud %2)</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>读到的位：%1</source>
        <translation>Bit read: %1</translation>
    </message>
    <message>
        <source>读到的寄存器：%1</source>
        <translation>Registers read: %1</translation>
    </message>
    <message>
        <source>回复用时：%1 毫秒</source>
        <translation>Reply time: %1 ms</translation>
    </message>
</context>
<context>
    <name>PlcWriteAction</name>
    <message>
        <source>写入PLC</source>
        <translation>Write to the PLC</translation>
    </message>
    <message>
        <source>“%1”（%2）写入的值，按小数位、不经线性变换：</source>
        <translation>Value to write to &quot;%1&quot; (%2), with its decimals, not scaled:</translation>
    </message>
    <message>
        <source>“%1”不能写入：%2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>

确定写入吗？</source>
        <translation>

Write it?</translation>
    </message>
</context>
<context>
    <name>PointTableActions</name>
    <message>
        <source>变量表|*.xlsx *.csv</source>
        <translation>Point table|*.xlsx *.csv</translation>
    </message>
    <message>
        <source>现有%1个变量。导入的变量替换现有变量，还是加在现有变量之后？</source>
        <translation>There are %1 variables. Should the imported variables replace them or be added after them?</translation>
    </message>
    <message>
        <source>导入变量表</source>
        <translation>Import Point Table</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出变量表</source>
        <translation>Export Point Table</translation>
    </message>
    <message>
        <source>导出变量表失败！</source>
        <translation>Failed to export the point table!</translation>
    </message>
    <message>
        <source>变量表导出成功！（%1个变量）</source>
        <translation>Point table exported! (%1 variables)</translation>
    </message>
    <message>
        <source>导入变量表失败！</source>
        <translation>Failed to import the point table!</translation>
    </message>
    <message>
        <source>已导入%1个变量，现有%2个变量。</source>
        <translation>Imported %1 variables; there are now %2 variables.</translation>
    </message>
    <message>
        <source>变量表</source>
        <translation>point-table</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProtocolPanels</name>
    <message>
        <source>心跳间隔：</source>
        <translation>Heartbeat interval:</translation>
    </message>
    <message>
        <source>（秒），默认300</source>
        <translation>(seconds), default 300</translation>
    </message>
    <message>
        <source>MQTT域名：</source>
        <translation>MQTT host:</translation>
    </message>
    <message>
        <source>MQTT端口号：</source>
        <translation>MQTT port:</translation>
    </message>
    <message>
        <source>MQTT用户名：</source>
        <translation>MQTT user name:</translation>
    </message>
    <message>
        <source>MQTT密码：</source>
        <translation>MQTT password:</translation>
    </message>
    <message>
        <source>订阅消息主题：</source>
        <translation>Subscribe topic:</translation>
    </message>
    <message>
        <source>发布消息主题：</source>
        <translation>Publish topic:</translation>
    </message>
    <message>
        <source>客户ID：</source>
        <translation>Client ID:</translation>
    </message>
    <message>
        <source>订阅消息回复：</source>
        <translation>Subscribe reply topic:</translation>
    </message>
    <message>
        <source>域名：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>设备密钥：</source>
        <translation>Device key:</translation>
    </message>
    <message>
        <source>Head：</source>
        <translation>Head:</translation>
    </message>
    <message>
        <source>请求方法：</source>
        <translation>Request method:</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>URL：</source>
        <translation>URL:</translation>
    </message>
</context>
<context>
    <name>RelayServerChoice</name>
    <message>
        <source>选项--relay不能使用：%1</source>
        <translation>The option --relay cannot be used: %1</translation>
    </message>
    <message>
        <source>环境变量DTUCONF_RELAY不能使用：%1</source>
        <translation>The environment variable DTUCONF_RELAY cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>ReportAction</name>
    <message>
        <source>导出调试报告(PDF)…</source>
        <translation>Export Commissioning Report (PDF)…</translation>
    </message>
    <message>
        <source>导出调试报告</source>
        <translation>Export Commissioning Report</translation>
    </message>
    <message>
        <source>调试报告已导出。</source>
        <translation>The commissioning report has been exported.</translation>
    </message>
    <message>
        <source>调试报告</source>
        <translation>report</translation>
    </message>
    <message>
        <source>现场：</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>安装人员：</source>
        <translation>Installer:</translation>
    </message>
</context>
<context>
    <name>SerialLineGroup</name>
    <message>
        <source>PLC端参数设置</source>
        <translation>PLC Serial Line</translation>
    </message>
    <message>
        <source>串口回复等待时间（毫秒）</source>
        <translation>Reply timeout (ms)</translation>
    </message>
    <message>
        <source>指令间隔时间（毫秒）</source>
        <translation>Command interval (ms)</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>校验位：</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>Stop bits:</translation>
    </message>
</context>
<context>
    <name>SettingsCommand</name>
    <message>
        <source>系统参数</source>
        <translation>System variables</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>操作说明：1、选择“本地配参”时通过串口配置设备，无需输入远程ID和远程密码；
2、选择“远程配参”时，须先输入设备的远程ID和远程密码，再在配置模式中选择“远程配参”，
然后点击“连接”，连接成功后即可查询、下载和重启设备。</source>
        <translation>How to use: 1. With &quot;Local (serial port)&quot; the device is configured through the serial port; no remote ID or password is needed.
2. With &quot;Remote (relay server)&quot;, first enter the device&apos;s remote ID and remote password, choose &quot;Remote (relay server)&quot; as the configuration mode,
then click &quot;Connect&quot;; once connected you can query, download to and restart the device.</translation>
    </message>
    <message>
        <source>设备返回信息</source>
        <translation>Device replies</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>Communication settings</translation>
    </message>
</context>
<context>
    <name>SignalPlot</name>
    <message>
        <source>分钟前</source>
        <translation>min ago</translation>
    </message>
</context>
<context>
    <name>SignalWatcher</name>
    <message>
        <source>查询信号强度</source>
        <translation>Signal strength</translation>
    </message>
</context>
<context>
    <name>TcpPanel</name>
    <message>
        <source>心跳包：</source>
        <translation>Heartbeat packet:</translation>
    </message>
    <message>
        <source>心跳间隔：</source>
        <translation>Heartbeat interval:</translation>
    </message>
    <message>
        <source>10-300秒</source>
        <translation>10-300 seconds</translation>
    </message>
    <message>
        <source>域名：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>注册包：</source>
        <translation>Registration packet:</translation>
    </message>
    <message>
        <source>允许</source>
        <translation>Enable</translation>
    </message>
</context>
<context>
    <name>TranscriptPane</name>
    <message>
        <source>保存记录…</source>
        <translation>Save Log…</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>通讯记录</source>
        <translation>Communication Log</translation>
    </message>
    <message>
        <source>保存通讯记录</source>
        <translation>Save Communication Log</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>保存记录失败！</source>
        <translation>Failed to save the log!</translation>
    </message>
</context>
<context>
    <name>UnitReadout</name>
    <message>
        <source>连续监测</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>反复查询信号强度（串口每 2 秒，中继服务器每 3 秒），画出最近 5 分钟，用于调整天线位置</source>
        <translation>Query the signal again and again (every 2 s on the serial port, 3 s through the relay server) and plot the last 5 minutes, for placing the antenna</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>当前 %1</source>
        <translation>now %1</translation>
    </message>
    <message>
        <source>当前 %1，最低 %2，最高 %3</source>
        <translation>now %1, lowest %2, highest %3</translation>
    </message>
</context>
<context>
    <name>VariableCommands</name>
    <message>
        <source>新建变量</source>
        <translation>New variable</translation>
    </message>
    <message>
        <source>编辑变量</source>
        <translation>Modify variable</translation>
    </message>
    <message>
        <source>删除变量</source>
        <translation>Delete variable</translation>
    </message>
</context>
<context>
    <name>VariableEditorControls</name>
    <message>
        <source>连接变量</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>数据格式</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>32位寄存器高低字节顺序</source>
        <translation>32-bit register word order</translation>
    </message>
    <message>
        <source>变量地址</source>
        <translation>Register address</translation>
    </message>
    <message>
        <source>只读</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>读写</source>
        <translation>Read/write</translation>
    </message>
    <message>
        <source>不存储</source>
        <translation>Not stored</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>对接名称</source>
        <translation>Cloud name</translation>
    </message>
    <message>
        <source>读写类型</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>安全配置</source>
        <translation>Secure</translation>
    </message>
    <message>
        <source>线性换算</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>变量名称</source>
        <translation>Variable name</translation>
    </message>
    <message>
        <source>存储方式</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>采集周期</source>
        <translation>Storage period</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>输入最小值</source>
        <translation>Input minimum</translation>
    </message>
    <message>
        <source>输入最大值</source>
        <translation>Input maximum</translation>
    </message>
    <message>
        <source>输出最小值</source>
        <translation>Output minimum</translation>
    </message>
    <message>
        <source>输出最大值</source>
        <translation>Output maximum</translation>
    </message>
    <message>
        <source>输出数据类型</source>
        <translation>Output data type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>寄存器类型</source>
        <translation>Register type</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>站地址（0-255）</source>
        <translation>Station address (0-255)</translation>
    </message>
</context>
<context>
    <name>VariableEditorDialog</name>
    <message>
        <source>变量名称</source>
        <translation>variable name</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>采集周期</source>
        <translation>storage period</translation>
    </message>
    <message>
        <source>对接名称</source>
        <translation>cloud name</translation>
    </message>
    <message>
        <source>输入最小值</source>
        <translation>input minimum</translation>
    </message>
    <message>
        <source>输入最大值</source>
        <translation>input maximum</translation>
    </message>
    <message>
        <source>输出最小值</source>
        <translation>output minimum</translation>
    </message>
    <message>
        <source>输出最大值</source>
        <translation>output maximum</translation>
    </message>
    <message>
        <source>%1错误！</source>
        <translation>Invalid %1!</translation>
    </message>
</context>
<context>
    <name>VariableListActions</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除变量</source>
        <translation>Delete Variable</translation>
    </message>
    <message>
        <source>插入变量…</source>
        <translation>Insert Variable…</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>填充序列</source>
        <translation>Fill Series</translation>
    </message>
    <message>
        <source>按步长填充序列…</source>
        <translation>Fill Series by Step…</translation>
    </message>
    <message>
        <source>没有粘贴：</source>
        <translation>Nothing was pasted:</translation>
    </message>
    <message>
        <source>复制了%1个值，从第%2行起超出了列表的末尾（共%3行）。</source>
        <translation>%1 values were copied; from row %2 they go past the end of the list (%3 rows).</translation>
    </message>
    <message>
        <source>复制了%1个值，选中了%2行：请选中一个单元格，或与值同样多的单元格。</source>
        <translation>%1 values were copied and %2 rows are selected: select one cell, or as many cells as there are values.</translation>
    </message>
    <message>
        <source>粘贴的值有错误，没有改变任何变量：</source>
        <translation>The pasted values have errors; no variable was changed:</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的文字。</source>
        <translation>The clipboard holds no text to paste.</translation>
    </message>
    <message>
        <source>粘贴的内容有错误，没有粘贴任何变量：</source>
        <translation>The pasted rows have errors; no variable was pasted:</translation>
    </message>
    <message>
        <source>粘贴变量</source>
        <translation>Paste variables</translation>
    </message>
    <message>
        <source>请在要填充的列中选中几行：第一行是起点，下面的行按序列填充。</source>
        <translation>Select several rows in the column to fill: the first row is the start, the rows below are filled as a series.</translation>
    </message>
    <message>
        <source>不能填充序列，没有改变任何变量：</source>
        <translation>The series cannot be filled; no variable was changed:</translation>
    </message>
    <message>
        <source>每一行比上一行增加（地址按寄存器，名称按末尾的数字）：</source>
        <translation>Each row adds to the row above (addresses in registers, names by their last number):</translation>
    </message>
    <message>
        <source>数据变量个数已达到最大！</source>
        <translation>The maximum number of variables has been reached!</translation>
    </message>
    <message>
        <source>不能创建副本：</source>
        <translation>The rows cannot be duplicated:</translation>
    </message>
</context>
<context>
    <name>VariablePage</name>
    <message>
        <source>新建变量</source>
        <translation>New variable</translation>
    </message>
    <message>
        <source>编辑变量</source>
        <translation>Modify Variable</translation>
    </message>
    <message>
        <source>删除变量</source>
        <translation>Delete Variable</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>System variables</translation>
    </message>
    <message>
        <source>数据变量个数已达到最大！</source>
        <translation>The maximum number of variables has been reached!</translation>
    </message>
    <message>
        <source>查找：只显示含有此文字的变量</source>
        <translation>Find: show only the variables holding this text</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Insert variable</translation>
    </message>
    <message>
        <source>写入PLC…</source>
        <translation>Write to the PLC…</translation>
    </message>
</context>
<context>
    <name>VariableTableModel</name>
    <message>
        <source>编辑单元格</source>
        <translation>Edit cell</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>编辑 DTU 的变量表和云端设置，保存项目，并经串口或中继服务器把配置下载到设备</source>
        <translation>edit a unit&apos;s variables and cloud settings, save projects, and download the configuration into the unit over a serial port or a relay server</translation>
    </message>
    <message>
        <source>启动时打开的项目文件</source>
        <translation>project file to open at start</translation>
    </message>
    <message>
        <source>中继服务器，本次运行中窗口里不能修改（不给时取环境变量 DTUCONF_RELAY，再不然窗口“中继服务器”一栏上次的，再不然 %1:%2）</source>
        <translation>relay server, fixed in the window for the run (default: $DTUCONF_RELAY, else the last one of the window&apos;s &quot;Relay server&quot; entry, else %1:%2)</translation>
    </message>
    <message>
        <source>启动时填入串口选择框的串口</source>
        <translation>serial port typed into the port selector at start</translation>
    </message>
    <message>
        <source>界面语言：中文或英文（不给时取菜单里选的，再不然随用户的语言）</source>
        <translation>interface language: Chinese or English (default: the one chosen in the menu, else the user&apos;s language)</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>显示本用法</source>
        <translation>show this usage</translation>
    </message>
    <message>
        <source>4G 云网关数据传输终端（DTU）的配置工具</source>
        <translation>configuration tool for cellular cloud-gateway data-transfer units</translation>
    </message>
    <message>
        <source>dtuconf 是配置 4G 云网关数据传输终端的窗口程序。这种设备经串口轮询 Modbus 设备（PLC），把配置的变量经 MQTT、TCP、组态云协议或 HTTP 上报到云平台。</source>
        <translation>dtuconf is the window program that configures cellular (4G) data-transfer units. Such a unit polls Modbus devices (PLCs) on its serial line and reports the configured variables to a cloud platform over MQTT, TCP, an MQTT-based cloud protocol or HTTP.</translation>
    </message>
    <message>
        <source>窗口编辑变量表（站地址、寄存器、数据类型、名称、存储、换算）和云端设置，保存和打开项目文件（*.cloudv22），经串口或中继服务器把配置下载到设备，执行服务命令（进入配置、重启设备、查询设备信息、查询信号强度），并导出云平台变量文件。</source>
        <translation>The window edits the variable table (station, register, data type, names, storage, scaling) and the cloud settings, saves and opens project files (*.cloudv22), downloads the configuration into a unit over a serial port or a relay server, runs service commands (configuration mode, restart, device information, signal strength), and exports the cloud platform&apos;s variable file.</translation>
    </message>
    <message>
        <source>同样的事可用 dtuconf-cli 从脚本完成。</source>
        <translation>dtuconf-cli does the same from scripts.</translation>
    </message>
    <message>
        <source>不给 --relay 时使用的中继服务器（主机[:端口]）。</source>
        <translation>The relay server (HOST[:PORT]) used without --relay.</translation>
    </message>
    <message>
        <source>不给 --lang、菜单里也没选时决定界面语言：中文（zh…）或英文（其余）。</source>
        <translation>Decide the interface language when neither --lang nor the menu chose one: Chinese (zh...) or English (anything else).</translation>
    </message>
</context>
</TS>
