# The layers of the tree, lowest first. A source file may include headers of its own layer and of the
# layers below it, never of a layer above: the engine knows nothing of the user interface, the widget kit
# nothing of windows, a window nothing of the application object. Each layer builds as its own target
# (last column) and links only the targets below it.
#
#   platform     platform/      operating-system stand-ins               quorrel_platform
#   engine core  engine/core/   record, settings, tables, buffers, tasks quorrel_engine_core
#   engine exec  engine/exec/   dispatcher, traits, OpenCL               quorrel_engine_exec
#   engine ops   engine/ops/    operator families, engine start-up       quorrel_engine_ops
#   base         gui/base/      program identity, clock, value helpers   quorrel_base
#   model        model/         images, series, projects                 quorrel_model
#   kit          gui/kit/       the widget kit                           quorrel_kit
#   ui           ui/<area>/     windows and docks                        quorrel_ui
#   app          app/, tools/   application object, start-up; programs   quorrel_app, OpenCLCheck
#
# Each entry: layer name, then its folders (relative to the source root), separated by ":".
set(QUORREL_LAYERS
  "platform:platform"
  "engine core:engine/core"
  "engine exec:engine/exec"
  "engine ops:engine/ops"
  "base:gui/base"
  "model:model"
  "kit:gui/kit"
  "ui:ui"
  "app:app:tools")
