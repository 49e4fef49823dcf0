# Precompiled headers: most of a build's time goes into reading the same Qt headers in every file. Each layer
# reads them once into a precompiled header, and every file of the layer starts from it. A target whose
# compile flags (definitions, position-independent code) agree with a layer's reuses that layer's header
# instead of making its own; GCC and Clang refuse a header made with other flags.
#
# Off by default when files are compiled in batches (DTUCONF_UNITY): a batch reads the headers once anyway, and
# making the header costs as much as compiling a batch. -DDTUCONF_PCH=ON or OFF chooses either way (OFF, for
# instance, to see the includes a file is missing).
if(DTUCONF_UNITY)
    set(pch_default OFF)
else()
    set(pch_default ON)
endif()
option(DTUCONF_PCH "Precompile the Qt headers of each layer and of the tests" ${pch_default})

set(DTUCONF_PCH_CORE <algorithm> <functional> <memory> <optional> <QByteArray> <QCoreApplication> <QDir>
    <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList> <QTimer> <QVariant> <QtGlobal>)
set(DTUCONF_PCH_GUI ${DTUCONF_PCH_CORE} <QUndoStack>)
set(DTUCONF_PCH_WIDGETS ${DTUCONF_PCH_GUI} <QAbstractItemView> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
    <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit> <QPushButton> <QSpinBox> <QVBoxLayout> <QWidget>)
set(DTUCONF_PCH_TEST ${DTUCONF_PCH_CORE} <QSignalSpy> <QTest>)
set(DTUCONF_PCH_TEST_WIDGETS ${DTUCONF_PCH_WIDGETS} <QAction> <QApplication> <QMainWindow> <QSignalSpy> <QTableView>
    <QTest>)

# dtuconf_precompile(target CORE|GUI|WIDGETS|TEST|TEST_WIDGETS): target makes its own header of that set.
function(dtuconf_precompile target set)
    if(DTUCONF_PCH)
        target_precompile_headers(${target} PRIVATE ${DTUCONF_PCH_${set}})
    endif()
endfunction()

# dtuconf_precompile_like(target anchor): target starts from anchor's header (the flags must agree).
function(dtuconf_precompile_like target anchor)
    if(DTUCONF_PCH)
        target_precompile_headers(${target} REUSE_FROM ${anchor})
    endif()
endfunction()
