; The Windows installer of Corvalen: it shows the licence, then puts corvalen.exe, corvalen-calc.exe and the
; licence in a folder of their own, adds a Start menu entry, and registers an uninstaller in Apps & features
; (Programs and Features). Built with NSIS by packaging/windows/CMakeLists.txt, which defines:
;   VERSION       the project's version, e.g. 0.1.0
;   COPYRIGHT     the project's copyright line, "Copyright (c) YEAR HOLDERS"
;   PROGRAM_DIR   the folder that holds corvalen.exe and corvalen-calc.exe
;   LICENSE_NAME  the licence's name, MIT
;   LICENSE_FILE  the licence, LICENSE.txt (LICENSE with Windows line ends)
;   LICENSE_PAGE  the licence as its page shows it: the same text, each paragraph on one line
;   ICON          the program icon (resources/corvalen.ico)
;   OUTFILE       the installer to write, corvalen-VERSION-setup.exe
;
; For everyone (C:\Program Files\Corvalen, the entry in the common Start menu, the registry under HKLM) when
; run by an administrator, who may also choose just himself; for the current user only otherwise
; (%LOCALAPPDATA%\Programs\Corvalen, HKCU). Silently: corvalen-VERSION-setup.exe /S [/AllUsers|/CurrentUser]
; [/D=FOLDER]; the uninstaller likewise takes /S.

Unicode true
; A 64-bit installer for the 64-bit programs: Program Files and the registry without 32-bit redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Corvalen"
!define PUBLISHER "The Corvalen developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvalen"
!define SETTINGS_KEY "Software\Corvalen"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; Per-machine or per-user (MultiUser.nsh): the highest rights the user has, /AllUsers and /CurrentUser on
; the command line, and where an earlier installation went is remembered under SETTINGS_KEY.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The MIT licence grants its rights to everyone without asking to be accepted, so its page has Next instead
; of "I Agree" and says so below the text.
!define MUI_PAGE_HEADER_TEXT "$(LICENSE_TITLE)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LICENSE_SUBTITLE)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LICENSE_TOP)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LICENSE_BOTTOM)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_PAGE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\corvalen.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program speaks Chinese; the installer speaks the user's language when it is one of these.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

; The licence page's texts. NSIS's own call it an agreement to be accepted.
LangString LICENSE_TITLE ${LANG_SIMPCHINESE} "许可证"
LangString LICENSE_TITLE ${LANG_ENGLISH} "Licence"
LangString LICENSE_SUBTITLE ${LANG_SIMPCHINESE} "在安装 $(^NameDA) 之前，请阅读它的许可证。"
LangString LICENSE_SUBTITLE ${LANG_ENGLISH} "Please read the licence of $(^NameDA) before installing it."
LangString LICENSE_TOP ${LANG_SIMPCHINESE} "要阅读许可证的其余部分，请按 [PgDn] 键向下翻页。"
LangString LICENSE_TOP ${LANG_ENGLISH} "Press Page Down to see the rest of the licence."
LangString LICENSE_BOTTOM ${LANG_SIMPCHINESE} "$(^NameDA) 是依照 ${LICENSE_NAME} 许可证发布的自由软件，安装和使用它无需同意任何条款。$_CLICK"
LangString LICENSE_BOTTOM ${LANG_ENGLISH} "$(^NameDA) is free software under the ${LICENSE_NAME} licence: installing and using it needs no agreement. $_CLICK"

; The installer's own version information.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Corvalen"
  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}/corvalen.exe"
  File "${PROGRAM_DIR}/corvalen-calc.exe"
  File "${LICENSE_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; SHCTX and $SMPROGRAMS are the machine's or the user's, as MultiUser chose.
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\corvalen.exe" "" "$INSTDIR\corvalen.exe" 0

  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallLocation" "$INSTDIR"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\corvalen.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Apps & features shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\corvalen.exe"
  Delete "$INSTDIR\corvalen-calc.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
