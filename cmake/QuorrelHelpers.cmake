# quorrel_glob_sources(<var> <dir>...): every .cpp/.h below the given folders, re-globbed when files appear.
function(quorrel_glob_sources var)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# Build speed: precompiled headers and unity batches. Both are speed settings only: every source file
# still includes what it uses and compiles on its own (configure with -DQUORREL_PCH=OFF -DQUORREL_UNITY=OFF
# to check that).
option(QUORREL_PCH "Precompile the heavy, stable headers (Qt, GoogleTest, the standard library)" ON)
option(QUORREL_UNITY "Compile independent source files in unity batches" ON)

# Header sets. Each is a superset of the one before it; a target takes the smallest set that covers
# what most of its files include.
set(QUORREL_PCH_std
  <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <limits> <map> <memory> <mutex> <optional> <random> <set> <string> <string_view> <thread> <tuple>
  <utility> <vector>)
set(QUORREL_PCH_core ${QUORREL_PCH_std}
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDebug> <QtCore/QDir> <QtCore/QElapsedTimer>
  <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QMutex>
  <QtCore/QObject> <QtCore/QSaveFile> <QtCore/QSettings> <QtCore/QString> <QtCore/QStringList>
  <QtCore/QTemporaryDir> <QtCore/QThread> <QtCore/QTimer> <QtCore/QVariant>)
set(QUORREL_PCH_widgets ${QUORREL_PCH_core}
  <QtGui/QColor> <QtGui/QIcon> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QMouseEvent> <QtGui/QPainter>
  <QtGui/QPixmap> <QtGui/QScreen> <QtGui/QWheelEvent> <QtWidgets/QApplication> <QtWidgets/QBoxLayout>
  <QtWidgets/QGroupBox> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPushButton>
  <QtWidgets/QTextEdit> <QtWidgets/QWidget>)
set(QUORREL_PCH_test_core ${QUORREL_PCH_core} <gtest/gtest.h> <gmock/gmock.h>)
set(QUORREL_PCH_test_widgets ${QUORREL_PCH_widgets} <QtTest/QSignalSpy> <QtTest/QTest>
  <gtest/gtest.h> <gmock/gmock.h>)

# quorrel_use_pch(<target> <set>): precompiles the headers of <set> (std, core, widgets, test_core,
# test_widgets) for <target>. The first target of a set builds the precompiled header; later targets of
# the same set and kind reuse it. Libraries and executables never share one: GCC refuses a header
# built with -fPIC in a -fPIE compile. Reuse also needs the same compile options and the same Qt module
# definitions (QtTest's headers read QT_GUI_LIB and QT_WIDGETS_LIB); where they differ GCC warns
# (-Winvalid-pch) and parses the headers as usual.
function(quorrel_use_pch target set)
  if(NOT QUORREL_PCH)
    return()
  endif()
  if(NOT DEFINED QUORREL_PCH_${set})
    message(FATAL_ERROR "quorrel_use_pch: unknown header set '${set}'")
  endif()
  # Engine-side code uses slots, signals and emit as plain names; with Qt's headers precompiled into
  # every file they would meet Qt's keyword macros, so these sets switch the macros off.
  if(set MATCHES "^(std|core|test_core)$")
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(kind exe)
  else()
    set(kind lib)
  endif()
  get_property(owner GLOBAL PROPERTY QUORREL_PCH_OWNER_${set}_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QUORREL_PCH_${set}})
    set_property(GLOBAL PROPERTY QUORREL_PCH_OWNER_${set}_${kind} ${target})
  endif()
endfunction()

# quorrel_use_unity(<target> <batch size>): compiles the target's sources in unity batches. Files whose
# file-local names clash with a neighbour's are marked SKIP_UNITY_BUILD_INCLUSION where they are listed.
function(quorrel_use_unity target batch)
  if(QUORREL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()
