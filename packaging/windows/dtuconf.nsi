; The Windows installer: a per-user install that needs no administrator rights, a Start-menu entry, the
; project file type, and an uninstaller that removes exactly what was installed.
;   makensis -DVERSION=2.2 -DSOURCE_DIR=/path/to/files -DOUTFILE=/path/to/setup.exe dtuconf.nsi
; SOURCE_DIR holds the program's files as they are to be installed, APP_EXE among them. The names below can be
; given the same way.
; The programs are 64-bit, and so is the installer: it also runs under a Wine without 32-bit support.
Target amd64-unicode

!ifndef VERSION
    !error "VERSION must be given with -D"
!endif
!ifndef SOURCE_DIR
    !error "SOURCE_DIR must be given with -D"
!endif
!ifndef OUTFILE
    !error "OUTFILE must be given with -D"
!endif
!ifndef APP_NAME
    !define APP_NAME "dtuconf"
!endif
!ifndef APP_EXE
    !define APP_EXE "dtuconf.exe"
!endif
!ifndef FILE_EXT
    !define FILE_EXT ".cloudv22"
!endif
!ifndef PROG_ID
    !define PROG_ID "dtuconf.project"
!endif
!ifndef FILE_TYPE_NAME
    !define FILE_TYPE_NAME "dtuconf project"
!endif
!ifndef FILE_ICON
    !define FILE_ICON "$INSTDIR\${APP_EXE},0"
!endif
; Where the program keeps its own settings (QSettings' registry key); the uninstaller takes them away too.
!ifndef SETTINGS_KEY
    !define SETTINGS_KEY "Software\dtuconf"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_NAME}"
!define CLASSES "Software\Classes"

!include "MUI2.nsh"

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

; The commands that install each file and those that remove them, made from SOURCE_DIR now.
!tempfile INSTALL_LIST
!tempfile UNINSTALL_LIST
!system 'sh "${__FILEDIR__}/nsis-file-lists.sh" "${SOURCE_DIR}" "${INSTALL_LIST}" "${UNINSTALL_LIST}"' = 0

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Install"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${APP_NAME}"
    CreateShortCut "$SMPROGRAMS\${APP_NAME}\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}"

    WriteRegStr HKCU "${CLASSES}\${FILE_EXT}" "" "${PROG_ID}"
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "${FILE_TYPE_NAME}"
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "${FILE_ICON}"
    WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP_EXE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

    ; Explorer shows the new file type's icon without a new login.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${APP_NAME}\${APP_NAME}.lnk"
    RMDir "$SMPROGRAMS\${APP_NAME}"

    ; The file type goes only while it is still ours: another program may have taken it since.
    ReadRegStr $0 HKCU "${CLASSES}\${FILE_EXT}" ""
    StrCmp $0 "${PROG_ID}" 0 +2
        DeleteRegKey HKCU "${CLASSES}\${FILE_EXT}"
    DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

!delfile "${INSTALL_LIST}"
!delfile "${UNINSTALL_LIST}"
