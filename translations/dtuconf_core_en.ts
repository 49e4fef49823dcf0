<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BatchCommand</name>
    <message>
        <source>dtuconf-cli: batch：打开文件数的上限 %1（ulimit -n）只够同时配置 %2 台设备，不是 %3 台</source>
        <translation>dtuconf-cli: batch: the limit of open files, %1 (ulimit -n), is enough for %2 units at once, not %3</translation>
    </message>
    <message>
        <source>同时配置清单里的多台设备，每台可有自己的设置，并写出每台设备的报告（见使用说明“批量配置”）</source>
        <translation>configure the units of a manifest at once, each with its own settings, and write a report on every unit (see the user guide: Many units)</translation>
    </message>
    <message>
        <source>设备清单（CSV）：unit、project、port 或 relay/id/password，其余每列按 JSON 成员路径改一项设置</source>
        <translation>the list of units (CSV): unit, project, port or relay/id/password; every other column changes one setting by its JSON member path</translation>
    </message>
    <message>
        <source>无法写报告“%1”：文件只读，或不是文件，或文件夹不存在。</source>
        <translation>Cannot write the report “%1”: the file is read-only, or not a file, or its folder does not exist.</translation>
    </message>
    <message>
        <source>下载前检查发现以下问题，按 --force 仍然下载：</source>
        <translation>the check before the download found these problems; downloading anyway (--force):</translation>
    </message>
    <message>
        <source>无法建立记录文件夹“%1”。</source>
        <translation>Cannot create the transcript folder “%1”.</translation>
    </message>
    <message>
        <source>报告的 reason 列（固定的代码，与界面语言无关；--resume 只读它和 unit、fingerprint 两列）：</source>
        <translation>The report&apos;s reason column (fixed codes, the same in every interface language; --resume reads only it and the unit and fingerprint columns):</translation>
    </message>
</context>
<context>
    <name>BatchDryRun</name>
    <message>
        <source># %1（%2）：跳过，%3 里已完成</source>
        <translation># %1 (%2): skipped, done in %3</translation>
    </message>
    <message numerus="yes">
        <source># %1（%2）：%n 条命令</source>
        <translation>
            <numerusform># %1 (%2): %n command</numerusform>
            <numerusform># %1 (%2): %n commands</numerusform>
        </translation>
    </message>
    <message>
        <source># 要发送的内容与 %1 里完成时的不同，重新配置</source>
        <translation># what is to be sent differs from what was done in %1: configured again</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>同时配置的设备数，1 到 %1（默认 %2）</source>
        <translation>the number of units configured at once, 1 to %1 (default %2)</translation>
    </message>
    <message>
        <source>报告写入这个文件（CSV，每台设备一行，覆盖原文件）；不给时写到标准输出</source>
        <translation>write the report to this file (CSV, one row per unit, replacing the file); without it to standard output</translation>
    </message>
    <message>
        <source>每台设备的通讯记录追加写入 DIR/设备名.log</source>
        <translation>append each unit&apos;s transcript to DIR/UNIT.log</translation>
    </message>
    <message>
        <source>先让设备进入配置模式，设备不确认就不再配置这台</source>
        <translation>first put the unit into configuration mode; a unit that does not confirm it is not configured further</translation>
    </message>
    <message>
        <source>查询之后重启设备（只在前面各步都成功时）</source>
        <translation>restart the unit after the queries (only when every step before succeeded)</translation>
    </message>
    <message>
        <source>只写出每台设备会收到的命令（同 commands --progress，密码遮盖），什么也不发送</source>
        <translation>only write the commands each unit would receive (as commands --progress, passwords masked); send nothing</translation>
    </message>
    <message>
        <source>下载前检查发现问题时仍然下载</source>
        <translation>download even when the check before the download finds problems</translation>
    </message>
    <message>
        <source>--jobs 须是 1 到 %1 之间的设备数</source>
        <translation>--jobs must be a number of units from 1 to %1</translation>
    </message>
    <message>
        <source>--%1 须给一个路径</source>
        <translation>--%1 needs a path</translation>
    </message>
    <message>
        <source>每台配置成功的设备的调试报告写成 DIR/设备名.pdf</source>
        <translation>write the commissioning report of every unit done as DIR/unit.pdf</translation>
    </message>
    <message>
        <source>跳过这份报告里 reason 为 ok 或 skipped、且要发送的内容（指纹）没有变的设备</source>
        <translation>skip the units whose reason in this report is ok or skipped and whose planned bytes (fingerprint) are unchanged</translation>
    </message>
    <message>
        <source>--site、--customer 和 --installer 用于 --report-dir 写出的调试报告</source>
        <translation>--site, --customer and --installer are for the commissioning reports that --report-dir writes</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>skipped</translation>
    </message>
    <message numerus="yes">
        <source>%1：%2，%3/%n 条命令，%4 秒</source>
        <translation>
            <numerusform>%1: %2, %3/%n command, %4 s</numerusform>
            <numerusform>%1: %2, %3/%n commands, %4 s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>已结束 %1 / %n 台，%2 台未成功，%3 台进行中</source>
        <translation>
            <numerusform>%1 / %n unit done, %2 not ok, %3 running</numerusform>
            <numerusform>%1 / %n units done, %2 not ok, %3 running</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>无法读取报告“%1”：%2</source>
        <translation>Cannot read the report “%1”: %2</translation>
    </message>
    <message>
        <source>第一行应是报告的列名，至少有unit和reason（或result）。</source>
        <translation>the first row must hold the report&apos;s column names, at least unit and reason (or result).</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>（报告已写到标准输出）</source>
        <translation> (the report was written to standard output)</translation>
    </message>
    <message>
        <source>上次已完成（%1）</source>
        <translation>done before (%1)</translation>
    </message>
    <message>
        <source>%1 里没有它的指纹，无法确认它收到的就是现在要发送的内容，重新配置</source>
        <translation>%1 holds no fingerprint for it, so what it received cannot be known to be what is to be sent now: configured again</translation>
    </message>
    <message>
        <source>要发送的内容与 %1 里完成时的不同，重新配置</source>
        <translation>what is to be sent differs from what was done in %1: configured again</translation>
    </message>
    <message>
        <source>未开始：已停止</source>
        <translation>not started: stopped</translation>
    </message>
    <message numerus="yes">
        <source>batch：%n 台设备：%1 台成功，%2 台失败，%3 台取消，%4 台跳过，%5 秒</source>
        <translation>
            <numerusform>batch: %n unit: %1 ok, %2 failed, %3 cancelled, %4 skipped, %5 s</numerusform>
            <numerusform>batch: %n units: %1 ok, %2 failed, %3 cancelled, %4 skipped, %5 s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliCommand</name>
    <message>
        <source>显示本命令的用法</source>
        <translation>show this command&apos;s usage</translation>
    </message>
</context>
<context>
    <name>CliContentCheck</name>
    <message>
        <source>下载前检查发现以下问题，按 --force 仍然下载：</source>
        <translation>the check before the download found these problems; downloading anyway (--force):</translation>
    </message>
    <message>
        <source>下载前检查发现以下问题，没有下载（--force 仍然下载）：</source>
        <translation>the check before the download found these problems; nothing was downloaded (--force downloads anyway):</translation>
    </message>
</context>
<context>
    <name>CliDeviceRun</name>
    <message>
        <source>通讯记录文件 %1 打不开：%2</source>
        <translation>cannot open the transcript file %1: %2</translation>
    </message>
    <message>
        <source>中继服务器 %1 连接失败：%2</source>
        <translation>cannot connect to the relay server %1: %2</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>timed out</translation>
    </message>
</context>
<context>
    <name>CliLink</name>
    <message>
        <source>走串口：设备所接的串口，例如 /dev/ttyUSB0</source>
        <translation>over the serial port: the port the unit is connected to, e.g. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>串口参数取自这个项目（不给时 9600 8 N 1；download 取自 FILE）</source>
        <translation>take the serial line settings from this project (without it 9600 8 N 1; download takes them from FILE)</translation>
    </message>
    <message>
        <source>走中继服务器：其地址（不给时取环境变量 DTUCONF_RELAY，再不然 127.0.0.1；端口默认 8585）</source>
        <translation>through the relay server: its address (without it the environment variable DTUCONF_RELAY, else 127.0.0.1; port 8585 by default)</translation>
    </message>
    <message>
        <source>远程密码（十六进制数字）；也可放在环境变量 DTUCONF_RELAY_PASSWORD 里，不出现在进程列表中</source>
        <translation>the remote password (hexadecimal digits); or in the environment variable DTUCONF_RELAY_PASSWORD, which keeps it out of the process list</translation>
    </message>
    <message>
        <source>通讯记录追加写入这个文件（UTF-8）</source>
        <translation>append the transcript to this file (UTF-8)</translation>
    </message>
    <message>
        <source>通讯记录同时写到标准错误（这时不画进度条）</source>
        <translation>also write the transcript to standard error (no progress bar then)</translation>
    </message>
    <message>
        <source>须选一条路：--port（串口），或 --id 和 --password（中继服务器），不能两者都给</source>
        <translation>choose one connection: --port (serial port), or --id and --password (relay server), not both</translation>
    </message>
    <message>
        <source>必须输入远程ID号和远程密码！（--id 和 --password，或环境变量 DTUCONF_RELAY_PASSWORD）</source>
        <translation>The remote ID and the remote password are required! (--id and --password, or the environment variable DTUCONF_RELAY_PASSWORD)</translation>
    </message>
    <message>
        <source>走中继服务器：设备的远程ID号（十六进制数字）</source>
        <translation>through the relay server: the unit&apos;s remote ID (hexadecimal digits)</translation>
    </message>
</context>
<context>
    <name>CliManualPage</name>
    <message>
        <source>从脚本配置 4G 云网关数据传输终端（DTU）</source>
        <translation>configure cellular cloud-gateway data-transfer units from scripts</translation>
    </message>
    <message>
        <source>命令 [选项] [参数]</source>
        <translation>COMMAND [options] [arguments]</translation>
    </message>
    <message>
        <source>help [命令]</source>
        <translation>help [COMMAND]</translation>
    </message>
    <message>
        <source>dtuconf-cli 做 dtuconf 窗口所做的事，不开窗口：新建、转换和查看项目文件（*.cloudv22 或其 JSON 形式），导出云平台变量文件和变量表，经串口或中继服务器把配置下载到设备，执行服务命令，并按清单批量配置多台设备。</source>
        <translation>dtuconf-cli does what the dtuconf window does, without a window: it creates, converts and shows project files (*.cloudv22 or their JSON form), exports the cloud platform&apos;s variable file and point tables, downloads the configuration into a unit over a serial port or a relay server, runs service commands, and configures many units from a manifest.</translation>
    </message>
    <message>
        <source>界面语言随 --lang 或用户的语言；文件和线路上的文字总是代码页 936（GBK）。</source>
        <translation>The interface language follows --lang or the user&apos;s language; texts in files and on the wire are always code page 936 (GBK).</translation>
    </message>
    <message>
        <source>每个命令还接受 -h、--help（显示该命令的用法）；dtuconf-cli help 命令 显示同样的用法。</source>
        <translation>Every command also takes -h, --help (show the command&apos;s usage); dtuconf-cli help COMMAND shows the same usage.</translation>
    </message>
    <message>
        <source>不给 --lang 时决定界面语言：中文（zh…）或英文（其余）。</source>
        <translation>Decide the interface language without --lang: Chinese (zh...) or English (anything else).</translation>
    </message>
    <message>
        <source>不给 --relay 时使用的中继服务器（主机[:端口]）。</source>
        <translation>The relay server (HOST[:PORT]) used without --relay.</translation>
    </message>
    <message>
        <source>不给 --password 时使用的远程密码，免得它出现在进程列表里。</source>
        <translation>The remote password used without --password, so that it does not show in the process list.</translation>
    </message>
    <message>
        <source>成功。</source>
        <translation>Success.</translation>
    </message>
    <message>
        <source>失败：文件、设备或下载出错，原因在标准错误上。</source>
        <translation>Failure: a file, the unit or the download went wrong; the reason is on standard error.</translation>
    </message>
    <message>
        <source>命令行有误：原因和用法在标准错误上，什么也没做。</source>
        <translation>A wrong command line: the reason and the usage are on standard error; nothing was done.</translation>
    </message>
    <message>
        <source>被 Ctrl+C 或 SIGTERM 在两条命令之间停下。</source>
        <translation>Stopped by Ctrl+C or SIGTERM between two commands.</translation>
    </message>
</context>
<context>
    <name>CliPacing</name>
    <message>
        <source>快速下载：命令一经确认就发下一条（见使用说明“下载配置”）</source>
        <translation>fast download: send the next command as soon as one is confirmed (see the user guide: Downloading)</translation>
    </message>
    <message>
        <source>与 --fast 一起：两条命令之间的间隔，毫秒，0 到 %1（默认 %2）</source>
        <translation>with --fast: the gap between two commands in milliseconds, 0 to %1 (default %2)</translation>
    </message>
    <message>
        <source>--gap-ms 要与 --fast 一起用</source>
        <translation>--gap-ms goes with --fast</translation>
    </message>
    <message>
        <source>--gap-ms 须是 0 到 %1 之间的毫秒数</source>
        <translation>--gap-ms must be a number of milliseconds from 0 to %1</translation>
    </message>
</context>
<context>
    <name>CliReportParties</name>
    <message>
        <source>报告头的现场（不给时留空，可手写）</source>
        <translation>the site in the report&apos;s header (left blank to fill in by hand when not given)</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>报告头的客户</source>
        <translation>the customer in the report&apos;s header</translation>
    </message>
    <message>
        <source>报告头的安装人员</source>
        <translation>the installer in the report&apos;s header</translation>
    </message>
</context>
<context>
    <name>CloudWorkbook</name>
    <message>
        <source>无法导出云文件“%1”：%2</source>
        <translation>Cannot export the cloud workbook “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommSettings</name>
    <message>
        <source>心跳间隔</source>
        <translation>Heartbeat interval</translation>
    </message>
    <message>
        <source>MQTT域名</source>
        <translation>MQTT host</translation>
    </message>
    <message>
        <source>MQTT端口号</source>
        <translation>MQTT port</translation>
    </message>
    <message>
        <source>MQTT用户名</source>
        <translation>MQTT user name</translation>
    </message>
    <message>
        <source>MQTT密码</source>
        <translation>MQTT password</translation>
    </message>
    <message>
        <source>订阅消息主题</source>
        <translation>Subscribe topic</translation>
    </message>
    <message>
        <source>发布消息主题</source>
        <translation>Publish topic</translation>
    </message>
    <message>
        <source>客户ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>订阅消息回复</source>
        <translation>Subscribe reply</translation>
    </message>
    <message>
        <source>心跳包</source>
        <translation>Heartbeat packet</translation>
    </message>
    <message>
        <source>域名</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>允许</source>
        <translation>Register packet enabled</translation>
    </message>
    <message>
        <source>注册包</source>
        <translation>Register packet</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>设备密钥</source>
        <translation>Device key</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>请求方法</source>
        <translation>Request method</translation>
    </message>
    <message>
        <source>超时时间</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>MQTT协议</source>
        <translation>MQTT</translation>
    </message>
    <message>
        <source>TCP协议</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>组态云协议</source>
        <translation>ZTY cloud</translation>
    </message>
    <message>
        <source>HTTP协议</source>
        <translation>HTTP</translation>
    </message>
</context>
<context>
    <name>CommandExchange</name>
    <message>
        <source>请先打开串口！</source>
        <translation>Open the serial port first!</translation>
    </message>
    <message>
        <source>请先连接中继服务器！</source>
        <translation>Connect to the relay server first!</translation>
    </message>
</context>
<context>
    <name>CommandsCommand</name>
    <message>
        <source>按顺序写出下载 FILE 时发送给设备的字节</source>
        <translation>write, in order, the bytes a download of FILE sends to the unit</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>serial：经串口（默认）；relay：经中继服务器，不发送云平台通道和设备ID命令</source>
        <translation>serial: over the serial port (default); relay: through the relay server, without the cloud channel and device ID commands</translation>
    </message>
    <message>
        <source>每条命令一行：确认后进度条的位置、制表符、命令（UTF-8，CR 和 LF 写作 \r、\n），MQTT密码和设备密钥遮盖为 ******</source>
        <translation>one line per command: the progress bar position once confirmed, a tab, the command (UTF-8, CR and LF written as \r, \n); the MQTT password and the device key masked as ******</translation>
    </message>
    <message>
        <source>与 --progress 一起：密码和密钥照原样显示</source>
        <translation>with --progress: show passwords and keys as they are</translation>
    </message>
    <message>
        <source>--connection 只能是 serial 或 relay，不是“%1”</source>
        <translation>--connection takes serial or relay, not “%1”</translation>
    </message>
</context>
<context>
    <name>CommissioningReport</name>
    <message>
        <source>项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>（未保存）</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Report time</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>上传周期</source>
        <translation>Upload period</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>云平台设置</source>
        <translation>Cloud settings</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial line</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>应答等待</source>
        <translation>Reply wait</translation>
    </message>
    <message>
        <source>%1 毫秒</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>命令间隔</source>
        <translation>Command interval</translation>
    </message>
    <message>
        <source>变量表（%1 个）</source>
        <translation>Variables (%1)</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>信号强度</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>最后一次下载</source>
        <translation>Last download</translation>
    </message>
    <message>
        <source>下载时间</source>
        <translation>Download time</translation>
    </message>
    <message>
        <source>已确认命令</source>
        <translation>Commands confirmed</translation>
    </message>
    <message>
        <source>调试报告</source>
        <translation>Commissioning report</translation>
    </message>
    <message>
        <source>无法生成报告：没有图形环境。</source>
        <translation>Cannot write the report: no graphics environment.</translation>
    </message>
    <message>
        <source>报告“%1”无法写入：%2</source>
        <translation>Cannot write the report “%1”: %2</translation>
    </message>
    <message>
        <source>%1（续）</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>现场</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>安装人员</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>中继服务器，远程ID %1</source>
        <translation>relay server, remote ID %1</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>serial port</translation>
    </message>
    <message>
        <source>串口 %1</source>
        <translation>serial port %1</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>安装人员签字：</source>
        <translation>Installer&apos;s signature:</translation>
    </message>
    <message>
        <source>客户签字：</source>
        <translation>Customer&apos;s signature:</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>调试时的 PLC 读数</source>
        <translation>PLC readings at commissioning</translation>
    </message>
    <message>
        <source>PLC 串口 %1，共 %2 次请求；%3</source>
        <translation>PLC line %1, %2 requests; %3</translation>
    </message>
    <message>
        <source>（读取未完成）</source>
        <translation> (the pass did not finish)</translation>
    </message>
    <message>
        <source>上报值</source>
        <translation>Reported value</translation>
    </message>
    <message>
        <source>云端值</source>
        <translation>Cloud value</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>回复用时</source>
        <translation>Reply time</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1“%2”重复：第%3个变量。</source>
        <translation>%1 “%2” is used more than once: variables %3.</translation>
    </message>
    <message>
        <source>%1的“%2”为空。</source>
        <translation>%1: “%2” is empty.</translation>
    </message>
    <message>
        <source>%1的“%2”（%3）不是1到65535之间的数字。</source>
        <translation>%1: “%2” (%3) is not a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>%1的对接名称为空。</source>
        <translation>%1 has an empty bind name.</translation>
    </message>
    <message>
        <source>%1与%2读取同一寄存器（站地址%3，%4%5）。</source>
        <translation>%1 and %2 read the same register (station %3, %4%5).</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>在 .cloudv22 和 .json 之间转换项目，格式按扩展名</source>
        <translation>convert a project between .cloudv22 and .json, the format chosen by the extension</translation>
    </message>
    <message>
        <source>读入的项目（.cloudv22 或 .json）</source>
        <translation>the project read (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>写出的项目（.cloudv22 或 .json）</source>
        <translation>the project written (.cloudv22 or .json)</translation>
    </message>
</context>
<context>
    <name>Cp936</name>
    <message>
        <source>“%1”不能含有空字符。</source>
        <translation>“%1” must not contain a NUL character.</translation>
    </message>
    <message>
        <source>“%1”含有无法用GBK编码的字符。</source>
        <translation>“%1” contains characters that cannot be encoded in GBK.</translation>
    </message>
    <message>
        <source>“%1”太长：最多%2字节（一个汉字占2字节），现有%3字节。</source>
        <translation>“%1” is too long: at most %2 bytes (a Chinese character takes 2 bytes), it has %3 bytes.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>第%1行超过%2列。</source>
        <translation>Row %1 has more than %2 columns.</translation>
    </message>
    <message>
        <source>表格超过%1行。</source>
        <translation>The table has more than %1 rows.</translation>
    </message>
    <message>
        <source>第%1个字符处开始的引号没有结束。</source>
        <translation>The quote that starts at character %1 is not closed.</translation>
    </message>
    <message>
        <source>有单元格超过%1个字符。</source>
        <translation>A cell holds more than %1 characters.</translation>
    </message>
    <message>
        <source>文件太大（超过%1字节）。</source>
        <translation>The file is too large (more than %1 bytes).</translation>
    </message>
    <message>
        <source>文件是UTF-16编码，请另存为“CSV UTF-8”或GBK编码的CSV。</source>
        <translation>The file is encoded in UTF-16; save it as “CSV UTF-8” or as CSV in GBK.</translation>
    </message>
    <message>
        <source>文件既不是UTF-8编码也不是GBK编码的文本。</source>
        <translation>The file is neither UTF-8 nor GBK text.</translation>
    </message>
    <message>
        <source>文件含有空字符，不是文本文件。</source>
        <translation>The file contains NUL characters; it is not a text file.</translation>
    </message>
    <message>
        <source>文本太长（超过%1个字符）。</source>
        <translation>The text is too long (more than %1 characters).</translation>
    </message>
    <message>
        <source>文本含有空字符。</source>
        <translation>The text contains NUL characters.</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>串口</source>
        <translation>serial port</translation>
    </message>
    <message>
        <source>中继服务器</source>
        <translation>relay server</translation>
    </message>
    <message>
        <source>第%1次</source>
        <translation>attempt %1</translation>
    </message>
    <message>
        <source>登录 发送 %1（%2 字节）</source>
        <translation>login sent %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>设备正忙，请等待当前操作完成后再试！</source>
        <translation>The unit is busy; wait until the current operation has finished and try again!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>进入配置</source>
        <translation>Enter configuration mode</translation>
    </message>
    <message>
        <source>快速节奏，命令间隔 %1 ms</source>
        <translation>fast pace, %1 ms between commands</translation>
    </message>
    <message>
        <source>经典节奏</source>
        <translation>classic pace</translation>
    </message>
    <message>
        <source>下载配置：%1 条命令，%2</source>
        <translation>Download configuration: %1 commands, %2</translation>
    </message>
    <message>
        <source>快速节奏下未得到确认，本次下载余下的命令改用经典节奏</source>
        <translation>not confirmed at the fast pace; the rest of this download uses the classic pace</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>已请求停止：正在进行的这次尝试结束后不再发送命令</source>
        <translation>stop requested: no command is sent after the current attempt ends</translation>
    </message>
    <message>
        <source>%1 发送 %2</source>
        <translation>%1 sent %2</translation>
    </message>
    <message>
        <source>%1 接收 %2</source>
        <translation>%1 received %2</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>result</translation>
    </message>
    <message>
        <source>链路故障 %1</source>
        <translation>link failure %1</translation>
    </message>
    <message>
        <source>已打开</source>
        <translation>opened</translation>
    </message>
    <message>
        <source>已关闭</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>已断开</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>这份下载计划是为%1编排的，不能经%2发送。</source>
        <translation>This download plan was made for the %1 and cannot be sent over the %2.</translation>
    </message>
    <message>
        <source>说明：登录包把登录文本每两位打包成一个字节，登录文本为奇数位时最后一位不发送，这是登录包的格式，不是故障。</source>
        <translation>note: the login packet packs the login text two digits to a byte; with an odd number of digits its last digit is not sent. This is the packet&apos;s format, not a fault.</translation>
    </message>
</context>
<context>
    <name>DeviceStep</name>
    <message>
        <source>连接中继服务器</source>
        <translation>Connect to the relay server</translation>
    </message>
    <message>
        <source>打开串口</source>
        <translation>Open the serial port</translation>
    </message>
    <message>
        <source>进入配置</source>
        <translation>Enter configuration mode</translation>
    </message>
    <message>
        <source>下载配置</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>查询设备信息</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>查询信号强度</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>重启设备</source>
        <translation>Restart the unit</translation>
    </message>
</context>
<context>
    <name>DiffCommand</name>
    <message>
        <source>比较两个项目：改动的设置（按 JSON 成员路径，密码只说已更改）和新增、删除、移动、改动的变量</source>
        <translation>compare two projects: the settings changed (by JSON member path, passwords only as changed) and the variables added, removed, moved or changed</translation>
    </message>
    <message>
        <source>原来的项目（.cloudv22 或 .json）</source>
        <translation>the old project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>新的项目（.cloudv22 或 .json）</source>
        <translation>the new project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>以 JSON 输出差异</source>
        <translation>print the differences as JSON</translation>
    </message>
</context>
<context>
    <name>DownloadChecks</name>
    <message>
        <source>%1参数“%2”含有%3，会打乱设备命令的字段，请修改后再下载。</source>
        <translation>The %1 setting “%2” contains a %3, which would break the fields of the unit&apos;s command; change it and download again.</translation>
    </message>
    <message>
        <source>云端协议无效（%1）：请选择MQTT协议、TCP协议、组态云协议或HTTP协议后再下载。</source>
        <translation>Invalid cloud protocol (%1): choose MQTT, TCP, ZTY cloud or HTTP and download again.</translation>
    </message>
    <message>
        <source>逗号</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>回车符</source>
        <translation>carriage return</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>line feed</translation>
    </message>
    <message>
        <source>%1的寄存器类型无效（%2），工程文件可能已损坏，请修改该变量后再下载。</source>
        <translation>%1 has an invalid register type (%2); the project file may be damaged. Change the variable and download again.</translation>
    </message>
    <message>
        <source>%1的“%2”含有%3，会打乱设备命令的字段，请修改后再下载。</source>
        <translation>The “%2” of %1 contains a %3, which would break the fields of the unit&apos;s command; change it and download again.</translation>
    </message>
    <message>
        <source>第%1个变量</source>
        <translation>variable %1</translation>
    </message>
    <message>
        <source>第%1个变量“%2”</source>
        <translation>variable %1 “%2”</translation>
    </message>
</context>
<context>
    <name>DownloadCommand</name>
    <message>
        <source>把项目下载到设备（下载配置）；不进入配置模式、不重启，除非选项要求</source>
        <translation>download a project into the unit (Download configuration); it neither enters configuration mode nor restarts the unit unless an option asks for it</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）；走串口时串口参数也取自它</source>
        <translation>project (.cloudv22 or .json); over the serial port the line settings come from it too</translation>
    </message>
    <message>
        <source>下载前检查发现问题时仍然下载</source>
        <translation>download even when the check before the download finds problems</translation>
    </message>
    <message>
        <source>先让设备进入配置模式，设备不确认就停下</source>
        <translation>first put the unit into configuration mode; stop if the unit does not confirm</translation>
    </message>
    <message>
        <source>全部命令确认后重启设备</source>
        <translation>restart the unit once every command is confirmed</translation>
    </message>
</context>
<context>
    <name>DownloadPlan</name>
    <message>
        <source>清除变量命令</source>
        <translation>the clear variables command</translation>
    </message>
    <message>
        <source>云端通道命令</source>
        <translation>the cloud channel command</translation>
    </message>
    <message>
        <source>设备ID命令</source>
        <translation>the device ID command</translation>
    </message>
    <message>
        <source>串口参数命令</source>
        <translation>the serial line command</translation>
    </message>
    <message>
        <source>定时上传时间命令</source>
        <translation>the upload period command</translation>
    </message>
</context>
<context>
    <name>EnterConfigCommand</name>
    <message>
        <source>让设备进入配置模式（发送 &quot;+++++&quot;，至多三次，等设备确认）</source>
        <translation>put the unit into configuration mode (sends &quot;+++++&quot; up to three times and waits for the unit to confirm)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>导出云平台变量表（.xlsx）；九个系统变量随项目的“系统参数”设置，除非选项另有指定</source>
        <translation>export the cloud variable workbook (.xlsx); the nine system variables follow the project&apos;s System variables setting unless an option says otherwise</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>写出的变量表</source>
        <translation>the workbook written</translation>
    </message>
    <message>
        <source>加上九个系统变量</source>
        <translation>add the nine system variables</translation>
    </message>
    <message>
        <source>不加系统变量</source>
        <translation>leave the system variables out</translation>
    </message>
    <message>
        <source>--system-vars 和 --no-system-vars 只能给一个</source>
        <translation>give only one of --system-vars and --no-system-vars</translation>
    </message>
    <message>
        <source>%1：%2 个变量和 %3 个系统变量</source>
        <translation>%1: %2 variables and %3 system variables</translation>
    </message>
    <message>
        <source>%1：%2 个变量</source>
        <translation>%1: %2 variables</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：文件为只读</source>
        <translation>Cannot save the file “%1”: the file is read-only</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>cannot create the temporary file</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>无法替换原文件</source>
        <translation>cannot replace the original file</translation>
    </message>
    <message>
        <source>无法保存文件“%1”（%2）：%3</source>
        <translation>Cannot save the file “%1” (%2): %3</translation>
    </message>
</context>
<context>
    <name>FleetColumns</name>
    <message>
        <source>清单是空的：应有一行列名（unit、project、port或relay、id、password……）和每台设备一行。</source>
        <translation>The manifest is empty: it needs a row of column names (unit, project, port or relay, id, password…) and a row for each unit.</translation>
    </message>
    <message>
        <source>列名为空，但下面有内容。</source>
        <translation>no column name, but there is content below it.</translation>
    </message>
    <message>
        <source>列名重复。</source>
        <translation>column name repeated.</translation>
    </message>
    <message>
        <source>未知的列：应为unit、project、port、relay、id、password，或工程JSON形式中某项设置的成员路径（如mqtt.clientId、uploadPeriod）。</source>
        <translation>unknown column: expected unit, project, port, relay, id, password, or the member path of a setting in the project&apos;s JSON form (e.g. mqtt.clientId, uploadPeriod).</translation>
    </message>
    <message>
        <source>第%1行：缺少unit列（设备名称）。</source>
        <translation>row %1: the unit column (the unit&apos;s name) is missing.</translation>
    </message>
    <message>
        <source>第%1行：缺少project列（工程文件）。</source>
        <translation>row %1: the project column (the project file) is missing.</translation>
    </message>
    <message>
        <source>第%1行：缺少port列（串口）或id和password列（中继服务器）。</source>
        <translation>row %1: the port column (serial port) or the id and password columns (relay server) are missing.</translation>
    </message>
</context>
<context>
    <name>FleetManifest</name>
    <message>
        <source>设备名称为空。</source>
        <translation>the unit&apos;s name is empty.</translation>
    </message>
    <message>
        <source>设备名称不能是“%1”。</source>
        <translation>the unit&apos;s name cannot be “%1”.</translation>
    </message>
    <message>
        <source>设备名称也用作记录文件名，不能含有控制字符或 %1 中的字符。</source>
        <translation>the unit&apos;s name is also the name of its transcript file: it cannot hold control characters or any of the characters %1.</translation>
    </message>
    <message>
        <source>下载前检查发现问题（--force 仍然下载）：</source>
        <translation>the check before the download found problems (--force downloads anyway): </translation>
    </message>
    <message>
        <source>；</source>
        <comment>between two findings of the check</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>第%1行（%2）：%3</source>
        <translation>row %1 (%2): %3</translation>
    </message>
    <message>
        <source>清单中没有设备：列名行下面没有内容。</source>
        <translation>The manifest holds no units: there is nothing below the row of column names.</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>环境变量%1未设置或为空。</source>
        <translation>the environment variable %1 is not set or is empty.</translation>
    </message>
    <message>
        <source>与第%1行的设备名称重复。</source>
        <translation>the same unit name as row %1.</translation>
    </message>
    <message>
        <source>没有给出工程文件。</source>
        <translation>no project file given.</translation>
    </message>
    <message>
        <source>同一台设备只能经串口（port）或经中继服务器（relay、id、password）之一。</source>
        <translation>a unit goes either over the serial port (port) or through the relay server (relay, id, password), not both.</translation>
    </message>
    <message>
        <source>没有给出串口（port）或中继服务器的远程ID（id）和远程密码（password）。</source>
        <translation>neither a serial port (port) nor the remote ID (id) and remote password (password) for the relay server given.</translation>
    </message>
    <message>
        <source>与第%1行是同一个串口。</source>
        <translation>the same serial port as row %1.</translation>
    </message>
    <message>
        <source>与第%1行是同一台设备（同一中继服务器和远程ID）。</source>
        <translation>the same unit as row %1 (same relay server and remote ID).</translation>
    </message>
    <message>
        <source>无法读取清单“%1”：%2</source>
        <translation>Cannot read the manifest “%1”: %2</translation>
    </message>
    <message>
        <source>清单“%1”有错误，没有向任何设备发送：</source>
        <translation>The manifest “%1” has errors; nothing was sent to any unit:</translation>
    </message>
    <message>
        <source>须在%1到%2之间：%3会被改成%4发送。</source>
        <translation>must be from %1 to %2: %3 would be sent as %4.</translation>
    </message>
    <message>
        <source>串口参数中%1没有对应的设置，会按默认值发送。</source>
        <translation>the serial line setting %1 has no such value and would be sent as its default.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>第%1行：清单最多%2台设备，这是第%3台。</source>
        <translation>row %1: a manifest holds at most %2 units; this is unit %3.</translation>
    </message>
    <message>
        <source>第%1行有%2个单元格，列名行有%3个：每行的单元格数须与列名行相同。</source>
        <translation>row %1 has %2 cells and the header row %3: every row must have as many cells as the header row.</translation>
    </message>
    <message>
        <source>%1：经中继服务器下载不发送云平台通道命令和设备ID命令，这一项没有送到设备（要更改请经串口下载）</source>
        <translation>%1: a download through the relay server does not send the cloud channel and device ID commands, so this setting did not reach the unit (to change it, download over the serial port)</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>查询设备信息（AT+MINFO），照收到的显示</source>
        <translation>query the device information (AT+MINFO), shown as received</translation>
    </message>
    <message>
        <source>以 JSON 输出应答和其中的各项（IMEI、ICCID、固件……）</source>
        <translation>print the answer and its fields (IMEI, ICCID, firmware…) as JSON</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>--lang 需要 zh 或 en</source>
        <translation>--lang needs zh or en</translation>
    </message>
    <message>
        <source>不认识的语言：%1（可选 zh 或 en）</source>
        <translation>unknown language: %1 (zh or en)</translation>
    </message>
</context>
<context>
    <name>JsonFieldReader</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>应为%1到%2之间的整数</source>
        <translation>must be an integer from %1 to %2</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1，现为%2。</source>
        <translation>%1, not %2.</translation>
    </message>
    <message>
        <source>未知的名称“%1”，应为%2，或%3到%4之间的整数。</source>
        <translation>unknown name “%1”; must be %2, or an integer from %3 to %4.</translation>
    </message>
    <message>
        <source>应为文本。</source>
        <translation>must be a text.</translation>
    </message>
    <message>
        <source>应为对象。</source>
        <translation>must be an object.</translation>
    </message>
    <message>
        <source>未知的键。</source>
        <translation>unknown member.</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>baud code %1</source>
        <translation>baud code %1</translation>
    </message>
    <message>
        <source>data-bit code %1</source>
        <translation>data-bit code %1</translation>
    </message>
    <message>
        <source>parity code %1</source>
        <translation>parity code %1</translation>
    </message>
    <message>
        <source>stop-bit code %1</source>
        <translation>stop-bit code %1</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>用户命令</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>环境变量</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>退出状态</source>
        <translation>Exit status</translation>
    </message>
    <message>
        <source>另见</source>
        <translation>See also</translation>
    </message>
</context>
<context>
    <name>NewCommand</name>
    <message>
        <source>写一个新项目：设置页的默认值和一个示例变量（从不覆盖已有的文件）</source>
        <translation>write a new project: the settings page&apos;s defaults and one example variable (an existing file is never overwritten)</translation>
    </message>
    <message>
        <source>新项目（.json 或 .cloudv22）</source>
        <translation>the new project (.json or .cloudv22)</translation>
    </message>
    <message>
        <source>云平台协议（默认 mqtt）</source>
        <translation>the cloud protocol (default mqtt)</translation>
    </message>
    <message>
        <source>--protocol 只能是 mqtt、tcp、zty 或 http</source>
        <translation>--protocol takes mqtt, tcp, zty or http</translation>
    </message>
    <message>
        <source>“%1”已存在，没有覆盖。</source>
        <translation>“%1” exists already; it was not overwritten.</translation>
    </message>
    <message>
        <source>%1：%2，1 个变量</source>
        <translation>%1: %2, 1 variable</translation>
    </message>
</context>
<context>
    <name>PlcCommand</name>
    <message>
        <source>按设备的串口参数和时序读取 PLC 中项目的每个变量（read），检测 PLC 的串口参数（detect），或向 PLC 写入一个变量的值（write）</source>
        <translation>read every variable of the project from the PLC with the unit&apos;s serial line and timings (read), find the PLC&apos;s serial line (detect), or write one variable&apos;s value into the PLC (write)</translation>
    </message>
    <message>
        <source>read、detect 或 write</source>
        <translation>read, detect or write</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>write：变量名称和要写入的值（按小数位，不经线性变换）</source>
        <translation>write: the variable&apos;s name and the value to write (with its decimals, not scaled)</translation>
    </message>
    <message>
        <source>PLC 所接的串口，例如 /dev/ttyUSB1</source>
        <translation>the serial port the PLC is on, e.g. /dev/ttyUSB1</translation>
    </message>
    <message>
        <source>read、write：用这个串口参数代替项目的，例如 9600,8,N,1</source>
        <translation>read, write: this serial line instead of the project&apos;s, e.g. 9600,8,N,1</translation>
    </message>
    <message>
        <source>read：把同一站、同一功能码的连续寄存器合成一次读取</source>
        <translation>read: contiguous registers of one station and function in one request</translation>
    </message>
    <message>
        <source>read、detect：以 JSON 输出</source>
        <translation>read, detect: output as JSON</translation>
    </message>
    <message>
        <source>read：一遍接一遍地读，直到 Ctrl+C 或 --count</source>
        <translation>read: pass after pass, until Ctrl+C or --count</translation>
    </message>
    <message>
        <source>read --watch：每遍开始的间隔秒数（默认一遍读完接着下一遍）</source>
        <translation>read --watch: seconds from the start of one pass to the next (default: the next pass at once)</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>read --watch：读这么多遍后结束</source>
        <translation>read --watch: end after this many passes</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>count</translation>
    </message>
    <message>
        <source>detect：只检测这个站（默认项目中的所有站）</source>
        <translation>detect: this station only (default: every station of the project)</translation>
    </message>
    <message>
        <source>write：不再询问，直接写入</source>
        <translation>write: write without asking</translation>
    </message>
    <message>
        <source>未知操作：%1（只能是 read、detect 或 write）</source>
        <translation>Unknown action: %1 (read, detect or write)</translation>
    </message>
    <message>
        <source>须用 --port 给出 PLC 所接的串口</source>
        <translation>Give the PLC&apos;s serial port with --port</translation>
    </message>
    <message>
        <source>--%1 不用于 %2</source>
        <translation>--%1 is not for %2</translation>
    </message>
    <message>
        <source>--interval 和 --count 只和 --watch 一起用</source>
        <translation>--interval and --count go with --watch only</translation>
    </message>
    <message>
        <source>--interval 应是 0 到 3600 之间的秒数</source>
        <translation>--interval must be a number of seconds from 0 to 3600</translation>
    </message>
    <message>
        <source>--count 应是正整数</source>
        <translation>--count must be a positive integer</translation>
    </message>
    <message>
        <source>--station 应是 0 到 255 之间的站号</source>
        <translation>--station must be a station number from 0 to 255</translation>
    </message>
    <message>
        <source>项目中没有可读的变量：请用 --station 给出站号</source>
        <translation>The project has no variable to read: give the station with --station</translation>
    </message>
    <message>
        <source>应写成 变量名称=值：%1</source>
        <translation>Expected NAME=VALUE: %1</translation>
    </message>
    <message>
        <source>项目中没有名为“%1”的变量</source>
        <translation>The project has no variable named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>“%1”不能写入：%2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>没有终端可以确认写入：确认无误后加 --yes 再写入</source>
        <translation>No terminal to confirm the write on: add --yes once you are sure</translation>
    </message>
    <message>
        <source>
确定写入吗？[y/N] </source>
        <translation>
Write it? [y/N] </translation>
    </message>
    <message>
        <source>没有写入</source>
        <translation>Nothing written</translation>
    </message>
</context>
<context>
    <name>PlcDetectRun</name>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>PlcLine</name>
    <message>
        <source>串口参数应写成 波特率,数据位,校验,停止位，例如 9600,8,N,1（校验 N、E 或 O）：%1</source>
        <translation>A serial line is written BAUD,DATABITS,PARITY,STOPBITS, e.g. 9600,8,N,1 (parity N, E or O): %1</translation>
    </message>
</context>
<context>
    <name>PlcOutput</name>
    <message>
        <source>%1 毫秒</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>（可用 dtuconf-cli plc detect 检测串口参数）</source>
        <translation> (dtuconf-cli plc detect finds the serial line)</translation>
    </message>
    <message>
        <source>%1：站 %2 有应答</source>
        <translation>%1: station %2 answered</translation>
    </message>
    <message>
        <source>试了 %1 种串口参数，PLC 都没有应答</source>
        <translation>Tried %1 serial lines; the PLC answered at none</translation>
    </message>
</context>
<context>
    <name>PlcPassJson</name>
    <message>
        <source>slot 不是项目中的变量</source>
        <translation>slot is not a variable of the project</translation>
    </message>
    <message>
        <source>slot %1 出现了两次</source>
        <translation>slot %1 is there twice</translation>
    </message>
    <message>
        <source>slot %1 是站%2 %3“%4”，项目中是站%5 %6“%7”：读数属于另一张变量表</source>
        <translation>slot %1 is station %2 %3 “%4”, in the project station %5 %6 “%7”: the readings belong to another variable table</translation>
    </message>
    <message>
        <source>status“%1”不认识</source>
        <translation>the status “%1” is not known</translation>
    </message>
    <message>
        <source>raw 的个数与 status 不符</source>
        <translation>raw holds another count of values than its status needs</translation>
    </message>
    <message>
        <source>raw 须是 0 到 65535 的整数</source>
        <translation>raw must hold integers from 0 to 65535</translation>
    </message>
    <message>
        <source>exception 须是异常码</source>
        <translation>exception must be an exception code</translation>
    </message>
    <message>
        <source>replyMs 须是毫秒数</source>
        <translation>replyMs must be milliseconds</translation>
    </message>
    <message>
        <source>不是 dtuconf-cli plc read --json 的输出</source>
        <translation>it is not output of dtuconf-cli plc read --json</translation>
    </message>
    <message>
        <source>line：%1</source>
        <translation>line: %1</translation>
    </message>
    <message>
        <source>requests 须是请求数</source>
        <translation>requests must be a count of requests</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>PLC 读数“%1”无法使用：%2</source>
        <translation>The PLC readings “%1” cannot be used: %2</translation>
    </message>
</context>
<context>
    <name>PlcReadPlan</name>
    <message>
        <source>%1的寄存器类型无效（%2），无法读取，请修改该变量。</source>
        <translation>%1 has an invalid register type (%2) and cannot be read; please correct the variable.</translation>
    </message>
</context>
<context>
    <name>PlcReadRun</name>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>PlcWords</name>
    <message>
        <source>正常</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>回复慢</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>exception</translation>
    </message>
    <message>
        <source>回复有误</source>
        <translation>bad reply</translation>
    </message>
    <message>
        <source>线性变换无效</source>
        <translation>scaling invalid</translation>
    </message>
    <message>
        <source>非法功能</source>
        <translation>illegal function</translation>
    </message>
    <message>
        <source>非法数据地址</source>
        <translation>illegal data address</translation>
    </message>
    <message>
        <source>非法数据值</source>
        <translation>illegal data value</translation>
    </message>
    <message>
        <source>从站故障</source>
        <translation>slave device failure</translation>
    </message>
    <message>
        <source>已确认，正在处理</source>
        <translation>acknowledge</translation>
    </message>
    <message>
        <source>从站忙</source>
        <translation>slave device busy</translation>
    </message>
    <message>
        <source>存储奇偶校验错误</source>
        <translation>memory parity error</translation>
    </message>
    <message>
        <source>网关路径不可用</source>
        <translation>gateway path unavailable</translation>
    </message>
    <message>
        <source>网关目标设备无响应</source>
        <translation>gateway target device failed to respond</translation>
    </message>
    <message>
        <source>异常码 %1</source>
        <translation>exception code %1</translation>
    </message>
    <message>
        <source>CRC 校验错误</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>回复不完整</source>
        <translation>incomplete reply</translation>
    </message>
    <message>
        <source>来自其他站</source>
        <translation>from another station</translation>
    </message>
    <message>
        <source>功能码不符</source>
        <translation>another function code</translation>
    </message>
    <message>
        <source>字节数不符</source>
        <translation>wrong byte count</translation>
    </message>
    <message>
        <source>写入回复与请求不符</source>
        <translation>write reply does not match the request</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>站%1 回复用时 %2 毫秒，设备只等待 %3 毫秒：串口回复等待时间已是最大，请检查PLC</source>
        <translation>Station %1 answered in %2 ms, the unit waits only %3 ms: the reply wait is at its largest already, please check the PLC</translation>
    </message>
    <message>
        <source>站%1 回复用时 %2 毫秒，设备只等待 %3 毫秒：请把串口回复等待时间调到 %4</source>
        <translation>Station %1 answered in %2 ms, the unit waits only %3 ms: set the reply wait to %4</translation>
    </message>
    <message>
        <source>地址可能差1：地址 %1 可以读取</source>
        <translation>Address may be off by one: address %1 reads</translation>
    </message>
    <message>
        <source>按 %1 字序读得 %2</source>
        <translation>Word order %1 reads %2</translation>
    </message>
    <message>
        <source>站%1 无应答，其他站有应答：请检查站号</source>
        <translation>Station %1 does not answer while other stations do: please check the station number</translation>
    </message>
    <message>
        <source>线性变换的输入最小值等于最大值</source>
        <translation>The scaling&apos;s input minimum equals its maximum</translation>
    </message>
    <message>
        <source>线性变换的“%1”不是数字</source>
        <translation>The scaling&apos;s &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>数据类型代码 %1 设备不认识：按无符号16位显示</source>
        <translation>The unit does not know data type code %1: shown as unsigned 16-bit</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 个变量：%2</source>
        <translation>%1 variables: %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>PLC无应答：请检查接线和串口参数</source>
        <translation>The PLC does not answer: please check the wiring and the serial line</translation>
    </message>
    <message>
        <source>PLC 串口没有打开</source>
        <translation>The PLC&apos;s serial port is not open</translation>
    </message>
    <message>
        <source>正在读取PLC，请等本次读取结束</source>
        <translation>The PLC is being read; please wait until this pass has ended</translation>
    </message>
    <message>
        <source>线圈置为 %1</source>
        <translation> the coil set to %1</translation>
    </message>
    <message>
        <source>%1 个寄存器（从地址 %2 起）：%3</source>
        <translation> %1 register(s) from address %2: %3</translation>
    </message>
    <message>
        <source>向站%1 %2 写入%3。
PLC 会按这个值动作：请确认现场安全后再写入。</source>
        <translation>Write to station %1 %2:%3.
The PLC will act on this value: make sure the plant is safe before writing.</translation>
    </message>
    <message>
        <source>写入失败：PLC 无应答</source>
        <translation>Write failed: the PLC does not answer</translation>
    </message>
    <message>
        <source>PLC 拒绝写入：%1</source>
        <translation>The PLC refused the write: %1</translation>
    </message>
    <message>
        <source>写入失败：回复有误（%1）</source>
        <translation>Write failed: bad reply (%1)</translation>
    </message>
    <message>
        <source>已写入：站%1 %2</source>
        <translation>Written: station %1 %2</translation>
    </message>
</context>
<context>
    <name>PlcWrite</name>
    <message>
        <source>“%1”不是数字</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>“%1”的小数位多于变量的 %2 位小数</source>
        <translation>&quot;%1&quot; has more places than the variable&apos;s %2 decimals</translation>
    </message>
    <message>
        <source>“%1”超出数据类型的范围</source>
        <translation>&quot;%1&quot; is outside the data type&apos;s range</translation>
    </message>
    <message>
        <source>“%1”超出浮点数的范围</source>
        <translation>&quot;%1&quot; is outside the range of a float</translation>
    </message>
    <message>
        <source>只读变量不能写入</source>
        <translation>A read-only variable cannot be written</translation>
    </message>
    <message>
        <source>离散输入（1X）和输入寄存器（3X）不能写入</source>
        <translation>Discrete inputs (1X) and input registers (3X) cannot be written</translation>
    </message>
    <message>
        <source>线圈只能写入 0 或 1</source>
        <translation>A coil takes 0 or 1 only</translation>
    </message>
    <message>
        <source>变量的寄存器类型或数据类型无效，不能写入</source>
        <translation>The variable&apos;s register type or data type is invalid: it cannot be written</translation>
    </message>
    <message>
        <source>“%1”超出数据类型的范围（%2 到 %3）</source>
        <translation>&quot;%1&quot; is outside the data type&apos;s range (%2 to %3)</translation>
    </message>
</context>
<context>
    <name>PointRowReader</name>
    <message>
        <source>不能含有换行符、制表符等控制字符。</source>
        <translation>must not contain line breaks, tabs or other control characters.</translation>
    </message>
    <message>
        <source>含有无法用GBK编码的字符。</source>
        <translation>contains characters that cannot be encoded in GBK.</translation>
    </message>
    <message>
        <source>太长：最多%1字节（一个汉字占2字节），现有%2字节。</source>
        <translation>too long: at most %1 bytes (a Chinese character takes 2 bytes), it has %2 bytes.</translation>
    </message>
    <message>
        <source>“%1”或“%2”</source>
        <translation>“%1” or “%2”</translation>
    </message>
    <message>
        <source>不能为空。</source>
        <translation>must not be empty.</translation>
    </message>
    <message>
        <source>“%1”应为寄存器类型加地址，如4X(D)100（寄存器类型为0X、1X、3X或4X）。</source>
        <translation>“%1” must be a register type and an address, such as 4X(D)100 (register type 0X, 1X, 3X or 4X).</translation>
    </message>
    <message>
        <source>变量地址%1超过范围（0到%2）。</source>
        <translation>address %1 is out of range (0 to %2).</translation>
    </message>
    <message>
        <source>未知的数据类型“%1”（应为如“有符号16位”的名称）。</source>
        <translation>unknown data type “%1” (must be a name such as “有符号16位” or “int16”).</translation>
    </message>
    <message>
        <source>%1寄存器不能是位变量。</source>
        <translation>a %1 register cannot hold a bit.</translation>
    </message>
    <message>
        <source>%1寄存器只能是位变量。</source>
        <translation>a %1 register can only hold a bit.</translation>
    </message>
    <message>
        <source>“%1”不是整数。</source>
        <translation>“%1” is not an integer.</translation>
    </message>
    <message>
        <source>站地址%1超过范围（0到%2）。</source>
        <translation>station %1 is out of range (0 to %2).</translation>
    </message>
    <message>
        <source>“%1”应为0到%2之间的整数。</source>
        <translation>“%1” must be an integer from 0 to %2.</translation>
    </message>
    <message>
        <source>“%1”应为“%2”或“%3”。</source>
        <translation>“%1” must be “%2” or “%3”.</translation>
    </message>
    <message>
        <source>“%1”应为%2。</source>
        <translation>“%1” must be %2.</translation>
    </message>
    <message>
        <source>“%1”只能含有英文字母和数字，不能含有“%2”。</source>
        <translation>“%1” may hold only English letters and digits, not “%2”.</translation>
    </message>
</context>
<context>
    <name>PointTableFile</name>
    <message>
        <source>“%1”不是变量表文件（请使用.csv或.xlsx）。</source>
        <translation>“%1” is not a point table file (use .csv or .xlsx).</translation>
    </message>
    <message>
        <source>无法导出变量表“%1”：%2</source>
        <translation>Cannot export the point table “%1”: %2</translation>
    </message>
    <message>
        <source>无法读取变量表“%1”：%2</source>
        <translation>Cannot read the point table “%1”: %2</translation>
    </message>
    <message>
        <source>变量表“%1”有错误，没有导入任何变量：</source>
        <translation>The point table “%1” has errors; no variable was imported:</translation>
    </message>
</context>
<context>
    <name>PointTableImport</name>
    <message>
        <source>未知的列。</source>
        <translation>unknown column.</translation>
    </message>
    <message>
        <source>与第%1列重复。</source>
        <translation>same as column %1.</translation>
    </message>
    <message>
        <source>缺少“%1”列。</source>
        <translation>The column “%1” is missing.</translation>
    </message>
    <message>
        <source>此列有内容，但没有表头。</source>
        <translation>this column has content but no header.</translation>
    </message>
    <message>
        <source>“%1”与第%2行重复。</source>
        <translation>“%1” is the same as in row %2.</translation>
    </message>
    <message>
        <source>“%1”与现有的第%2个变量重复。</source>
        <translation>“%1” is the same as that of existing variable %2.</translation>
    </message>
    <message>
        <source>表格是空的：第一行应为表头（如“变量地址”“变量名称”“对接名称”）。</source>
        <translation>The table is empty: the first row must be the header (such as “变量地址” or Address, “变量名称” or Variable name, “对接名称” or Bind name).</translation>
    </message>
    <message>
        <source>表格中没有变量：表头下面没有内容。</source>
        <translation>The table holds no variables: there is nothing below the header.</translation>
    </message>
    <message>
        <source>表格中有%1个变量，最多%2个。</source>
        <translation>The table holds %1 variables; at most %2 are allowed.</translation>
    </message>
    <message>
        <source>现有%1个变量，加上表格中的%2个超过了最多%3个。</source>
        <translation>There are %1 variables; with the %2 of the table that is more than the %3 allowed.</translation>
    </message>
    <message>
        <source>粘贴的行有%1个变量，最多%2个。</source>
        <translation>The pasted rows hold %1 variables; at most %2 are allowed.</translation>
    </message>
    <message>
        <source>现有%1个变量，加上粘贴的%2行超过了最多%3个。</source>
        <translation>There are %1 variables; with the %2 pasted rows that is more than the %3 allowed.</translation>
    </message>
</context>
<context>
    <name>PointTableProblems</name>
    <message>
        <source>第%1行 第%2列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>第%1行 第%2列（%3）</source>
        <translation>row %1, column %2 (%3)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……另有%1处错误未列出。</source>
        <translation>… and %1 more errors not listed.</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>列出现有的串口（名称、制表符、说明），与窗口所列相同</source>
        <translation>list the serial ports present (name, tab, description), as the window lists them</translation>
    </message>
</context>
<context>
    <name>ProjectDiff</name>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>已更改</source>
        <translation>changed</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>文件大小为%1字节，按文件头（%2，%3个变量）应为%4字节。</source>
        <translation>The file has %1 bytes; by its header (%2, %3 variables) it should have %4 bytes.</translation>
    </message>
    <message>
        <source>协议%1</source>
        <translation>protocol %1</translation>
    </message>
    <message>
        <source>文件太短（%1字节），不是完整的工程文件。</source>
        <translation>The file is too short (%1 bytes) to be a complete project file.</translation>
    </message>
    <message>
        <source>文件太短（%1字节）：%2的参数需要%3字节。</source>
        <translation>The file is too short (%1 bytes): the %2 settings need %3 bytes.</translation>
    </message>
    <message>
        <source>文件中的变量个数为%1，超过最大值%2。</source>
        <translation>The file holds %1 variables, more than the maximum of %2.</translation>
    </message>
    <message>
        <source>文件太短（%1字节）：%2个变量需要%3字节。</source>
        <translation>The file is too short (%1 bytes): %2 variables need %3 bytes.</translation>
    </message>
    <message>
        <source>文件大小为%1字节，超过工程文件的最大大小%2字节。</source>
        <translation>The file has %1 bytes, more than the largest project file of %2 bytes.</translation>
    </message>
    <message>
        <source>文件“%1”已损坏：%2</source>
        <translation>The file “%1” is damaged: %2</translation>
    </message>
</context>
<context>
    <name>ProjectJson</name>
    <message>
        <source>get或post</source>
        <translation>get or post</translation>
    </message>
    <message>
        <source>应为数组。</source>
        <translation>must be an array.</translation>
    </message>
    <message>
        <source>最多%1个变量，现有%2个。</source>
        <translation>at most %1 variables, there are %2.</translation>
    </message>
    <message>
        <source>应为对象。</source>
        <translation>must be an object.</translation>
    </message>
    <message>
        <source>不能与serialCode同时给出。</source>
        <translation>cannot be given together with serialCode.</translation>
    </message>
    <message>
        <source>应为%1之一，现为%2。</source>
        <translation>must be one of %1, not %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>mqtt、tcp、zty、http</source>
        <translation>mqtt, tcp, zty, http</translation>
    </message>
    <message>
        <source>应为true或false。</source>
        <translation>must be true or false.</translation>
    </message>
    <message>
        <source>协议为%1时不能有此项。</source>
        <translation>not allowed with protocol %1.</translation>
    </message>
    <message>
        <source>JSON格式错误（第%1字节）：%2</source>
        <translation>JSON syntax error (at byte %1): %2</translation>
    </message>
    <message>
        <source>JSON的最外层应为对象。</source>
        <translation>The outermost JSON value must be an object.</translation>
    </message>
    <message>
        <source>无法写出JSON文件“%1”：%2</source>
        <translation>Cannot write the JSON file “%1”: %2</translation>
    </message>
    <message>
        <source>文件太大（超过%1字节）。</source>
        <translation>The file is too large (more than %1 bytes).</translation>
    </message>
    <message>
        <source>JSON文件“%1”有误：%2</source>
        <translation>The JSON file “%1” has an error: %2</translation>
    </message>
</context>
<context>
    <name>ProjectLoader</name>
    <message>
        <source>“%1”不是工程文件（请使用.cloudv22或.json）。</source>
        <translation>“%1” is not a project file (use .cloudv22 or .json).</translation>
    </message>
</context>
<context>
    <name>ProjectOverrides</name>
    <message>
        <source>工程中只有%1个变量。</source>
        <translation>the project has only %1 variables.</translation>
    </message>
    <message>
        <source>应指定变量的成员，如%1.bindName。</source>
        <translation>name a member of the variable, e.g. %1.bindName.</translation>
    </message>
    <message>
        <source>不是工程JSON形式中的成员。</source>
        <translation>not a member of the project&apos;s JSON form.</translation>
    </message>
    <message>
        <source>不能与serialCode同时给出。</source>
        <translation>cannot be given together with serialCode.</translation>
    </message>
</context>
<context>
    <name>QueryCommand</name>
    <message>
        <source>重启设备，显示设备的应答</source>
        <translation>restart the unit and show its answer</translation>
    </message>
</context>
<context>
    <name>RelayAddress</name>
    <message>
        <source>中继服务器地址为空：%1</source>
        <translation>The relay server address is empty: %1</translation>
    </message>
    <message>
        <source>中继服务器地址为空。</source>
        <translation>The relay server&apos;s address is empty.</translation>
    </message>
    <message>
        <source>中继服务器地址无效：%1（只填主机名或IP地址，可加“:端口”，不带“http://”或路径）</source>
        <translation>Invalid relay server address: %1 (a host name or IP address only, optionally with &quot;:port&quot;, without &quot;http://&quot; or a path)</translation>
    </message>
    <message>
        <source>中继服务器端口为空：%1（冒号后应为1-65535的数字）</source>
        <translation>The relay server port is empty: %1 (a number 1-65535 must follow the colon)</translation>
    </message>
    <message>
        <source>中继服务器端口无效：%1（应为1-65535的数字）</source>
        <translation>Invalid relay server port: %1 (must be a number 1-65535)</translation>
    </message>
    <message>
        <source>中继服务器端口无效：%1（超出1-65535）</source>
        <translation>Invalid relay server port: %1 (outside 1-65535)</translation>
    </message>
</context>
<context>
    <name>RelayLogin</name>
    <message>
        <source>远程ID号和远程密码太长：两者合计不能超过 %1 个字符！</source>
        <translation>The remote ID and the remote password are too long: together they may have at most %1 characters!</translation>
    </message>
    <message>
        <source>必须输入远程ID号和远程密码！</source>
        <translation>The remote ID and the remote password are required!</translation>
    </message>
    <message>
        <source>远程ID号只能含十六进制数字（0-9、A-F）：第%1个字符“%2”不是。</source>
        <translation>The remote ID may hold only hexadecimal digits (0-9, A-F): character %1, “%2”, is not one.</translation>
    </message>
    <message>
        <source>远程密码只能含十六进制数字（0-9、A-F）：第%1个字符不是。</source>
        <translation>The remote password may hold only hexadecimal digits (0-9, A-F): character %1 is not one.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>写出的 PDF 文件</source>
        <translation>the PDF file to write</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>设备的通讯记录（--log 或窗口保存的记录）</source>
        <translation>the unit&apos;s transcript (--log, or one the window saved)</translation>
    </message>
    <message>
        <source>缺少 -o FILE.pdf</source>
        <translation>-o FILE.pdf is missing</translation>
    </message>
    <message>
        <source>把项目的调试报告写成 PDF（密码已遮盖）；给出通讯记录时加上设备信息、信号和最后一次下载的结果，给出 PLC 读数时加上调试时读到的值</source>
        <translation>write the project&apos;s commissioning report as PDF (passwords masked); with a transcript, also the unit&apos;s identity, its signal and the last download&apos;s result; with PLC readings, the values read at commissioning</translation>
    </message>
    <message>
        <source>PLC 读数：dtuconf-cli plc read --json 的输出（有多次读取时用最后一次）</source>
        <translation>PLC readings: the output of dtuconf-cli plc read --json (of several passes, the last)</translation>
    </message>
</context>
<context>
    <name>SerialConnection</name>
    <message>
        <source>串口参数无效：%1</source>
        <translation>Invalid serial line settings: %1</translation>
    </message>
    <message>
        <source>找不到串口：%1</source>
        <translation>Serial port not found: %1</translation>
    </message>
    <message>
        <source>串口被占用：%1</source>
        <translation>The serial port is in use: %1</translation>
    </message>
    <message>
        <source>没有权限打开串口：%1</source>
        <translation>No permission to open the serial port: %1</translation>
    </message>
    <message>
        <source>没有权限打开串口：%1（须是 %2 组的成员）</source>
        <translation>No permission to open the serial port: %1 (you must be a member of the group %2)</translation>
    </message>
    <message>
        <source>串口 %1 打不开：%2</source>
        <translation>Cannot open the serial port %1: %2</translation>
    </message>
    <message>
        <source>请先选择串口！</source>
        <translation>Choose a serial port first!</translation>
    </message>
</context>
<context>
    <name>ServiceCommands</name>
    <message>
        <source>成功进入配置模式！</source>
        <translation>The unit is in configuration mode!</translation>
    </message>
    <message>
        <source>进入配置模式失败！可能设备已经进入配置模式，或重启设备再试！</source>
        <translation>Entering configuration mode failed! The unit may be in configuration mode already; otherwise restart the unit and try again!</translation>
    </message>
    <message>
        <source>进入配置模式失败！请检查远程ID及远程密码是否正确！</source>
        <translation>Entering configuration mode failed! Check the remote ID and the remote password!</translation>
    </message>
</context>
<context>
    <name>SessionReport</name>
    <message>
        <source>下载成功！</source>
        <translation>Download succeeded!</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>%1：%2（第%3条命令）</source>
        <translation>%1: %2 (command %3)</translation>
    </message>
    <message>
        <source>%1没有得到设备确认（第%2条命令）</source>
        <translation>%1 was not confirmed by the unit (command %2)</translation>
    </message>
    <message>
        <source>%1：连接已断开</source>
        <translation>%1: the connection was lost</translation>
    </message>
    <message>
        <source>%1，设备没有应答</source>
        <translation>%1; the unit did not answer</translation>
    </message>
    <message>
        <source>%1，设备最后应答：“%2”</source>
        <translation>%1; the unit&apos;s last answer: “%2”</translation>
    </message>
    <message>
        <source>下载失败！%1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>下载已停止：已确认 %1 / %2 条命令，设备中的配置不完整，请重新下载。</source>
        <translation>Download stopped: %1 of %2 commands confirmed; the configuration in the unit is incomplete, download again.</translation>
    </message>
    <message>
        <source>经中继服务器下载不发送云平台通道命令和设备ID命令：设备中的云平台设置和设备ID保持原样，要更改请经串口下载。</source>
        <translation>A download through the relay server does not send the cloud channel and device ID commands: the unit keeps its cloud settings and device ID; to change them, download over the serial port.</translation>
    </message>
    <message>
        <source>经中继服务器下载不发送云平台通道命令：设备中的云平台设置保持原样，要更改请经串口下载。</source>
        <translation>A download through the relay server does not send the cloud channel command: the unit keeps its cloud settings; to change them, download over the serial port.</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>应答 %1 字节</source>
        <translation>answer of %1 bytes</translation>
    </message>
    <message>
        <source>%1：中继服务器断开了连接，请检查远程ID号和远程密码</source>
        <translation>%1: the relay server closed the connection; check the remote ID and the remote password</translation>
    </message>
    <message>
        <source>第%1条命令没有得到设备确认</source>
        <translation>command %1 was not confirmed by the unit</translation>
    </message>
    <message>
        <source>各步都已完成</source>
        <translation>every step done</translation>
    </message>
    <message>
        <source>--resume 的报告里已完成，且要发送的内容没有变</source>
        <translation>done in the report --resume names, with the same planned bytes</translation>
    </message>
    <message>
        <source>被中断，没有开始</source>
        <translation>the run was interrupted before it started</translation>
    </message>
    <message>
        <source>运行中被中断（在两条命令之间停下）</source>
        <translation>interrupted while it ran (stopped between two commands)</translation>
    </message>
    <message>
        <source>发送前的检查拒绝了，什么也没有发送</source>
        <translation>refused by the check before sending; nothing was sent</translation>
    </message>
    <message>
        <source>串口打不开，或连不上中继服务器</source>
        <translation>the serial port could not be opened, or the relay server not reached</translation>
    </message>
    <message>
        <source>设备应答之前中继服务器就断开了连接（远程ID或密码不对）</source>
        <translation>the relay server closed the connection before the unit answered (a wrong remote ID or password)</translation>
    </message>
    <message>
        <source>设备对某条命令没有应答</source>
        <translation>the unit did not answer a command</translation>
    </message>
    <message>
        <source>设备对某条命令应答ERROR</source>
        <translation>the unit answered ERROR to a command</translation>
    </message>
    <message>
        <source>设备应答了，但不是确认</source>
        <translation>the unit answered, but not with the confirmation</translation>
    </message>
    <message>
        <source>等待应答时串口或中继服务器连接断了</source>
        <translation>the serial port or the relay connection was lost while a command waited</translation>
    </message>
    <message>
        <source>通讯记录文件打不开，什么也没有发送</source>
        <translation>the transcript file could not be opened; nothing was sent</translation>
    </message>
    <message>
        <source>已配置好，但调试报告（--report-dir）写不出来</source>
        <translation>configured, but its commissioning report (--report-dir) could not be written</translation>
    </message>
    <message>
        <source>串口 %1 已断开：%2</source>
        <translation>The serial port %1 was disconnected: %2</translation>
    </message>
    <message>
        <source>中继服务器断开了连接：请检查远程ID和远程密码。</source>
        <translation>The relay server closed the connection: check the remote ID and the remote password.</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>no answer from the unit</translation>
    </message>
    <message>
        <source>第%1条命令：%2</source>
        <translation>command %1: %2</translation>
    </message>
    <message>
        <source>配置完成：已确认 %1 / %2 条命令，设备已重启。</source>
        <translation>Configured: %1 of %2 commands confirmed, the unit restarted.</translation>
    </message>
    <message>
        <source>一键配置停在“%1”：%2</source>
        <translation>Configure all stopped at “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>显示项目中下载要发送的设置（密码已遮盖）和变量表</source>
        <translation>show the settings a download of the project sends (passwords masked) and the variable list</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>; %1 without a setting, sent as the default</source>
        <translation>; %1 without a setting, sent as the default</translation>
    </message>
    <message>
        <source>serialCode: 0x%1 (%2 baud, %3 data bits, parity %4, %5 stop %6%7)</source>
        <translation>serialCode: 0x%1 (%2 baud, %3 data bits, parity %4, %5 stop %6%7)</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source> (stored %1, held within %2..%3)</source>
        <translation> (stored %1, held within %2..%3)</translation>
    </message>
    <message>
        <source> (no such protocol: a download is refused)</source>
        <translation> (no such protocol: a download is refused)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>zty.heartbeat: %1 (fixed)</source>
        <translation>zty.heartbeat: %1 (fixed)</translation>
    </message>
</context>
<context>
    <name>SignalCommand</name>
    <message>
        <source>查询信号强度（AT+CSQ?），显示收到的应答和换算出的 dBm 与信号质量</source>
        <translation>query the signal strength (AT+CSQ?): the answer as received, then its dBm and quality</translation>
    </message>
    <message>
        <source>以 JSON 输出应答和换算结果</source>
        <translation>print the answer and what is read from it as JSON</translation>
    </message>
    <message>
        <source>连续监测：每次读数一行，直到 Ctrl+C 或 --count</source>
        <translation>watch: one line per reading until Ctrl+C or --count</translation>
    </message>
    <message>
        <source>连续监测的间隔秒数（默认串口 2，中继服务器 3）</source>
        <translation>seconds between readings of the watch (default 2 on the serial port, 3 through the relay server)</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>连续监测读数这么多次后结束</source>
        <translation>end the watch after this many readings</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--interval 和 --count 只和 --watch 一起用</source>
        <translation>--interval and --count go with --watch only</translation>
    </message>
    <message>
        <source>--interval 应是 0.5 到 3600 之间的秒数</source>
        <translation>--interval takes seconds from 0.5 to 3600</translation>
    </message>
    <message>
        <source>--count 应是正整数</source>
        <translation>--count takes a positive whole number</translation>
    </message>
</context>
<context>
    <name>SignalReading</name>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>优</source>
        <translation>excellent</translation>
    </message>
    <message>
        <source>良</source>
        <translation>good</translation>
    </message>
    <message>
        <source>中</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>差</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>no signal</translation>
    </message>
    <message>
        <source>信号：%1，%2</source>
        <translation>Signal: %1, %2</translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>查询信号强度</source>
        <translation>Signal strength</translation>
    </message>
</context>
<context>
    <name>StrictInteger</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>把 PROJECT 的变量写成点表（export），或把点表读入 OUT_PROJECT（import：替换变量，或用 --append 接在后面；设置保持不变）</source>
        <translation>write the variables of PROJECT as a point table (export), or read a point table into OUT_PROJECT (import: replaces the variables, or appends them with --append; the settings stay as they are)</translation>
    </message>
    <message>
        <source>export 或 import</source>
        <translation>export or import</translation>
    </message>
    <message>
        <source>项目（.cloudv22 或 .json）</source>
        <translation>project (.cloudv22 or .json)</translation>
    </message>
    <message>
        <source>点表（.csv 或 .xlsx）：export 写出，import 读入</source>
        <translation>the point table (.csv or .xlsx): export writes it, import reads it</translation>
    </message>
    <message>
        <source>import 写出的项目（可与 PROJECT 相同）</source>
        <translation>the project import writes (may be PROJECT itself)</translation>
    </message>
    <message>
        <source>import：点表的变量接在现有变量之后</source>
        <translation>import: append the point table&apos;s variables after the existing ones</translation>
    </message>
    <message>
        <source>未知操作：%1（只能是 export 或 import）</source>
        <translation>unknown action: %1 (export or import)</translation>
    </message>
    <message>
        <source>--append 只用于 import</source>
        <translation>--append is for import only</translation>
    </message>
    <message>
        <source>%1：%2 个变量</source>
        <translation>%1: %2 variables</translation>
    </message>
    <message>
        <source>%1：%2 个变量（%3 个来自 %4）</source>
        <translation>%1: %2 variables (%3 from %4)</translation>
    </message>
</context>
<context>
    <name>TextWorkbook</name>
    <message>
        <source>无法创建工作簿（内存不足）</source>
        <translation>cannot create the workbook (out of memory)</translation>
    </message>
    <message>
        <source>文件夹“%1”不存在</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>文件为只读</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>无法创建临时文件：临时文件夹不存在</source>
        <translation>cannot create the temporary file: the temporary folder does not exist</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>cannot create the temporary file: %1</translation>
    </message>
    <message>
        <source>工作簿为空</source>
        <translation>the workbook is empty</translation>
    </message>
</context>
<context>
    <name>UnitFacts</name>
    <message>
        <source>通讯记录“%1”打不开：%2</source>
        <translation>Cannot open the transcript “%1”: %2</translation>
    </message>
    <message>
        <source>通讯记录“%1”太大。</source>
        <translation>The transcript “%1” is too large.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>[选项]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>未知选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>选项 %1 缺少值</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>选项 %1 不带值</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>缺少参数：%1</source>
        <translation>missing argument: %1</translation>
    </message>
    <message>
        <source>参数太多：最多 %1 个，给了 %2 个</source>
        <translation>too many arguments: at most %1, %2 given</translation>
    </message>
</context>
<context>
    <name>VariableCells</name>
    <message>
        <source>这个变量没有此项（位变量没有数据类型和小数位，采集周期只用于存储，变换的数值只用于线性变换）。</source>
        <translation>This variable has no such field (a bit variable has no data type and no decimals, the period goes with storage, the scaling values with scaling).</translation>
    </message>
    <message>
        <source>“%1”与第%2行重复。</source>
        <translation>“%1” repeats row %2.</translation>
    </message>
</context>
<context>
    <name>VariableJson</name>
    <message>
        <source>0X、1X、3X、4X</source>
        <translation>0X, 1X, 3X, 4X</translation>
    </message>
    <message>
        <source>bit、int16、uint16、int32、uint32、float或列表中的名称（如有符号16位）</source>
        <translation>bit, int16, uint16, int32, uint32, float or a name of the list (such as 有符号16位)</translation>
    </message>
    <message>
        <source>ABCD或CDAB</source>
        <translation>ABCD or CDAB</translation>
    </message>
    <message>
        <source>文本没有结束符，超出了%1字节的字段。</source>
        <translation>the text has no terminating NUL within its field of %1 bytes.</translation>
    </message>
    <message>
        <source>含有不是有效GBK文本的字节，无法原样转换。</source>
        <translation>holds bytes that are not valid GBK text and cannot be converted as they are.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>VariableRecord</name>
    <message>
        <source>对接名称</source>
        <translation>bind name</translation>
    </message>
    <message>
        <source>变量名称</source>
        <translation>variable name</translation>
    </message>
    <message>
        <source>变量单位</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>采集周期</source>
        <translation>period</translation>
    </message>
    <message>
        <source>输入最大值</source>
        <translation>input maximum</translation>
    </message>
    <message>
        <source>输入最小值</source>
        <translation>input minimum</translation>
    </message>
    <message>
        <source>输出最大值</source>
        <translation>output maximum</translation>
    </message>
    <message>
        <source>输出最小值</source>
        <translation>output minimum</translation>
    </message>
</context>
<context>
    <name>VariableRow</name>
    <message>
        <source>站地址</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>本地数据类型</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>变量地址</source>
        <translation>Register address</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>32位寄存器顺序</source>
        <translation>32-bit word order</translation>
    </message>
    <message>
        <source>变量名称</source>
        <translation>Variable name</translation>
    </message>
    <message>
        <source>对接名称</source>
        <translation>Cloud name</translation>
    </message>
    <message>
        <source>变量单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>读写类型</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>启用安全配置</source>
        <translation>Secure</translation>
    </message>
    <message>
        <source>存储方式</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>采集周期</source>
        <translation>Storage period</translation>
    </message>
    <message>
        <source>线性变换</source>
        <translation>Scaling</translation>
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
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>VariableRules</name>
    <message>
        <source>变量地址超过范围，请修改！</source>
        <translation>The address is out of range; change it!</translation>
    </message>
    <message>
        <source>变量地址错误！</source>
        <translation>Address error!</translation>
    </message>
    <message>
        <source>变量名称不允许为空，请修改！</source>
        <translation>The variable name must not be empty; change it!</translation>
    </message>
    <message>
        <source>变量名称已经存在，请修改！</source>
        <translation>The variable name exists already; change it!</translation>
    </message>
    <message>
        <source>变量名称错误！</source>
        <translation>Variable name error!</translation>
    </message>
    <message>
        <source>站地址超过范围（%1-%2），请修改！</source>
        <translation>The station address is out of range (%1-%2), please correct it!</translation>
    </message>
    <message>
        <source>站地址错误！</source>
        <translation>Station address error!</translation>
    </message>
</context>
<context>
    <name>VariableSeries</name>
    <message>
        <source>第%1行没有“%2”这一项，不能从它开始填充。</source>
        <translation>Row %1 has no “%2”: a fill cannot start from it.</translation>
    </message>
    <message>
        <source>“%1”的末尾没有数字，名称不能按序列填充（如T1、T2、T3）。</source>
        <translation>“%1” does not end in a number: names can only be filled as a series when they do (T1, T2, T3).</translation>
    </message>
    <message>
        <source>第%1行“%2”的副本没有合适的名称：名称已到最长。</source>
        <translation>No name is left for the copy of “%2” in row %1: the name is already as long as it can be.</translation>
    </message>
</context>
<context>
    <name>VariableVocabulary</name>
    <message>
        <source>位变量</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>有符号16位</source>
        <translation>Signed 16-bit</translation>
    </message>
    <message>
        <source>无符号16位</source>
        <translation>Unsigned 16-bit</translation>
    </message>
    <message>
        <source>有符号32位</source>
        <translation>Signed 32-bit</translation>
    </message>
    <message>
        <source>无符号32位</source>
        <translation>Unsigned 32-bit</translation>
    </message>
    <message>
        <source>10进制浮点数</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>有符号16位整数</source>
        <translation>Signed 16-bit integer</translation>
    </message>
    <message>
        <source>无符号16位整数</source>
        <translation>Unsigned 16-bit integer</translation>
    </message>
    <message>
        <source>有符号32位整数</source>
        <translation>Signed 32-bit integer</translation>
    </message>
    <message>
        <source>无符号32位整数</source>
        <translation>Unsigned 32-bit integer</translation>
    </message>
    <message>
        <source>高位前低位后</source>
        <translation>High word first</translation>
    </message>
    <message>
        <source>低位前高位后</source>
        <translation>Low word first</translation>
    </message>
    <message>
        <source>ABCD/4321/前高后低</source>
        <translation>ABCD/4321/high word first</translation>
    </message>
    <message>
        <source>CDAB/2143/前低后高</source>
        <translation>CDAB/2143/low word first</translation>
    </message>
    <message>
        <source>未知(%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
    <message>
        <source>无小数</source>
        <translation>No decimals</translation>
    </message>
    <message>
        <source>1位小数</source>
        <translation>1 decimal</translation>
    </message>
    <message>
        <source>2位小数</source>
        <translation>2 decimals</translation>
    </message>
    <message>
        <source>3位小数</source>
        <translation>3 decimals</translation>
    </message>
    <message>
        <source>4位小数</source>
        <translation>4 decimals</translation>
    </message>
    <message>
        <source>读写</source>
        <translation>Read/write</translation>
    </message>
    <message>
        <source>只读</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>不存储</source>
        <translation>Not stored</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
</context>
<context>
    <name>XlsxArchive</name>
    <message>
        <source>不是.xlsx工作簿（无法作为ZIP压缩包打开）。</source>
        <translation>Not an .xlsx workbook (it cannot be opened as a ZIP archive).</translation>
    </message>
    <message>
        <source>工作簿中缺少“%1”。</source>
        <translation>The workbook lacks “%1”.</translation>
    </message>
    <message>
        <source>工作簿中的“%1”已损坏。</source>
        <translation>“%1” in the workbook is damaged.</translation>
    </message>
    <message>
        <source>工作簿中的“%1”已加密，无法读取。</source>
        <translation>“%1” in the workbook is encrypted and cannot be read.</translation>
    </message>
    <message>
        <source>工作簿中的“%1”使用了不支持的压缩方式。</source>
        <translation>“%1” in the workbook uses an unsupported compression method.</translation>
    </message>
    <message>
        <source>无法读取工作簿中的“%1”（已损坏）。</source>
        <translation>Cannot read “%1” in the workbook (damaged).</translation>
    </message>
    <message>
        <source>工作簿中的“%1”解压后超过%2字节。</source>
        <translation>“%1” in the workbook is larger than %2 bytes uncompressed.</translation>
    </message>
    <message>
        <source>工作簿中的“%1”已损坏（%2）。</source>
        <translation>“%1” in the workbook is damaged (%2).</translation>
    </message>
    <message>
        <source>校验错误</source>
        <translation>checksum error</translation>
    </message>
    <message>
        <source>无法解压</source>
        <translation>cannot decompress</translation>
    </message>
</context>
<context>
    <name>XlsxParts</name>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>document type declarations are not accepted</translation>
    </message>
    <message>
        <source>工作簿中的%1不是有效的XML（第%2行）：%3</source>
        <translation>%1 in the workbook is not valid XML (line %2): %3</translation>
    </message>
    <message>
        <source>text longer than %1 characters</source>
        <translation>text longer than %1 characters</translation>
    </message>
    <message>
        <source>单元格%1引用的共享字符串%2不存在。</source>
        <translation>Cell %1 refers to shared string %2, which does not exist.</translation>
    </message>
    <message>
        <source>value longer than %1 characters</source>
        <translation>value longer than %1 characters</translation>
    </message>
    <message>
        <source>工作簿中没有工作表。</source>
        <translation>The workbook has no worksheet.</translation>
    </message>
    <message>
        <source>工作簿中找不到第一个工作表（%1）。</source>
        <translation>The workbook&apos;s first worksheet (%1) is missing.</translation>
    </message>
    <message>
        <source>工作簿的共享字符串超过%1个。</source>
        <translation>The workbook has more than %1 shared strings.</translation>
    </message>
    <message>
        <source>工作表中的单元格引用“%1”无效。</source>
        <translation>The worksheet&apos;s cell reference “%1” is invalid.</translation>
    </message>
    <message>
        <source>单元格%1超出了%2行、%3列的范围。</source>
        <translation>Cell %1 lies beyond %2 rows and %3 columns.</translation>
    </message>
    <message>
        <source>工作表</source>
        <translation>the worksheet</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>文件太大（超过%1字节）。</source>
        <translation>The file is too large (more than %1 bytes).</translation>
    </message>
</context>
<context>
    <name>dtuconf-cli</name>
    <message>
        <source>用法：dtuconf-cli 命令 [选项] [参数]
      dtuconf-cli help [命令]
      dtuconf-cli --version</source>
        <translation>Usage: dtuconf-cli COMMAND [options] [arguments]
       dtuconf-cli help [COMMAND]
       dtuconf-cli --version</translation>
    </message>
    <message>
        <source>命令：</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>各命令的参数和选项：dtuconf-cli help 命令，或 dtuconf-cli 命令 --help。</source>
        <translation>A command&apos;s arguments and options: dtuconf-cli help COMMAND, or dtuconf-cli COMMAND --help.</translation>
    </message>
    <message>
        <source>未知选项：%1（用法见 dtuconf-cli help）</source>
        <translation>unknown option: %1 (see dtuconf-cli help for the usage)</translation>
    </message>
    <message>
        <source>未知命令：%1（命令列表见 dtuconf-cli help）</source>
        <translation>unknown command: %1 (see dtuconf-cli help for the commands)</translation>
    </message>
    <message>
        <source>help 只接受一个命令名</source>
        <translation>help takes one command name only</translation>
    </message>
    <message>
        <source>界面语言：中文或英文，可放在 -- 之前的任何位置；不给时随环境变量 LANGUAGE、LC_ALL、LC_MESSAGES、LANG</source>
        <translation>interface language: Chinese or English, anywhere before --; without it the environment variables LANGUAGE, LC_ALL, LC_MESSAGES, LANG decide</translation>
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
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
</context>
</TS>
